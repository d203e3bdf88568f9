#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace Ostrevan::Baking {

[[noreturn]] void FailAt(std::string_view file, int line, std::string_view reason);

// One sprite as its sheet describes it. Lengths are interface units.
struct SpriteArt {
    std::vector<std::string> names;  // Its own, then its aliases.
    std::string atlas;
    std::string file;
    int line = 0;
    std::string svg;  // A whole document at the size it is rendered in.
    Vec2 size;
    Vec4 border;      // Left, top, right, bottom.
    float scale = 2;  // Pixels a unit: 2 is sharp at 4K.
    float outline = 0;
    float drop = 0;
    float blur = 0;
    bool grey = false;
};

// The <symbol>s of all art sheets. The rasteriser knows neither symbols nor <use>, so each symbol is cut out into a
// document of its own here, with the symbols it uses pasted in.
class ArtLibrary {
public:
    void AddDefinitions(std::string_view svg);
    void AddSheet(const std::string& atlas, const std::string& file, std::string_view svg);

    // Every symbol whose name does not begin with an underscore, in the order they were added.
    std::vector<SpriteArt> Sprites() const;

private:
    using Attributes = std::map<std::string, std::string, std::less<>>;

    struct Symbol {
        std::string id, atlas, file, body;
        int line = 0;
        Attributes attributes;
    };

    SpriteArt MakeSprite(const Symbol& symbol) const;
    std::string Expand(const Symbol& symbol, int depth) const;
    const Symbol& Find(std::string_view id, const Symbol& user) const;

    std::string _definitions;
    std::vector<Symbol> _symbols;
};

}  // namespace Ostrevan::Baking
