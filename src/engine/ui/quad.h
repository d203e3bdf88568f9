#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/batch_2d.h"
#include "engine/render/color_bytes.h"

namespace Ostrevan::inline Engine {

// The piece that every widget is drawn from: four corners, anticlockwise from the bottom left.
struct Quad {
    // `style` gives the corners everything but their place.
    static Quad Make(const Rect& rect, Vec2 uvTopLeft, Vec2 uvBottomRight, const Vertex2D& style,
                     const std::shared_ptr<Texture>& texture);

    std::array<Vertex2D, 4> corners;
    std::shared_ptr<Texture> texture;  // None is plain white.
};

using Quads = std::vector<Quad>;

}  // namespace Ostrevan::inline Engine
