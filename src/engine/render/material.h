#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/asset.h"
#include "engine/base/fields.h"
#include "engine/math/shapes.h"

namespace Ostrevan::inline Engine {

class Texture;

// One picture on the sheet that all effects share, which is why any mix of effects can be a single draw call.
struct EffectSprite {
    static constexpr std::string_view kSheet = "effects/sprites";

    static std::shared_ptr<EffectSprite> Load(std::string_view name);
    // Read when first asked for; none without baked content.
    static Texture* Sheet();

    Rect uv;
};

// How a surface is drawn. It is a plain value: changing a renderer's material changes that renderer alone.
struct Material {
    enum class Shading {
        Toon,   // lit in two tones, solid
        Blend,  // unlit and see-through, both faces
        Glow,   // the same, adding light
    };
    static constexpr int kSolidQueue = 2000;
    static constexpr int kGroundMarkQueue = 2600;
    static constexpr int kEffectQueue = 3000;

    // Where it comes in the order of drawing; higher is later.
    int renderQueue() const {
        return queue > 0 ? queue : shading == Shading::Toon && color.a >= 1 ? kSolidQueue : kEffectQueue;
    }
    void SetRenderQueue(int renderQueue) { queue = renderQueue; }
    Texture* mainTexture() const { return sprite ? EffectSprite::Sheet() : nullptr; }

    // The one lasting copy of this value, so that equal materials can be told by their address.
    const Material* Shared() const;
    bool operator==(const Material&) const = default;

    Shading shading = Shading::Toon;
    Color color;                 // the tint
    Asset<EffectSprite> sprite;  // of Blend and Glow
    int queue = 0;               // 0 goes by the shading
    bool onTop = false;          // Blend and Glow: nothing solid hides it
    // Toon: drawn only where something nearer hides it, in its tint alone, so that a figure can be followed through
    // whatever stands in front of it. It must come after all that may hide it, and before the figure itself.
    bool behind = false;
    // Toon: drawn a little larger than the figure and before it, in its tint alone, so that a rim of that colour rings
    // the figure's shape where the eye sees it; as wide as a share of the picture's height, however far the figure.
    bool outline = false;
    // Blend and Glow: a sprite or a trail that crosses a figure kept clear of effects (`ClearOfEffects`) grows faint
    // there, as the flash of a blow does, so that the figure is not washed out.
    bool yields = false;
    std::string name;
    OSV_FIELDS(shading, color, Optional(sprite), queue, onTop, behind, outline, yields, name)
};

}  // namespace Ostrevan::inline Engine
