#pragma once

#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Tool {

// Plays one sound after a delay. Without an authored source it takes the one on its own node.
class SoundControl : public Component {
public:
    static constexpr float kSamplesPerSecond = 44100;

    void Play() {
        if (sound) sound->Play(static_cast<float>(delay) / kSamplesPerSecond);
    }
    void Stop() {
        if (sound) sound->Stop();
    }

    Handle<AudioSource> sound;
    uint64_t delay = 0;  // In samples.

    OSV_FIELDS(Optional(sound), delay)
    OSV_METHODS(Play, Stop)

protected:
    void OnCreate() override {
        if (!sound) sound = node()->GetComponent<AudioSource>();
    }
    void OnEnable() override { Stop(); }
};

}  // namespace Ostrevan::inline Tool
