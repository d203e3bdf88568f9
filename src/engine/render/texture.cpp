/*
 * Holds the pixels of textures and lists every living one. Load shares a picture by its path
 * without keeping it alive. Only such a picture can drop its pixels, because its file can supply
 * them again. Update writes into the pixels and widens a single range of changed rows.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <map>

#include "engine/base/content.h"
#include "engine/base/log.h"

namespace Ostrevan::inline Engine {
namespace {

// Never destroyed, since textures in other statics sign off while the program ends.
std::vector<Texture*>& Living() {
    static auto& textures = *new std::vector<Texture*>();
    return textures;
}

}  // namespace

// Sizes below 1 become 1. The new bytes are zero, 8192 of them for 64 by 32 in Rgba and 2048 in
// Alpha.
Texture::Texture(std::string name, int width, int height, Format format)
    : _name(std::move(name)), _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format) {
    if (format != Format::Target) _pixels.resize(memorySize());
    Living().push_back(this);
}

Texture::Texture(std::string name, Image image)
    : _name(std::move(name)),
      _width(image.width),
      _height(image.height),
      _format(Format::Rgba),
      _pixels(std::move(image.pixels)) {
    Living().push_back(this);
}

Texture::~Texture() {
    std::erase(Living(), this);
}

const std::vector<Texture*>& Texture::All() {
    return Living();
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    static std::map<std::string, std::weak_ptr<Texture>> loaded;
    const std::string name(path);
    // The entry has expired once the last user let go, and then the file is read anew. A failed
    // load leaves an empty entry, so the next call tries again.
    if (std::shared_ptr<Texture> texture = loaded[name].lock()) return texture;
    std::optional<Image> image = Image::Decode(Content::Read(name + ".png").value_or(""));
    if (!image) {
        Log::Error("The picture {} is missing or damaged", path);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(name, std::move(*image));
    texture->_file = name + ".png";
    loaded[name] = texture;
    return texture;
}

void Texture::DropPixels() {
    // Swapping with an empty vector gives the memory back, while clear() would keep its capacity.
    if (isLoaded()) std::vector<std::uint8_t>().swap(_pixels);
}

bool Texture::ReadPixels() {
    if (!_pixels.empty() || !isLoaded()) return true;
    std::optional<Image> image = Image::Decode(Content::Read(_file).value_or(""));
    // The size was fixed at loading and row offsets are computed from it, so a picture of another
    // size is refused.
    if (!image || image->width != _width || image->height != _height) {
        Log::Error("The picture {} is missing or damaged", _file);
        return false;
    }
    _pixels = std::move(image->pixels);
    return true;
}

void Texture::Update(int x, int y, int width, int height, const std::uint8_t* pixels) {
    if (width <= 0 || height <= 0) return;
    // Subtracting avoids the overflow that x + width could run into.
    if (_pixels.empty() || x < 0 || y < 0 || width > _width - x || height > _height - y) {
        return Log::Error("An update does not fit the texture {}", _name);
    }
    const std::size_t size = bytesPerPixel();
    for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row) {
        std::copy_n(pixels + row * width * size, width * size, &_pixels[((y + row) * _width + x) * size]);
    }
    // The range is empty while its top is not above its bottom. Rows 10 to 14 and then 2 to 5 give
    // 2 to 14, with the rows between included.
    _changedTop = _changedTop < _changedBottom ? std::min(_changedTop, y) : y;
    _changedBottom = std::max(_changedBottom, y + height);
}

}  // namespace Ostrevan::inline Engine
