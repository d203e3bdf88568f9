#pragma once

#include <memory>

#include "engine/ui/touch_router.h"

namespace Ostrevan::inline Engine {

// Something a finger takes hold of. It keeps the finger that pressed it, which is all that a stick needs; with
// `follows` its node also goes along with the drag, and returns when it is dropped.
class DragDropItem : public TouchReceiver {
public:
    // Which drags take hold. The others are left to a list around the item.
    enum class Restriction { None, Horizontal, Vertical, PressAndHold };

    bool isPressed() const { return _pressed; }
    bool isDragging() const { return _dragging; }
    // None unless a finger holds the item.
    const UiTouch* touch() const { return _touch.get(); }

    void OnPress(bool pressed) override;
    bool TakesDrag(Vec2 direction) const override;
    void OnDragStart() override;
    void OnDrag(Vec2 deltaPixels) override;
    void OnDragEnd() override { StopDragging(true); }

    bool interactable = true;
    Restriction restriction = Restriction::None;
    float pressAndHoldDelay = 0.5f;
    bool follows = false;
    OSV_FIELDS(interactable, restriction, pressAndHoldDelay, follows)

protected:
    void OnDisable() override;

    void StartDragging();
    virtual void OnDragDropStart() {}
    // `surface` is what lies under the finger, and has been told of the drop; it may be none.
    virtual void OnDragDropRelease(Node* /*surface*/) {}

    std::shared_ptr<UiTouch> _touch;
    bool _pressed = false;

private:
    void StopDragging(bool drop);

    Vec3 _home;
    bool _dragging = false;
};

}  // namespace Ostrevan::inline Engine
