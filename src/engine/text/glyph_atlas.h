#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/math/math.h"
#include "engine/text/font.h"

namespace Ostrevan::inline Engine {

class Texture;

// Where a glyph's picture lies, and the box it covers in ems from the pen. A blank glyph has no texture.
struct GlyphImage {
    std::shared_ptr<Texture> texture;
    Vec2 uvTopLeft{0};
    Vec2 uvBottomRight{0};
    Vec2 min{0};
    Vec2 max{0};
};

// Glyphs as distance fields, rendered on first use. One picture serves every size, weight and outline: they only
// differ in where the field is cut.
class GlyphAtlas {
public:
    static GlyphAtlas& instance();

    const GlyphImage& Get(const Face& face, unsigned index);

    // The value at which to cut the field so that the glyph grows by `ems` on every side.
    static std::uint8_t EdgeFor(float ems);

private:
    GlyphImage Render(const Face& face, unsigned index);
    void MakeRoom(int width, int height);

    std::map<std::pair<int, unsigned>, GlyphImage> _images;
    std::shared_ptr<Texture> _page;
    int _penX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

}  // namespace Ostrevan::inline Engine
