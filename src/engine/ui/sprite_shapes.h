#pragma once

#include "engine/ui/atlas.h"
#include "engine/ui/quad.h"

// The ways in which a picture can cover a rectangle.
namespace Ostrevan::inline Engine::SpriteShapes {

// The largest rectangle of the picture's proportions that fits in the middle of `rect`.
Rect Fit(const Rect& rect, Vec2 pictureSize);

// Shows the part `visible` of the picture stretched over `rect`.
void Cropped(Quads& quads, const SpriteImage& image, const Rect& rect, const Rect& visible, const Vertex2D& style);
void Sliced(Quads& quads, const SpriteImage& image, const Rect& rect, const Vertex2D& style);
void Tiled(Quads& quads, const SpriteImage& image, const Rect& rect, const Vertex2D& style);
// The sector that runs from twelve o'clock over `amount` of a full turn.
void Radial(Quads& quads, const SpriteImage& image, const Rect& rect, float amount, bool clockwise,
            const Vertex2D& style);

}  // namespace Ostrevan::inline Engine::SpriteShapes
