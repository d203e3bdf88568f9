#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/asset.h"
#include "engine/math/math.h"

namespace Ostrevan::inline Engine {

class Texture;

// One picture of an atlas.
struct SpriteImage {
    // The page it lies on, loaded on first use. Only the quads that show it hold it, so a page that nothing has shown
    // for half a minute is let go and loaded again when it is next shown.
    std::shared_ptr<Texture> texture() const;

    std::string page;
    Vec2 uvTopLeft;
    Vec2 uvBottomRight;
    Vec2 size;    // In interface units.
    Vec4 border;  // Left, top, right and bottom: the margins that keep their size when the picture is stretched.
    mutable std::weak_ptr<Texture> loaded;
};

// A folder of content/art, packed into pages; a field names it by the folder ("kit"). Sprite names are unique across
// all atlases, so an atlas only decides what is loaded together, and any of them answers for every name.
class Atlas {
public:
    static constexpr std::string_view kFolder = "art";

    static std::shared_ptr<Atlas> Load(std::string_view name);

    static const SpriteImage* Find(std::string_view spriteName);
    static bool HasSprite(std::string_view spriteName) { return Find(spriteName) != nullptr; }
    // The same as Find, but a name that the baked art lacks is logged.
    static const SpriteImage* Require(std::string_view spriteName);
    // In alphabetical order.
    static std::vector<std::string> NamesStartingWith(std::string_view prefix);
    // Picks up atlases that were baked since the first look-up.
    static void Rescan();
};

// The name of a sprite as a field: the bake refuses one that no atlas holds.
struct SpriteName : std::string {
    SpriteName() = default;
    SpriteName(std::string name) : std::string(std::move(name)) {}
    SpriteName(const char* name) : std::string(name) {}
};

void ReadValue(SpriteName& name, const Json& json, FieldReader& reader);
Json WriteValue(const SpriteName& name);

}  // namespace Ostrevan::inline Engine
