/*
 * Packs the SVG pictures of effects into one sheet and writes it as a PNG, with a JSON index of
 * where each lies. Every picture has the same size, so a place in the sheet follows from a running
 * number alone. Paste copies a picture with its gutter, and the index gives the area inside the
 * gutter as shares of the sheet.
 */
#include <cstring>

#include <fmt/format.h>

#include "bake/bake.h"
#include "bake/models/bake_models.h"
#include "engine/render/image.h"
#include "engine/render/material.h"

namespace Ostrevan::Baking {
namespace {

constexpr int kSpriteSize = 240;
// A sprite's rim is repeated this far round it, so that its smaller copies take nothing from its neighbours.
constexpr int kGutter = 8;
// A cell is 240 + 2 * 8 = 256 pixels wide, and a full row 2048.
constexpr int kCell = kSpriteSize + 2 * kGutter;
constexpr int kColumns = 8;

void Paste(const Image& sprite, Image& sheet, const glm::ivec2& corner) {
    for (int y = 0; y < kCell; ++y) {
        // Clamping repeats the rim: rows 0 to 8 of a cell all show row 0 of the sprite, and rows
        // 247 to 255 show row 239.
        const std::uint8_t* row = &sprite.pixels[4 * kSpriteSize * Clamp(y - kGutter, 0, kSpriteSize - 1)];
        std::uint8_t* to = &sheet.pixels[4 * ((corner.y + y) * sheet.width + corner.x)];
        for (int x = 0; x < kCell; ++x) std::memcpy(to + 4 * x, row + 4 * Clamp(x - kGutter, 0, kSpriteSize - 1), 4);
    }
}

}  // namespace

void BakeEffectSprites(Bake& bake) {
    const std::vector<std::string> files = bake.List(EffectSprite::kSheet, ".svg");
    if (files.empty()) return;
    // The rows are rounded up: 9 files need (9 + 7) / 8 = 2 rows, a height of 512.
    Image sheet{kColumns * kCell, (static_cast<int>(files.size()) + kColumns - 1) / kColumns * kCell};
    sheet.pixels.resize(4 * sheet.width * sheet.height);

    Json index = Json::Object();
    for (int place = 0; const std::string& file : files) {
        const std::optional<Image> sprite = Image::Decode(bake.ReadText(file));
        if (!sprite || sprite->width != kSpriteSize || sprite->height != kSpriteSize) {
            bake.Problem(file, 1, fmt::format("must be an SVG picture with a width and height of {}", kSpriteSize));
            continue;
        }
        const glm::ivec2 corner = glm::ivec2(place % kColumns, place / kColumns) * kCell;
        // A rejected file takes no place, so the good ones lie without gaps.
        ++place;
        Paste(*sprite, sheet, corner);
        const Vec2 size(sheet.width, sheet.height);
        // In a sheet of two rows the first sprite starts at 8 / 2048 across and 8 / 512 down.
        const Vec2 min = Vec2(corner + kGutter) / size, max = Vec2(corner + kGutter + kSpriteSize) / size;
        index.Set(Path(file).stem().string(), Json::Array{min.x, min.y, max.x, max.y});
    }
    bake.Write(std::string(EffectSprite::kSheet) + ".png", sheet.EncodePng());
    bake.Write(std::string(EffectSprite::kSheet) + ".json", index.Dump());
}

}  // namespace Ostrevan::Baking
