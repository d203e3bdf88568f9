/*
 * Turns a value into a fill and a thumb position, and for a slider turns the finger's position
 * back into a value. Touches go through SetValue, which stores the cleaned value, calls the
 * virtual Show and then tells the listeners. Placing the thumb and reading the finger both measure
 * along Track, so a subclass that overrides it changes both together.
 */
#include "engine/ui/progress_bar.h"

#include "engine/ui/layout.h"
#include "engine/ui/touch_router.h"

namespace Ostrevan::inline Engine {

namespace {

constexpr float kShortestScrollThumb = 0.08f;

}  // namespace

void ProgressBar::SetValue(float value, bool notify) {
    // NaN is unequal even to itself, so once stored it would make each later call count as a
    // change.
    value = std::isnan(value) ? 0 : Clamp01(value);
    // With 5 steps there are 4 gaps: 0.6 becomes round(2.4) / 4 = 0.5. Below two steps the value
    // stays continuous.
    if (const auto gaps = static_cast<float>(steps - 1); gaps > 0) value = std::round(value * gaps) / gaps;
    if (std::exchange(_value, value) == value) return;
    Show();
    if (notify) onChange.Invoke();
}

void ProgressBar::OnLateUpdate() {
    // Anchors may have resized the track.
    if (thumb) Show();
}

void ProgressBar::Show() {
    if (foreground) {
        if (foreground->fill() != Sprite::Fill::Radial) {
            foreground->SetFill(axis() == 0 ? Sprite::Fill::Horizontal : Sprite::Fill::Vertical, inverted());
        }
        foreground->SetFillAmount(_value);
    }
    if (!thumb) return;
    const Rect track = Track();
    Vec2 point = track.Center();
    point[axis()] = Lerp(track.min[axis()], track.max[axis()], inverted() ? 1 - _value : _value);
    Node& moved = *thumb->node();
    if (moved.Parent() == node()) {
        moved.SetLocalPosition({point, 0});
    } else {
        moved.SetPosition(node()->TransformPoint({point, 0}));
    }
}

Rect ProgressBar::Track() const {
    // The fill crops what is drawn and not the widget's rectangle, so this is the full track at
    // any value.
    const std::optional<Rect> filled = foreground ? RelativeBounds(node(), *foreground->node()) : std::nullopt;
    return filled ? *filled : OwnRect(*node()).value_or(Rect{});
}

void Slider::OnPress(bool pressed) {
    if (pressed) return FollowFinger();
    onRelease.Invoke();
}

void Slider::FollowFinger() {
    const Vec3 finger = node()->InverseTransformPoint({UiSpace::FromPixel(TouchRouter::lastTouchPosition()), 0});
    const Rect track = Track();
    const float along = InverseLerp(track.min[axis()], track.max[axis()], finger[axis()]);
    SetValue(inverted() ? 1 - along : along);
}

void ScrollBar::SetBarSize(float size) {
    _barSize = Clamp(size, kShortestScrollThumb, 1.f);
    Show();
}

void ScrollBar::Show() {
    Widget* own = node()->GetComponent<Widget>();
    if (!own || !thumb) return;
    own->SetAlpha(_barSize < 1 ? 1 : 0);
    Vec2 size = thumb->localSize();
    size[axis()] = own->localSize()[axis()] * _barSize;
    thumb->SetSize(size);
    Slider::Show();
}

Rect ScrollBar::Track() const {
    Rect track = OwnRect(*node()).value_or(Rect{});
    // The middle of the thumb stays half its length from either end: on a track of 0 to 200 with a
    // bar size of 0.5 it travels from 50 to 150.
    const float half = track.Size()[axis()] * _barSize * 0.5f;
    track.min[axis()] += half;
    track.max[axis()] -= half;
    return track;
}

}  // namespace Ostrevan::inline Engine
