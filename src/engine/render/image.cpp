#include "engine/render/image.h"

#include <cstring>
#include <memory>

#include <SDL_image.h>

namespace Ostrevan::inline Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

std::optional<Image> Image::Decode(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    const Surface read(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    if (!read) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    const std::size_t row = 4 * static_cast<std::size_t>(rgba->w);
    Image image{rgba->w, rgba->h, std::vector<std::uint8_t>(row * rgba->h)};
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&image.pixels[y * row], static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
    }
    return image;
}

bool Image::SavePng(const std::string& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 32,
                                                             4 * width, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace Ostrevan::inline Engine
