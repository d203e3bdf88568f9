/*
 * Wraps programs, vertex buffers, textures and framebuffers in objects that own their OpenGL
 * names. Building or using one needs a current context; the destructors delete the names unless
 * the object is stale, as the context they belonged to may be gone. A GlTarget is a texture with
 * framebuffers around it: BeginDrawing directs the drawing into it, and EndDrawing makes the
 * result ready in the texture.
 */
#include "engine/render/gl/gl_objects.h"

#include <array>

namespace Ostrevan::inline Engine {
namespace {

bool Attach(GLuint program, GLenum kind, const char* source, const std::string& constants, std::string& error) {
    // OpenGL reads the pieces as one text, so the constants can be used by what follows them.
    const char* pieces[] = {Shaders::kCommon, constants.c_str(),
                            kind == GL_FRAGMENT_SHADER ? Shaders::kCommonFragment : "", source};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        std::array<char, 512> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        error = log.data();
    }
    // An attached shader lives on until its program lets go of it, so this frees it at the right
    // time in both cases.
    glDeleteShader(shader);
    return compiled;
}

void AttachBuffer(GLuint buffer, GLenum attachment, GLenum format, int samples, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // With 0 samples this is plain storage. The framebuffer to attach to must be bound already.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

GlProgram::~GlProgram() {
    if (!isStale()) glDeleteProgram(_id);
}

bool GlProgram::Build(const Shaders::Source& source, const std::string& constants, std::string& error) {
    _id = glCreateProgram();
    if (!Attach(_id, GL_VERTEX_SHADER, source.vertex, constants, error) ||
        !Attach(_id, GL_FRAGMENT_SHADER, source.fragment, constants, error))
        return false;
    glLinkProgram(_id);
    GLint linked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(_id, log.size(), nullptr, log.data());
        error = log.data();
        return false;
    }
    bones = Uniform("bones");
    tint = Uniform("tint");
    flash = Uniform("flash");
    toWorld = Uniform("toWorld");
    clip = Uniform("clip");
    fade = Uniform("fade");
    // glUniform1i sets the program in use, so this must come before the samplers are given their
    // units.
    Use();
    glUniformBlockBinding(_id, glGetUniformBlockIndex(_id, "View"), 0);
    // The place in the list is the texture unit: `shadows` reads unit 4 and `grain` unit 5.
    // Textures must be bound to match.
    for (int unit = 0; const char* sampler : {"texture0", "texture1", "texture2", "texture3", "shadows", "grain"}) {
        glUniform1i(Uniform(sampler), unit++);
    }
    return true;
}

GlGeometry::GlGeometry(int stride, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &_array);
    glGenBuffers(2, _buffers);
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    // Locations follow the order of the list, which must agree with the shader's inputs. Bytes are
    // read as 0 to 1, so 255 arrives as 1; other types keep their values.
    for (GLuint location = 0; const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.size, attribute.type, attribute.type == GL_UNSIGNED_BYTE, stride,
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

GlGeometry::~GlGeometry() {
    if (isStale()) return;
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(2, _buffers);
}

void GlGeometry::Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) const {
    // The vertex array remembers its index buffer, so binding it brings that buffer back; the
    // vertex buffer is not part of it and is bound by itself.
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void GlGeometry::Draw(std::size_t first, std::size_t count) const {
    glBindVertexArray(_array);
    // The offset is in bytes: a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
}

GlTexture::GlTexture(int width, int height, GLenum format, int levels) : width(width), height(height) {
    glGenTextures(1, &_id);
    Bind(GlProgram::kUploadUnit);
    // This storage cannot change its size or format later, so another size takes a new texture.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
    if (!isStale()) glDeleteTextures(1, &_id);
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _id);
}

GlTarget::GlTarget(int width, int height, GLenum format, int samples) : GlTexture(width, height, format) {
    glGenFramebuffers(1, &_textureFrame);
    glBindFramebuffer(GL_FRAMEBUFFER, _textureFrame);
    // Any other format is taken for depth. Its texture compares when sampled, as a shadow lookup
    // needs, and the calls here reach it because the base constructor left it bound.
    if (format != GL_RGBA8) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _id, 0);
        return;
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _id, 0);
    constexpr GLfloat kTransparent[4] = {};
    // Gives the texture defined contents before its first drawing is resolved.
    glClearBufferfv(GL_COLOR, 0, kTransparent);
    glGenRenderbuffers(2, _buffers);
    // The texture itself has a single sample, so multisampled drawing goes to a second framebuffer
    // first. The depth buffer below joins whichever of the two is bound.
    if (samples > 0) {
        glGenFramebuffers(1, &_sampledFrame);
        glBindFramebuffer(GL_FRAMEBUFFER, _sampledFrame);
        AttachBuffer(_buffers[0], GL_COLOR_ATTACHMENT0, format, samples, width, height);
    }
    AttachBuffer(_buffers[1], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, width, height);
}

GlTarget::~GlTarget() {
    if (isStale()) return;
    glDeleteFramebuffers(1, &_textureFrame);
    // Without samples this name is 0, which OpenGL ignores.
    glDeleteFramebuffers(1, &_sampledFrame);
    glDeleteRenderbuffers(2, _buffers);
}

void GlTarget::BeginDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _sampledFrame ? _sampledFrame : _textureFrame);
    glViewport(0, 0, width, height);
}

void GlTarget::EndDrawing() const {
    if (_sampledFrame) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampledFrame);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _textureFrame);
        // Averages the samples into the texture. Depth is not copied, so only the colour can be
        // read afterwards.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _textureFrame);
}

}  // namespace Ostrevan::inline Engine
