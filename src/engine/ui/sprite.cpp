/*
 * Turns an atlas image or a texture of its own into quads. Sprite::Build looks the image up by
 * name at each call, fits and crops the widget's rectangle, and passes it to one of the shape
 * builders; Picture::Build stretches the whole texture over one quad. Without an image or texture
 * the content size is zero and nothing is drawn.
 */
#include "engine/ui/sprite.h"

#include "engine/render/texture.h"
#include "engine/ui/sprite_shapes.h"

namespace Ostrevan::inline Engine {

void Sprite::SetSpriteName(const std::string& name) {
    Change<std::string>(_name, name);
    Atlas::Require(name);
}

void Sprite::SetFill(Fill fill, bool invert) {
    Repaint(_fill, fill);
    Repaint(_invert, invert);
}

Vec2 Sprite::ContentSize() const {
    const SpriteImage* image = Atlas::Find(_name);
    return image ? image->size : Vec2(0);
}

Rect Sprite::FilledPart(Rect rect) const {
    if (_fill == Fill::None) return rect;
    const int axis = _fill == Fill::Horizontal ? 0 : 1;
    // A width of 200 filled to 0.25 loses 150, from the right or the top, or from the opposite
    // side when inverted.
    const float missing = rect.Size()[axis] * (1 - _fillAmount);
    if (_invert) {
        rect.min[axis] += missing;
    } else {
        rect.max[axis] -= missing;
    }
    return rect;
}

void Sprite::Build(Quads& quads) const {
    const SpriteImage* image = Atlas::Find(_name);
    if (!image || (_fill != Fill::None && _fillAmount <= 0)) return;
    Vertex2D style;
    style.color = ToBytes(drawnColor());
    style.additive = _additive ? 255 : 0;

    const bool sliced = image->border != Vec4(0);
    // An image with borders is stretched by its slices, so it takes the whole rectangle even when
    // the type is Fitted.
    const Rect area = _type == Type::Fitted && !sliced ? SpriteShapes::Fit(rect(), image->size) : rect();
    // Radial is handled before the others because FilledPart would crop it along y like a vertical
    // fill.
    if (_fill == Fill::Radial) {
        SpriteShapes::Radial(quads, *image, area, _fillAmount, !_invert, style);
    } else if (_type == Type::Tiled) {
        SpriteShapes::Tiled(quads, *image, FilledPart(area), style);
    } else if (sliced) {
        SpriteShapes::Sliced(quads, *image, FilledPart(area), style);
    } else {
        SpriteShapes::Cropped(quads, *image, area, FilledPart(area), style);
    }
}

Vec2 Picture::ContentSize() const {
    return _texture ? Vec2(_texture->width(), _texture->height()) : Vec2(0);
}

void Picture::Build(Quads& quads) const {
    if (!_texture) return;
    Vertex2D style;
    style.color = ToBytes(drawnColor());
    quads.push_back(Quad::Make(rect(), Vec2(0), Vec2(1), style, _texture));
}

}  // namespace Ostrevan::inline Engine
