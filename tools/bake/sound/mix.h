#pragma once

#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Ostrevan::Baking {

// The tracks of one sound while it is put together.
class Mix {
public:
    explicit Mix(int channels) : _channels(channels) {}

    // `pan` runs from -1 (left) to 1 and means nothing with one channel.
    void Add(std::span<const float> samples, int start, float gain, float pan);
    // Takes out what is too low to hear, which would only use up loudness.
    void RemoveRumble();
    void AddReverb(float amount);
    // Folds what rings on past the end back onto the start, so that the loop has no seam.
    void WrapAt(int length);
    void TrimSilence();
    // Scaled so that its loudest sample is `peak`.
    AudioClip ToClip(float peak) const;
    float Peak() const;

private:
    std::vector<std::vector<float>> _channels;
};

}  // namespace Ostrevan::Baking
