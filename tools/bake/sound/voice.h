#pragma once

#include <optional>
#include <vector>

#include "engine/base/fields.h"
#include "engine/math/math.h"

namespace Ostrevan::Baking {

constexpr int kSampleRate = 32000;

// A frequency that glides from x to y, evenly to the ear.
using Sweep = Vec2;

// One oscillator with its envelope and filters. Instruments and effects are a few of these sounded together.
struct Voice {
    enum class Wave { Sine, Triangle, Saw, Square, Noise, Pluck };

    Wave wave = Wave::Sine;
    std::optional<Sweep> pitch;  // in hertz; without it the voice follows the notes
    float ratio = 1;             // of the note's frequency
    float detune = 0;            // cents between three copies
    Vec2 fm;                     // the modulator's ratio and depth, which fades with the note
    Vec2 vibrato;                // hertz and semitones
    Vec2 tremolo;                // hertz and share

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

    OSV_FIELDS(wave, pitch, ratio, detune, fm, vibrato, tremolo, delay, length, attack, decay, sustain, release, glide,
               lowpass, bandpass, highpass, resonance, drive, gain)

    bool IsSane() const;
};

// Adds one note of the voice to `samples`, lengthening it as needed.
void AddNote(const Voice& voice, float frequency, float noteLength, std::vector<float>& samples);

int ToSamples(float seconds);

}  // namespace Ostrevan::Baking
