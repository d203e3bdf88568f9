/*
 * Copies on the graphics card are made the first time something is drawn, and made anew when the
 * context they belong to is gone. The copy hangs in the slot of the mesh, batch or texture itself,
 * next to a record of what changed since it was last sent. Of, TargetOf and PictureOf all replace
 * a missing or stale copy first, and all but TargetOf then send the changes and clear the record.
 * Bind picks between the two texture methods by format.
 */
#include "engine/render/gl/gl_resources.h"

#include <bit>
#include <cstddef>

#include "engine/render/batch_2d.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Ostrevan::inline Engine {
namespace {

// Smaller copies than these would run the neighbours on a sheet together.
constexpr int kMostLevels = 5;

// The cast is unchecked, so `Copy` must be the type that the slot's owner is given, or a base of
// it. An empty slot and a stale copy both give null.
template <class Copy>
const Copy* Fresh(const GpuSlot& slot) {
    const auto* copy = static_cast<const Copy*>(slot.get());
    return copy && !copy->isStale() ? copy : nullptr;
}

// Filtering colours that are multiplied by their alpha leaves no dark fringe round a sprite.
void Premultiply(std::span<std::uint8_t> rgba) {
    for (std::uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += 4) {
        // Adding 127 rounds to the nearest: 200 at alpha 200 is 156.86 and gives 157, where plain
        // division would give 156.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

}  // namespace

GlResources::GlResources(int samples)
    : _samples(samples), _white(std::make_unique<Texture>("White", Image{1, 1, {255, 255, 255, 255}})) {
    // Rows are sent without padding. A one-byte picture 5 wide has rows of 5 bytes, while the
    // default alignment of 4 would look for the next row at byte 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

const GlGeometry& GlResources::Of(Mesh& mesh) {
    if (!Fresh<GlGeometry>(mesh._gpu)) {
        // The order is that of the input locations in kSolidVertex. The four bytes from `bone` on
        // arrive there as inFinish.
        const auto attributes = {GlGeometry::Attribute{3, GL_FLOAT, offsetof(Vertex, position)},
                                 GlGeometry::Attribute{3, GL_FLOAT, offsetof(Vertex, normal)},
                                 GlGeometry::Attribute{4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                 GlGeometry::Attribute{4, GL_UNSIGNED_BYTE, offsetof(Vertex, bone)}};
        mesh._gpu = std::make_unique<GlGeometry>(sizeof(Vertex), attributes);
        // A new copy is empty, so everything must be sent even if the mesh itself has not changed.
        mesh._changed = true;
    }
    const GlGeometry& copy = *Fresh<GlGeometry>(mesh._gpu);
    if (std::exchange(mesh._changed, false))
        copy.Fill(std::as_bytes(std::span(mesh.vertices)), mesh.indices, GL_STATIC_DRAW);
    return copy;
}

const GlGeometry& GlResources::Of(Batch2D& batch) {
    if (!Fresh<GlGeometry>(batch._gpu)) {
        const auto attributes = {GlGeometry::Attribute{2, GL_FLOAT, offsetof(Vertex2D, position)},
                                 GlGeometry::Attribute{2, GL_FLOAT, offsetof(Vertex2D, uv)},
                                 GlGeometry::Attribute{4, GL_UNSIGNED_BYTE, offsetof(Vertex2D, color)},
                                 GlGeometry::Attribute{4, GL_UNSIGNED_BYTE, offsetof(Vertex2D, texture)}};
        // The attributes follow the input locations of kFlat, where the bytes from `texture` on
        // arrive as inStyle.
        batch._gpu = std::make_unique<GlGeometry>(sizeof(Vertex2D), attributes);
        batch._changed = true;
    }
    const GlGeometry& copy = *Fresh<GlGeometry>(batch._gpu);
    if (std::exchange(batch._changed, false))
        copy.Fill(std::as_bytes(std::span(batch.vertices)), batch.indices, GL_DYNAMIC_DRAW);
    return copy;
}

const GlTarget& GlResources::TargetOf(Texture& texture) const {
    if (!Fresh<GlTarget>(texture._gpu)) {
        GLint drawing = 0;
        // This can be called while another target is being drawn into, so the binding is put back
        // once the new one is made.
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
        texture._gpu = std::make_unique<GlTarget>(texture.width(), texture.height(), GL_RGBA8, _samples);
        glBindFramebuffer(GL_FRAMEBUFFER, drawing);
    }
    return *Fresh<GlTarget>(texture._gpu);
}

const GlTexture& GlResources::PictureOf(Texture& texture) {
    const bool isAlpha = texture.format() == Texture::Format::Alpha;
    if (!Fresh<GlTexture>(texture._gpu)) {
        // The bit width is the length of the full chain down to one texel: a side of 8 gives 4
        // levels, and 256 would give 9 but is held to 5.
        const int levels = std::min<int>(
            std::bit_width(static_cast<unsigned>(std::max(texture.width(), texture.height()))), kMostLevels);
        texture._gpu = std::make_unique<GlTexture>(texture.width(), texture.height(), isAlpha ? GL_R8 : GL_RGBA8,
                                                   isAlpha ? 1 : levels);
        // The single channel is read as all four, so a shader finds it in alpha too, and as white
        // already multiplied by it. This relies on the new texture still being bound.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            if (isAlpha) glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            if (texture.repeat) glTexParameteri(GL_TEXTURE_2D, axis, GL_REPEAT);
        }
        texture._changedTop = 0;
        texture._changedBottom = texture.height();
    }
    const GlTexture& copy = *Fresh<GlTexture>(texture._gpu);
    // The range is cleared before the pixels are asked for, so a failed read is not tried again
    // until something changes. Rows 3 to 8 give a top of 3 and 5 rows.
    const int top = std::exchange(texture._changedTop, 0);
    const int rows = std::exchange(texture._changedBottom, 0) - top;
    if (rows <= 0 || !texture.ReadPixels()) return copy;

    const std::size_t rowSize = static_cast<std::size_t>(texture.width()) * texture.bytesPerPixel();
    const std::span<const std::uint8_t> changed = std::span(texture.pixels()).subspan(top * rowSize, rows * rowSize);
    // Uploading on a unit of its own leaves the textures alone that were just bound for the same
    // draw.
    copy.Bind(GlProgram::kUploadUnit);
    if (isAlpha) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture.width(), rows, GL_RED, GL_UNSIGNED_BYTE, changed.data());
    } else {
        // A loaded picture lets go of its pixels after this, so they are multiplied where they lie.
        std::vector<std::uint8_t> sent;
        std::span<std::uint8_t> rgba;
        if (texture.isLoaded()) {
            sent = std::move(texture._pixels);
            rgba = std::span(sent).subspan(top * rowSize, rows * rowSize);
        } else {
            // Pixels that the texture keeps are copied first; multiplied in place, they would be
            // multiplied again at the next change.
            sent.assign(changed.begin(), changed.end());
            rgba = sent;
        }
        Premultiply(rgba);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture.width(), rows, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        // The smaller levels are averaged from colours already multiplied, and all of them are
        // rebuilt even when few rows changed.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    texture.DropPixels();
    return copy;
}

void GlResources::Bind(Texture* texture, int unit) const {
    Texture& shown = texture ? *texture : *_white;
    (shown.format() == Texture::Format::Target ? TargetOf(shown) : PictureOf(shown)).Bind(unit);
}

}  // namespace Ostrevan::inline Engine
