#pragma once

#include "bake/atlas/art_library.h"
#include "engine/render/image.h"

namespace Ostrevan::Baking {

// Rasterises a sprite and gives it the finish that its sheet asks for: grey, an ink outline, a blur.
Image PaintSprite(const SpriteArt& art);

void DrainColor(Image& image);

}  // namespace Ostrevan::Baking
