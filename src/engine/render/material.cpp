/*
 * Looks up effect sprites by name in the sheet's JSON index, and keeps one lasting copy of each
 * distinct material value. An unreadable index counts as an empty one, so each name is then simply
 * not found.
 */
#include "engine/render/material.h"

#include <deque>

#include "engine/base/content.h"
#include "engine/base/json.h"
#include "engine/render/texture.h"

namespace Ostrevan::inline Engine {

std::shared_ptr<EffectSprite> EffectSprite::Load(std::string_view name) {
    const Json index = Json::Parse(Content::Read(std::string(kSheet) + ".json").value_or("")).value_or(Json());
    const Json* cell = index.Find(name);
    if (!cell) return nullptr;
    return std::make_shared<EffectSprite>(
        Rect{{cell->At(0).AsFloat(), cell->At(1).AsFloat()}, {cell->At(2).AsFloat(), cell->At(3).AsFloat()}});
}

Texture* EffectSprite::Sheet() {
    return Asset<Texture>::Load(kSheet).get();
}

const Material* Material::Shared() const {
    // A deque does not move its elements when it grows at the end, so the addresses handed out
    // stay valid; a vector would break them. Copies are never dropped, so a material that changes
    // every frame would add one each time.
    static std::deque<Material> known;
    const auto equal = std::ranges::find(known, *this);
    return equal != known.end() ? &*equal : &known.emplace_back(*this);
}

}  // namespace Ostrevan::inline Engine
