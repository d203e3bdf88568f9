#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrevan::inline Engine {

// A picture in memory: RGBA bytes, top row first, colours not multiplied by alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // Reads the bytes of a PNG, JPEG or SVG file; nothing when they are not a picture.
    static std::optional<Image> Decode(std::string_view bytes);
    // The bytes of a PNG file; empty when there are no pixels.
    std::string EncodePng() const;
    bool SavePng(const std::string& file) const;
};

}  // namespace Ostrevan::inline Engine
