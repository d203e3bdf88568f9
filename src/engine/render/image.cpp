/*
 * Turns picture files into tightly packed RGBA bytes and back into PNG, with SDL_image doing the
 * coding. Decoding passes through an SDL surface that is converted if need be and then copied out
 * row by row. Encoding lends the pixels to a surface and gathers the PNG in a string through a
 * stream that can only append. Saving encodes in memory first, so a failed encoding leaves a file
 * already on disk untouched.
 */
#include "engine/render/image.h"

#include <cstring>
#include <fstream>
#include <memory>

#include <SDL_image.h>

namespace Ostrevan::inline Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A stream that appends what is written to a string, so that encoding takes no more room than the file.
SDL_RWops* AppendingTo(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return std::ssize(*static_cast<std::string*>(self->hidden.unknown.data1));
    };
    // Bytes are only ever added at the end, so any seek, and with it a tell, answers the current
    // length.
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 { return self->size(self); };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not of bytes.
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

std::optional<Image> Image::Decode(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    // Most pictures are read as RGBA already, and need no converted copy.
    Surface rgba(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32)
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;

    const std::size_t row = 4 * static_cast<std::size_t>(rgba->w);
    Image image{rgba->w, rgba->h, std::vector<std::uint8_t>(row * rgba->h)};
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so `pitch` can exceed the 4 * width bytes of a packed row; one
        // copy of the whole block would then shear the picture.
        std::memcpy(&image.pixels[y * row], static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
    }
    return image;
}

std::string Image::EncodePng() const {
    if (pixels.empty()) return {};
    // The surface borrows the pixels and does not free them, so `pixels` must stay as it is until
    // the surface is gone. SDL asks for a mutable pointer, hence the cast.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             32, 4 * width, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops* stream = AppendingTo(bytes);
    // A failure may leave half a file in the string; clearing it makes empty the one sign of
    // failure. The 0 keeps the stream open, as it is closed below in either case.
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream, 0) != 0) bytes.clear();
    if (stream) SDL_RWclose(stream);
    return bytes;
}

bool Image::SavePng(const std::string& file) const {
    const std::string bytes = EncodePng();
    return !bytes.empty() &&
           std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush().good();
}

}  // namespace Ostrevan::inline Engine
