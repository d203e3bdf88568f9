#include "engine/render/image.h"

#include <cstring>
#include <fstream>
#include <memory>

#include <SDL_image.h>

namespace Ostrevan::inline Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

std::optional<Image> Image::Decode(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    const Surface read(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                       SDL_FreeSurface);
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

std::string Image::EncodePng() const {
    if (pixels.empty()) return {};
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             32, 4 * width, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // Room for a picture that does not shrink at all.
    std::string bytes(pixels.size() + pixels.size() / 8 + height + 1024, 0);
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    bytes.resize(surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0 ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    return bytes;
}

bool Image::SavePng(const std::string& file) const {
    const std::string bytes = EncodePng();
    return !bytes.empty() &&
           std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush().good();
}

}  // namespace Ostrevan::inline Engine
