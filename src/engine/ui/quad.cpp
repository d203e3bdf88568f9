/*
 * Builds a textured rectangle by copying one style to four corners and then giving each its
 * position and texture coordinates.
 */
#include "engine/ui/quad.h"

namespace Ostrevan::inline Engine {

Quad Quad::Make(const Rect& rect, Vec2 uvTopLeft, Vec2 uvBottomRight, const Vertex2D& style,
                const std::shared_ptr<Texture>& texture) {
    Quad quad{{style, style, style, style}, texture};
    const auto place = [&](int corner, Vec2 position, Vec2 uv) {
        quad.corners[corner].position = position;
        quad.corners[corner].uv = uv;
    };
    // Positions run upwards but v runs downwards, so the bottom corners take the v of
    // `uvBottomRight`; otherwise the image would stand on its head.
    place(0, rect.min, {uvTopLeft.x, uvBottomRight.y});
    place(1, {rect.max.x, rect.min.y}, uvBottomRight);
    place(2, rect.max, {uvBottomRight.x, uvTopLeft.y});
    place(3, {rect.min.x, rect.max.y}, uvTopLeft);
    return quad;
}

}  // namespace Ostrevan::inline Engine
