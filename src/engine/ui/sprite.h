#pragma once

#include <string>

#include "engine/ui/atlas.h"
#include "engine/ui/widget.h"

namespace Ostrevan::inline Engine {

// Draws a picture from an atlas. One with borders is sliced; any other keeps its proportions unless told otherwise.
class Sprite : public Widget {
public:
    enum class Type { Fitted, Stretched, Tiled };
    // From the left, from the bottom, or clockwise from the top; `invert` turns each round.
    enum class Fill { None, Horizontal, Vertical, Radial };

    const Asset<Atlas>& atlas() const { return _atlas; }
    void SetAtlas(const Asset<Atlas>& atlas) { _atlas = atlas; }
    // The empty name draws nothing.
    const std::string& spriteName() const { return _name; }
    void SetSpriteName(const std::string& name);

    Fill fill() const { return _fill; }
    void SetFill(Fill fill, bool invert = false);
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { Repaint(_fillAmount, Clamp01(amount)); }

    OSV_DERIVED_FIELDS(Widget, StoredAs("name", _name), Optional(_atlas), StoredAs("type", _type),
                       StoredAs("fill", _fill), StoredAs("fillAmount", _fillAmount), StoredAs("invert", _invert),
                       StoredAs("additive", _additive))

protected:
    Vec2 ContentSize() const override;
    void Build(Quads& quads) const override;

private:
    Rect FilledPart(Rect rect) const;

    SpriteName _name;
    Asset<Atlas> _atlas;
    Type _type = Type::Fitted;
    Fill _fill = Fill::None;
    float _fillAmount = 1;
    bool _invert = false;
    bool _additive = false;
};

// Draws a whole texture: a downloaded image, or what a camera sees.
class Picture : public Widget {
public:
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    // None draws nothing.
    void SetTexture(std::shared_ptr<Texture> texture) { Change(_texture, texture); }

protected:
    Vec2 ContentSize() const override;
    void Build(Quads& quads) const override;

private:
    std::shared_ptr<Texture> _texture;
};

}  // namespace Ostrevan::inline Engine
