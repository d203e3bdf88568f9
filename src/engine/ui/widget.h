#pragma once

#include <array>
#include <cstdint>

#include "engine/math/shapes.h"
#include "engine/scene/node.h"
#include "engine/ui/quad.h"

namespace Ostrevan::inline Engine {

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 PivotPoint(Pivot pivot);

// Ties one side of a widget to a place on another node's rectangle (or to the node itself, when it has none).
struct SideAnchor {
    Handle<Node> target;
    float relative = 0;  // 0 is the target's left or bottom, 1 its right or top.
    int absolute = 0;
    OSV_FIELDS(Optional(target), relative, absolute)
};

// A rectangle of the interface, and the base of all that is drawn there. On its own it is invisible and serves to
// anchor, fade or take touches. A node has at most one.
//
// Widgets are drawn in the order of the tree, later ones in front, unless a depth says otherwise. Depth, alpha and
// greyness pass down to the widgets below. Disabling a widget hides only the widget itself.
class Widget : public Component {
public:
    // A length that was left at 0 is that of the content.
    Vec2 localSize() const;
    int width() const { return RoundToInt(localSize().x); }
    int height() const { return RoundToInt(localSize().y); }
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    // Takes the size of its picture or text.
    void MakePixelPerfect();

    // The point of the rectangle that stands on the node.
    Pivot pivot() const { return _pivot; }
    void SetPivot(Pivot pivot) { Change(_pivot, pivot); }
    // In the node's space.
    Rect rect() const;
    // Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners() const;

    const Color& color() const { return _color; }
    void SetColor(const Color& color);
    float alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // Orders widgets by how far in front they are: by panel depth, then by their own.
    int touchDepth() const;

    // Ties all four sides to the same sides of `target`; none unties them.
    void SetAnchor(Node* target, int left = 0, int bottom = 0, int right = 0, int top = 0);
    bool isAnchored() const;
    // Follows the side anchors now; they are followed anyway before each drawing.
    void UpdateAnchors();

    // Gives the widget a draw call of its own, so that a 3D effect can take the render queue just before or after it.
    // None until the next frame, and while the widget is not drawn.
    const Batch2D* ClaimDrawCall();

    // The geometry in the node's space, at full alpha. Its version changes with it and is never another widget's.
    const Quads& quads();
    std::uint64_t geometryVersion() const { return _geometryVersion; }

    int depth = 0;
    bool grey = false;
    SideAnchor leftAnchor{nullptr, 0}, rightAnchor{nullptr, 1}, bottomAnchor{nullptr, 0}, topAnchor{nullptr, 1};

    // A control's feedback, kept apart from the colour and the node's scale so that it fights with no tween.
    void SetTint(const Color& tint) { Repaint(_tint, tint); }
    const Color& tint() const { return _tint; }
    float feedbackScale = 1;

    OSV_FIELDS(StoredAs("size", _size), StoredAs("pivot", _pivot), StoredAs("color", _color), depth, grey, leftAnchor,
               rightAnchor, bottomAnchor, topAnchor)

protected:
    virtual Vec2 ContentSize() const { return {}; }
    virtual void Build(Quads& /*quads*/) const {}
    // Whether something outside the widget has made its geometry stale.
    virtual bool IsOutdated() const { return false; }
    virtual void OnChanged() {}

    // Set a field that affects the content's size and its look, or only its look.
    template <class T, class U>
    void Change(T& field, const U& value) {
        if (field == value) return;
        field = value;
        _stale = true;
        OnChanged();
    }
    template <class T, class U>
    void Repaint(T& field, const U& value) {
        _stale |= !(field == value);
        field = value;
    }

    Vec2 authoredSize() const { return _size; }
    Color drawnColor() const { return _color.WithAlpha(1) * _tint; }

private:
    friend class Canvas;

    Vec2 _size;
    Pivot _pivot = Pivot::Center;
    Color _color;
    Color _tint;

    Quads _quads;
    std::uint64_t _geometryVersion = 0;
    bool _stale = true;
    bool _ownsDrawCall = false;
    std::weak_ptr<const Batch2D> _drawCall;
};

}  // namespace Ostrevan::inline Engine
