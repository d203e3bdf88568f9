/*
 * Turns clips into WAV bytes and back, with the same 44-byte header struct serving both ways.
 * Serialize puts the raw samples right after the header, and Load expects them there in the file
 * that FileOf names. Numbers are copied as they lie in memory, so both ways count on a
 * little-endian machine, as WAV is little-endian.
 */
#include "engine/audio/audio_clip.h"

#include <array>
#include <cstring>

#include <fmt/format.h>

#include "engine/base/content.h"

namespace Ostrevan::inline Engine {
namespace {

struct WavHeader {
    std::array<char, 4> riff{'R', 'I', 'F', 'F'};
    std::uint32_t restSize = 0;
    std::array<char, 8> waveFormat{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatSize = 16;
    std::uint16_t encoding = 1;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = 0;
    std::uint16_t bitsPerSample = 16;
    std::array<char, 4> data{'d', 'a', 't', 'a'};
    std::uint32_t dataSize = 0;
};
// Padding between the fields would shift the ones after it in the file.
static_assert(sizeof(WavHeader) == 44);

}  // namespace

std::string AudioClip::FileOf(std::string_view name) {
    return fmt::format("sound/{}.wav", name);
}

std::string AudioClip::Serialize() const {
    WavHeader header;
    header.channels = channels;
    header.sampleRate = sampleRate;
    header.bytesPerFrame = channels * sizeof(std::int16_t);
    header.bytesPerSecond = sampleRate * header.bytesPerFrame;
    header.dataSize = samples.size() * sizeof(std::int16_t);
    // RIFF leaves its first 8 bytes out of this count: a mono second at 44100 Hz has 88200 bytes
    // of data and a restSize of 88236.
    header.restSize = sizeof(header) - 8 + header.dataSize;
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof(header));
    return bytes.append(reinterpret_cast<const char*>(samples.data()), header.dataSize);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
    const std::optional<std::string> bytes = Content::Read(FileOf(name));
    WavHeader header;
    if (!bytes || bytes->size() <= sizeof(header)) return nullptr;
    std::memcpy(&header, bytes->data(), sizeof(header));
    const bool isOurs = header.channels >= 1 && header.channels <= 2 && header.sampleRate > 0 && header.dataSize > 1;
    if (!isOurs || header.dataSize != bytes->size() - sizeof(header)) return nullptr;

    auto clip = std::make_shared<AudioClip>(std::string(name), header.channels, static_cast<int>(header.sampleRate));
    // An odd dataSize loses its last byte: 5 gives 2 samples, and the copy takes 4 bytes.
    clip->samples.resize(header.dataSize / sizeof(std::int16_t));
    std::memcpy(clip->samples.data(), bytes->data() + sizeof(header), clip->samples.size() * sizeof(std::int16_t));
    return clip;
}

}  // namespace Ostrevan::inline Engine
