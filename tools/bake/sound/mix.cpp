/*
 * Gathers the notes of a sound in one or two channels of floats and finishes them into 16-bit
 * samples. Add keeps the channels equally long, and ToClip relies on that when it interleaves
 * them. The reverb runs six echoes side by side on the dry sound and sends their sum through four
 * smears in turn.
 */
#include "bake/sound/mix.h"

#include <array>

#include "bake/sound/voice.h"
#include "engine/math/math.h"

namespace Ostrevan::Baking {
namespace {

// A small hall: echoes that dull as they die away, then smeared so that none is heard by itself. The lengths, in
// samples, share no factor.
constexpr std::array kEchoes{809, 877, 937, 1013, 1087, 1163};
constexpr std::array kSmears{401, 317, 241, 163};
// Each further channel has its delays this much longer, 809 becoming 827, so that the two sides do
// not echo alike.
constexpr int kStereoSpread = 18;
constexpr float kFeedback = 0.82f;
constexpr float kDulling = 0.3f;
constexpr float kTailSeconds = 1.5f;
// Keeps a dying echo out of the tiniest numbers, which are very slow to reckon with.
constexpr float kFloor = 1e-12f;

// `line` is a ring: what is read at `place` was written `delay` samples ago, so the read must come
// before the write. The result is added to `wet`, which lets the echoes pile up.
void AddEcho(std::span<const float> dry, std::span<float> wet, int delay) {
    std::vector<float> line(delay);
    float dulled = 0;
    for (std::size_t i = 0, place = 0; i < dry.size(); ++i, place = place + 1 == line.size() ? 0 : place + 1) {
        wet[i] += line[place];
        dulled = line[place] * (1 - kDulling) + dulled * kDulling;
        line[place] = dry[i] + dulled * kFeedback + kFloor;
    }
}

// An all-pass filter, worked in place: it spreads sound out in time but leaves the strength of
// each frequency as it was.
void Smear(std::span<float> samples, int delay) {
    std::vector<float> line(delay);
    for (std::size_t i = 0, place = 0; i < samples.size(); ++i, place = place + 1 == line.size() ? 0 : place + 1) {
        const float delayed = line[place];
        line[place] = samples[i] + delayed * 0.5f + kFloor;
        samples[i] = delayed - line[place] * 0.5f;
    }
}

}  // namespace

void Mix::Add(std::span<const float> samples, int start, float gain, float pan) {
    for (std::size_t side = 0; side < _channels.size(); ++side) {
        std::vector<float>& channel = _channels[side];
        channel.resize(std::max(channel.size(), start + samples.size()));
        // The squares of the two shares sum to 1, so loudness holds as a sound moves across: the
        // middle gives about 0.71 to each side.
        const float share =
            _channels.size() == 1 ? gain : gain * std::sqrt(Clamp01(0.5f + (side == 0 ? -pan : pan) / 2));
        for (std::size_t i = 0; i < samples.size(); ++i) channel[start + i] += samples[i] * share;
    }
}

void Mix::RemoveRumble() {
    constexpr float kFollow = 2 * kPi * 20 / kSampleRate;
    for (std::vector<float>& channel : _channels) {
        float rumble = 0;
        // `rumble` is a slow running average of the channel, and what is left after taking it away
        // is the sound above roughly 20 Hz.
        for (float& sample : channel) sample -= rumble += (sample + kFloor - rumble) * kFollow;
    }
}

void Mix::AddReverb(float amount) {
    for (int spread = 0; std::vector<float> & channel : _channels) {
        // Made longer first, so that the echoes have 48000 samples to ring out in.
        channel.resize(channel.size() + ToSamples(kTailSeconds));
        std::vector<float> wet(channel.size());
        for (const int delay : kEchoes) AddEcho(channel, wet, delay + spread);
        for (const int delay : kSmears) Smear(wet, delay + spread);
        for (std::size_t i = 0; i < channel.size(); ++i) channel[i] += wet[i] * amount * 0.3f;
        spread += kStereoSpread;
    }
}

void Mix::WrapAt(int length) {
    for (std::vector<float>& channel : _channels) {
        // The remainder folds a tail longer than the loop as often as needed: with a length of
        // 100, sample 250 lands on 50. `length` must be above 0.
        for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
        channel.resize(length);
    }
}

float Mix::Peak() const {
    float peak = 0;
    for (const std::vector<float>& channel : _channels) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void Mix::TrimSilence() {
    // About 54 decibels below the peak. The channels are cut together, at the last sample that is
    // loud enough in either.
    const float quiet = Peak() / 500;
    std::size_t length = _channels[0].size();
    const auto endsQuietly = [&](const std::vector<float>& channel) { return std::abs(channel[length - 1]) < quiet; };
    while (length > 1 && std::ranges::all_of(_channels, endsQuietly)) --length;
    for (std::vector<float>& channel : _channels) channel.resize(length);
}

AudioClip Mix::ToClip(float peak) const {
    // The mix must not be silent, or this divides by 0. A `peak` of 0.6 brings the loudest sample
    // to about 19660.
    const float scale = std::numeric_limits<std::int16_t>::max() * peak / Peak();
    AudioClip clip{.channels = static_cast<int>(_channels.size()), .sampleRate = kSampleRate};
    clip.samples.resize(_channels.size() * _channels[0].size());
    for (std::size_t side = 0; side < _channels.size(); ++side) {
        for (std::size_t i = 0; i < _channels[side].size(); ++i) {
            clip.samples[i * _channels.size() + side] = Saturate<std::int16_t>(_channels[side][i] * scale);
        }
    }
    return clip;
}

}  // namespace Ostrevan::Baking
