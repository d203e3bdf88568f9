#pragma once

#include "bake/atlas/art_library.h"
#include "bake/bake.h"
#include "engine/render/image.h"

namespace Ostrevan::Baking {

struct PaintedSprite {
    std::vector<std::string> names;
    Image image;
    Vec2 size;  // In interface units, as is the border.
    Vec4 border;
};

// Makes an atlas of each folder of content/art; the sheets directly in it hold the gradients that all may use.
void BakeAtlases(Bake& bake);

// Packs pictures into the pages of an atlas and writes them with its index. Other steps may add atlases this way.
void WriteAtlas(Bake& bake, const std::string& atlas, std::vector<PaintedSprite> sprites);

}  // namespace Ostrevan::Baking
