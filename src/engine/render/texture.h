#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gpu_copy.h"
#include "engine/render/image.h"

namespace Ostrevan::inline Engine {

// A picture that meshes and batches are drawn with. Rows run top first and uv (0, 0) is the top left corner, also in
// a texture that a camera draws into. Colours are given plain (not multiplied by alpha).
class Texture {
public:
    enum class Format {
        Rgba,    // four bytes a pixel, with smaller copies for drawing it shrunk
        Alpha,   // one byte a pixel; reads as white with that alpha
        Target,  // has no pixels of its own: a camera draws into it
    };

    // Starts transparent.
    Texture(std::string name, int width, int height, Format format);
    Texture(std::string name, Image image);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The baked picture `path` + ".png", shared between all who ask for it; none (and an error) when it is missing.
    // Its pixels are let go once the graphics card holds them, and read from the file again should that copy be lost.
    static std::shared_ptr<Texture> Load(std::string_view path);
    // Every texture that exists, oldest first.
    static const std::vector<Texture*>& All();

    const std::string& name() const { return _name; }
    int width() const { return _width; }
    int height() const { return _height; }
    Format format() const { return _format; }
    int bytesPerPixel() const { return _format == Format::Alpha ? 1 : 4; }
    std::int64_t memorySize() const { return std::int64_t{_width} * _height * bytesPerPixel(); }
    // Empty for a loaded picture that the graphics card holds.
    const std::vector<std::uint8_t>& pixels() const { return _pixels; }

    // Replaces a rectangle with tightly packed rows. Only the rows that changed are sent to the graphics card.
    void Update(int x, int y, int width, int height, const std::uint8_t* pixels);

    bool repeat = false;

private:
    friend class GlResources;

    // For a loaded picture: let go of the pixels once they are sent, and read them again when they are needed.
    bool isLoaded() const { return !_file.empty(); }
    void DropPixels();
    bool ReadPixels();

    std::string _name;
    std::string _file;  // the baked picture it was loaded from
    int _width;
    int _height;
    Format _format;
    std::vector<std::uint8_t> _pixels;
    int _changedTop = 0;
    int _changedBottom = 0;
    GpuSlot _gpu;
};

}  // namespace Ostrevan::inline Engine
