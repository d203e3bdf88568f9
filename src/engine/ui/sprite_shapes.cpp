/*
 * Turns a picture and a rectangle into textured quads, appended to the caller's list. Except for
 * Radial(), which builds its own triangles, the shapes end in AddPart(), which takes a place on
 * screen and a part of the picture in fractions from 0 to 1.
 */
#include "engine/ui/sprite_shapes.h"

namespace Ostrevan::inline Engine::SpriteShapes {
namespace {

// `at` runs from (0, 0) at the picture's bottom left to (1, 1) at its top right.
Vec2 UvAt(const SpriteImage& image, Vec2 at) {
    // Texture coordinates run from the top left, so the height is turned over: (0, 0) lands on the
    // left end of the bottom edge.
    return glm::mix(image.uvTopLeft, image.uvBottomRight, Vec2(at.x, 1 - at.y));
}

void AddPart(Quads& quads, const SpriteImage& image, const Rect& rect, const Rect& part, const Vertex2D& style) {
    // Sliced() relies on this to drop rows and columns of no size, such as the margins of a
    // picture without borders.
    if (rect.max.x <= rect.min.x || rect.max.y <= rect.min.y) return;
    quads.push_back(Quad::Make(rect, UvAt(image, {part.min.x, part.max.y}), UvAt(image, {part.max.x, part.min.y}),
                               style, image.texture()));
}

}  // namespace

Rect Fit(const Rect& rect, Vec2 pictureSize) {
    // The smaller scale wins: a 50 by 50 picture in a 200 by 100 rectangle has scales 4 and 2, and
    // comes out 100 by 100.
    const Vec2 scale = rect.Size() / pictureSize;
    const Vec2 half = pictureSize * std::min(scale.x, scale.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

void Cropped(Quads& quads, const SpriteImage& image, const Rect& rect, const Rect& visible, const Vertex2D& style) {
    const Rect part{(visible.min - rect.min) / rect.Size(), (visible.max - rect.min) / rect.Size()};
    AddPart(quads, image, visible, part, style);
}

void Sliced(Quads& quads, const SpriteImage& image, const Rect& rect, const Vertex2D& style) {
    const Vec2 low(image.border[0], image.border[3]);
    const Vec2 high(image.border[2], image.border[1]);
    // Where the margins do not fit they all shrink alike, which keeps round corners round.
    const Vec2 room = rect.Size() / glm::max(low + high, Vec2(1e-3f));
    // Margins of 20 and 20 in a width of 30 give 0.75, so each becomes 15 and the middle column
    // vanishes. The limit of 1 keeps margins from growing in a large rectangle.
    const float scale = std::min({1.f, room.x, room.y});

    const std::array<Vec2, 4> lines = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    // These cuts ignore the scale, so a shrunken margin still shows its whole border.
    const std::array<Vec2, 4> parts = {Vec2(0), low / image.size, 1.f - high / image.size, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AddPart(quads, image, {{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}},
                    {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}}, style);
        }
    }
}

void Tiled(Quads& quads, const SpriteImage& image, const Rect& rect, const Vertex2D& style) {
    for (Vec2 corner = rect.min; corner.y < rect.max.y; corner.y += image.size.y) {
        for (corner.x = rect.min.x; corner.x < rect.max.x; corner.x += image.size.x) {
            const Rect tile{corner, corner + image.size};
            // The last column and row are cut off, not squeezed: a picture 40 wide in a width of
            // 100 starts at 0, 40 and 80, and the third copy shows its left half.
            Cropped(quads, image, tile, {corner, glm::min(tile.max, rect.max)}, style);
        }
    }
}

void Radial(Quads& quads, const SpriteImage& image, const Rect& rect, float amount, bool clockwise,
            const Vertex2D& style) {
    // Eight triangles, each from the centre to half a side.
    constexpr int kSlices = 8;
    const auto corner = [&](Vec2 at) {
        Vertex2D vertex = style;
        vertex.position = glm::mix(rect.min, rect.max, at);
        vertex.uv = UvAt(image, at);
        return vertex;
    };
    const auto onEdge = [&](float turn) {
        // Turn 0 points straight up. Dividing by the longer component below pushes the point from
        // the circle out to the square's edge, so an eighth of a turn lands exactly in a corner.
        const Vec2 direction(std::sin(turn * 2 * kPi) * (clockwise ? 1.f : -1.f), std::cos(turn * 2 * kPi));
        return corner(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const Vertex2D center = corner(Vec2(0.5f));
    for (float turn = 0; turn < amount; turn += 1.f / kSlices) {
        const Vertex2D end = onEdge(std::min(amount, turn + 1.f / kSlices));
        // A triangle is a quad whose last corner is repeated. An amount of 0.3 gives three of
        // them, ending at 0.125, 0.25 and 0.3.
        quads.push_back({{center, onEdge(turn), end, end}, image.texture()});
    }
}

}  // namespace Ostrevan::inline Engine::SpriteShapes
