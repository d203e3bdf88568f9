#pragma once

#include <optional>
#include <vector>

namespace Ostrevan::Bake {

constexpr int kSampleRate = 32000;

// A frequency that glides from one value to another, evenly to the ear.
struct Sweep {
    float from = 0;
    float to = 0;
};

// One oscillator with its envelope and filters. Instruments and effects are a few of these sounded together.
struct Voice {
    enum class Wave { Sine, Triangle, Saw, Square, Noise, Pluck };

    Wave wave = Wave::Sine;
    std::optional<Sweep> pitch;  // in hertz; without it the voice follows the notes
    float ratio = 1;             // of the note's frequency
    float detune = 0;            // cents between three copies
    float fmRatio = 0;
    float fmDepth = 0;
    float vibratoRate = 0;
    float vibratoDepth = 0;  // semitones
    float tremoloRate = 0;
    float tremoloDepth = 0;

    float delay = 0;
    std::optional<float> length;  // seconds held; without it, as long as the note
    float attack = 0.002f;
    float decay = 0;  // seconds to fall (nearly) to `sustain`; 0 holds the full level
    float sustain = 0;
    float release = 0.02f;

    std::optional<float> glide;  // seconds that sweeps take; without it, the whole length
    std::optional<Sweep> lowpass;
    std::optional<Sweep> bandpass;
    std::optional<Sweep> highpass;
    float resonance = 0.8f;
    float drive = 0;
    float gain = 1;
};

// Adds one note of the voice to `samples`, lengthening it as needed.
void AddNote(const Voice& voice, float frequency, float noteLength, std::vector<float>& samples);

int ToSamples(float seconds);

}  // namespace Ostrevan::Bake
