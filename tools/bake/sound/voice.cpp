/*
 * Renders one note of a voice into a buffer of samples. AddNote sets up one oscillator, or three
 * when the voice is detuned, and then goes through the note in blocks: pitch, filters and envelope
 * are set for the block, and its samples pass through the filters, the envelope and the drive.
 * Voices that sound together are added to the same buffer. The sums rely on the ranges that
 * Voice::IsSane checks, so that has to be asked beforehand.
 */
#include "bake/sound/voice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/scatter.h"

namespace Ostrevan::Baking {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kRate = kSampleRate;
// Pitch, filters and envelope are worked out once for this many samples.
constexpr int kBlock = 16;
constexpr float kDecayExponent = 4.6f;  // leaves a hundredth

// Equal steps of progress multiply the frequency by equal factors: from 200 to 800 the midpoint is
// 400. Both ends must be above 0.
float At(const Sweep& sweep, float progress) {
    return sweep.x * std::pow(sweep.y / sweep.x, progress);
}

// Rounds off the jump of a saw or square, which would otherwise alias into a whistle.
float SoftenJump(float phase, float step) {
    // `step` is the part of a turn covered by one sample, so only the samples next to the jump
    // change. At phase 0.01 and step 0.04 this gives -0.5625, which lifts the saw from -0.98 to
    // about -0.42.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

// Keeps a reference to the voice, which must outlive it. The noise is seeded from frequency and
// gain, so the same note comes out the same in every bake.
class Oscillator {
public:
    Oscillator(const Voice& voice, float frequency, float phase)
        : _voice(voice), _phase(phase), _scatter(static_cast<std::uint32_t>(ToInt(frequency + voice.gain * 1000))) {
        if (voice.wave != Voice::Wave::Pluck) return;
        // A string is a loop of noise that is smoothed each time round. An all-pass tunes the part of a sample left
        // over.
        const float period = std::max(kRate / frequency + 0.5f, 3.0f);
        // Averaging with the following sample shortens the loop by half a sample, which the half
        // in `period` makes up. At 440 Hz the period is 73.23: 73 samples, and a rest of 0.23 for
        // the all-pass.
        _string.resize(ToInt(period - 0.1f));
        const float rest = period - static_cast<float>(_string.size());
        _tuning = (1 - rest) / (1 + rest);
        // A constant offset would pass through the smoothing unweakened and never die away, so the
        // mean is taken out.
        float mean = 0;
        for (float& sample : _string) mean += (sample = _scatter.Between(-1, 1)) / static_cast<float>(_string.size());
        for (float& sample : _string) sample -= mean;
    }

    float Next(float step, float brightness) {
        _phase += step;
        _phase -= std::floor(_phase);
        switch (_voice.wave) {
            case Voice::Wave::Sine: return Sine(step, brightness);
            case Voice::Wave::Triangle: return 4 * std::abs(_phase - 0.5f) - 1;
            case Voice::Wave::Saw: return Saw(_phase, step);
            // Two saws half a turn apart differ by a constant -1 or 1, and each brings the
            // softening for one of the square's two edges.
            case Voice::Wave::Square: return Saw(_phase, step) - Saw(_phase + (_phase < 0.5f ? 0.5f : -0.5f), step);
            case Voice::Wave::Noise: return _scatter.Between(-1, 1);
            case Voice::Wave::Pluck: return Pluck();
        }
        return 0;
    }

private:
    static float Saw(float phase, float step) { return 2 * phase - 1 - SoftenJump(phase, step); }

    float Sine(float step, float brightness) {
        if (_voice.fm.y == 0) return std::sin(kTurn * _phase);
        _modulator += step * _voice.fm.x;
        _modulator -= std::floor(_modulator);
        // `brightness` is the envelope's level, so the overtones swell and fade along with the
        // loudness.
        return std::sin(kTurn * _phase + _voice.fm.y * brightness * std::sin(kTurn * _modulator));
    }

    // Takes no step: the string's length was fixed from the starting frequency, so sweeps and
    // vibrato do not bend a plucked note.
    float Pluck() {
        const std::size_t next = (_place + 1) % _string.size();
        const float sample = _string[_place];
        const float smoothed = (sample + _string[next]) / 2;
        // `_smoothed` must still hold the value of the sample before, and so it is replaced only
        // afterwards.
        _tuned = _tuning * (smoothed - _tuned) + _smoothed;
        _smoothed = smoothed;
        _string[_place] = _tuned;
        _place = next;
        return sample;
    }

    const Voice& _voice;
    float _phase;
    float _modulator = 0;
    Scatter _scatter;
    std::vector<float> _string;
    std::size_t _place = 0;
    float _tuning = 0, _tuned = 0, _smoothed = 0;
};

// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    void Tune(float cutoff, float resonance) {
        // The limit keeps the tangent away from half the sample rate, where it grows without
        // bound.
        _slope = std::tan(kTurn / 2 * std::min(cutoff / kRate, 0.45f));
        _damping = 1 / resonance;
        _scale = 1 / (1 + _slope * (_slope + _damping));
    }
    float Low(float in) { return Run(in).low; }
    // The damping brings the gain at the centre to 1, whatever the resonance.
    float Band(float in) { return Run(in).band * _damping; }
    float High(float in) { return Run(in).high; }

private:
    struct Outputs {
        float low, band, high;
    };

    Outputs Run(float in) {
        // The high output is solved first from the two stored states, and the other outputs follow
        // from it within the same sample.
        const float high = (in - (_slope + _damping) * _first - _second) * _scale;
        const float band = _slope * high + _first;
        const float low = _slope * band + _second;
        _first = _slope * high + band;
        _second = _slope * band + low;
        return {low, band, high};
    }

    float _slope = 0, _damping = 1, _scale = 1, _first = 0, _second = 0;
};

float Envelope(const Voice& voice, float time, float held) {
    // An attack of 0 counts as one sample, which avoids dividing by 0; the release below does the
    // same.
    float level = std::min(time / std::max(voice.attack, 1 / kRate), 1.0f);
    if (voice.decay > 0 && time > voice.attack) {
        level = std::lerp(voice.sustain, 1.0f, std::exp(-kDecayExponent * (time - voice.attack) / voice.decay));
    }
    // Squared in the result, so halfway through the release a quarter of the level is left.
    const float left = time <= held ? 1 : std::max(1 - (time - held) / std::max(voice.release, 1 / kRate), 0.0f);
    const float tremolo = 1 - voice.tremolo.y * (0.5f - 0.5f * std::cos(kTurn * voice.tremolo.x * time));
    return level * left * left * tremolo;
}

}  // namespace

// Sweeps must stay at 1 Hz or more at both ends, since At divides by one end and takes a power of
// their ratio. A `glide` or `resonance` of 0 would be divided by as well.
bool Voice::IsSane() const {
    constexpr float kLongest = 30;
    const auto isAudible = [](const std::optional<Sweep>& sweep) {
        return !sweep || std::min(sweep->x, sweep->y) >= 1;
    };
    const auto isTime = [](float seconds) { return seconds >= 0 && seconds <= kLongest; };
    return std::ranges::all_of(std::array{pitch, lowpass, bandpass, highpass}, isAudible) &&
           std::ranges::all_of(std::array{delay, length.value_or(0), attack, decay, release}, isTime) && ratio > 0 &&
           resonance > 0 && glide.value_or(1) > 0;
}

int ToSamples(float seconds) {
    return ToInt(seconds * kRate + 0.5f);
}

void AddNote(const Voice& voice, float frequency, float noteLength, std::vector<float>& samples) {
    const float held = voice.length.value_or(noteLength);
    const int start = ToSamples(voice.delay);
    // Whole blocks with one to spare, so that the release reaches 0 inside the buffer: 0.12
    // seconds are 3840 samples, or 240 blocks, and 241 are made.
    const int count = (ToSamples(held + voice.release) / kBlock + 1) * kBlock;
    samples.resize(std::max<std::size_t>(samples.size(), start + count));

    const Sweep pitch = voice.pitch.value_or(Sweep{frequency * voice.ratio, frequency * voice.ratio});
    const float spread = std::exp2(voice.detune / 1200);
    const std::array<float, 3> tunings{1, spread, 1 / spread};
    std::vector<Oscillator> oscillators;
    for (int i = 0; i < (voice.detune > 0 ? 3 : 1); ++i) {
        // The copies start at different phases, so that they do not begin as one louder wave.
        oscillators.emplace_back(voice, pitch.x * tunings[i], 0.37f * static_cast<float>(i));
    }
    // Copies that are out of step add up by power, so three are scaled by about 0.58.
    const float share = 1 / std::sqrt(static_cast<float>(oscillators.size()));

    Filter lowpass, bandpass, highpass;
    float level = 0;
    for (int block = 0; block < count; block += kBlock) {
        const float time = static_cast<float>(block + kBlock) / kRate;
        // A held time of 0 makes the quotient infinite, which the limit turns into 1.
        const float progress = std::min(time / voice.glide.value_or(held), 1.0f);
        const float vibrato = voice.vibrato.y * std::sin(kTurn * voice.vibrato.x * time);
        const float step = At(pitch, progress) * std::exp2(vibrato / 12) / kRate;
        if (voice.lowpass) lowpass.Tune(At(*voice.lowpass, progress), voice.resonance);
        if (voice.bandpass) bandpass.Tune(At(*voice.bandpass, progress), voice.resonance);
        if (voice.highpass) highpass.Tune(At(*voice.highpass, progress), voice.resonance);
        // The level moves in a straight line to its value at the end of the block, as a jump from
        // block to block would be heard.
        const float rise = (Envelope(voice, time, held) - level) / kBlock;
        for (int i = 0; i < kBlock; ++i) {
            level += rise;
            float sample = 0;
            for (std::size_t j = 0; j < oscillators.size(); ++j)
                sample += oscillators[j].Next(step * tunings[j], level);
            if (voice.lowpass) sample = lowpass.Low(sample);
            if (voice.bandpass) sample = bandpass.Band(sample);
            if (voice.highpass) sample = highpass.High(sample);
            sample *= level * share;
            // Comes after the envelope, so a note is distorted most where it is loud and cleans up
            // as it fades.
            if (voice.drive > 0) sample = std::tanh(sample * (1 + voice.drive));
            samples[start + block + i] += sample * voice.gain;
        }
    }
}

}  // namespace Ostrevan::Baking
