// Owners of the graphics library's objects. Only the sources of this folder include it.
#pragma once

#include <span>
#include <string>

#include <GLES3/gl3.h>

#include "engine/render/gl/shaders.h"
#include "engine/render/gpu_copy.h"

namespace Ostrevan::inline Engine {

// Textures and meshes can outlive the context that their copies were made in. Such a copy is stale: it must be neither
// used nor deleted, since its numbers may by now name something else.
class GlObject : public GpuCopy {
public:
    GlObject() = default;
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    static void MakeAllStale() { ++_currentContext; }
    bool isStale() const { return _context != _currentContext; }

private:
    static inline int _currentContext = 0;
    int _context = _currentContext;
};

class GlProgram : public GlObject {
public:
    ~GlProgram() override;

    // Binds the block View to point 0 and the samplers to the units below.
    bool Build(const Shaders::Source& source, const std::string& constants, std::string& error);
    void Use() const { glUseProgram(_id); }

    // The places of the uniforms; -1, which the library ignores, for those that a program lacks.
    GLint bones = -1, tint = -1, flash = -1, toWorld = -1, clip = -1, fade = -1;

    // Units 0 to 3 are the samplers texture0 to texture3.
    static constexpr int kShadowUnit = 4;
    static constexpr int kGrainUnit = 5;
    static constexpr int kUploadUnit = 6;

private:
    GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

    GLuint _id = 0;
};

// Indexed triangles.
class GlGeometry : public GlObject {
public:
    struct Attribute {
        int size;
        GLenum type;  // bytes are read as 0 to 1
        std::size_t offset;
    };

    GlGeometry(int stride, std::initializer_list<Attribute> attributes);
    ~GlGeometry() override;

    void Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) const;
    void Draw(std::size_t first, std::size_t count) const;

private:
    GLuint _array = 0;
    GLuint _buffers[2] = {};
};

class GlTexture : public GlObject {
public:
    // Leaves it bound to the upload unit.
    GlTexture(int width, int height, GLenum format, int levels = 1);
    ~GlTexture() override;

    void Bind(int unit) const;

    const int width;
    const int height;

protected:
    GLuint _id = 0;
};

// A texture that can be drawn into: colours with a depth buffer and smoothed edges, or depths alone.
class GlTarget : public GlTexture {
public:
    GlTarget(int width, int height, GLenum format, int samples);
    ~GlTarget() override;

    void BeginDrawing() const;
    // Brings what was drawn into the texture, and leaves that bound for reading.
    void EndDrawing() const;

private:
    GLuint _textureFrame = 0;
    GLuint _sampledFrame = 0;
    GLuint _buffers[2] = {};
};

}  // namespace Ostrevan::inline Engine
