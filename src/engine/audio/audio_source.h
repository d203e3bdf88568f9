#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Ostrevan::inline Engine {

// Plays a clip. It keeps its own time by the real clock, and an AudioDevice only follows it, so a clip ends at the
// same moment with a device or without. Hiding or disabling it stops it. The fields may change while it plays.
class AudioSource : public Component {
public:
    // The enabled sources.
    static const std::vector<AudioSource*>& All();

    // Starts from the beginning after `delay` seconds. Does nothing while hidden or without a clip.
    void Play(float delay = 0);
    void Stop() { _isPlaying = false; }
    // Also during the delay and the listener's pause.
    bool isPlaying() const { return _isPlaying; }
    // Seconds into the clip; negative during the delay.
    float time() const { return _time; }

    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    float pitchSpread = 0;  // each playing is up to this share higher or lower, so that repeats do not drone
    bool loop = false;
    bool mute = false;
    bool playOnEnable = true;
    bool ignoreListenerPause = false;
    int priority = 128;  // when voices run short, the lower number is heard first
    float range = 0;     // above 0 it is heard from its place, fading out toward this distance
    OSV_FIELDS(Optional(clip), volume, pitch, pitchSpread, loop, mute, playOnEnable, ignoreListenerPause, priority,
               range)

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    friend class AudioDevice;

    bool IsHeld() const;
    float Speed() const { return pitch * _detune; }

    std::uint32_t _playing = 0;  // tells one playing from the next
    float _time = 0;
    float _detune = 1;
    int _startFrame = 0;
    bool _isPlaying = false;
};

}  // namespace Ostrevan::inline Engine
