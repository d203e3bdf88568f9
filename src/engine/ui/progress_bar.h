#pragma once

#include "engine/scene/event.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_receiver.h"

namespace Ostrevan::inline Engine {

// Shows a value from 0 to 1 by filling a sprite and, if it has one, moving a thumb along it.
class ProgressBar : public TouchReceiver {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float value() const { return _value; }
    void SetValue(float value, bool notify = true);

    bool BlocksTouches() const override { return false; }

    Handle<Sprite> foreground;
    Handle<Sprite> background;
    Handle<Widget> thumb;
    Direction direction = Direction::LeftToRight;
    int steps = 0;  // With two or more, the count of values it can take.
    Event onChange;
    OSV_FIELDS(StoredAs("value", _value), Optional(foreground), Optional(background), Optional(thumb), direction, steps,
               onChange)

protected:
    void OnCreate() override { Show(); }
    void OnLateUpdate() override;
    virtual void Show();

    int axis() const { return direction <= Direction::RightToLeft ? 0 : 1; }
    bool inverted() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    // Where the middle of the thumb travels, in the bar's own space.
    virtual Rect Track() const;

private:
    float _value = 1;
};

// A bar whose value the finger sets.
class Slider : public ProgressBar {
public:
    void OnPress(bool pressed) override;
    void OnDrag(Vec2) override { FollowFinger(); }
    bool TakesDrag(Vec2) const override { return true; }
    bool BlocksTouches() const override { return IsEnabled(); }

    Event onRelease;
    OSV_DERIVED_FIELDS(ProgressBar, onRelease)

private:
    void FollowFinger();
};

// A slider whose thumb is as long as the part of a list that is in view. It fades out while all of the list is.
class ScrollBar : public Slider {
public:
    float barSize() const { return _barSize; }
    void SetBarSize(float size);

protected:
    void Show() override;
    Rect Track() const override;

private:
    float _barSize = 1;
};

}  // namespace Ostrevan::inline Engine
