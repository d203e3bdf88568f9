#pragma once

#include <functional>
#include <optional>

#include "engine/scene/event.h"
#include "engine/ui/drag_drop_item.h"
#include "engine/ui/sprite.h"

namespace Ostrevan::Ingame::UI {

// Turns one finger on a region of the screen into steering: the move is the drag since the press, in widths of the
// move area. It can also lock to one axis, report a long tap, and give way to a second finger.
class Joystick : public DragDropItem {
public:
    using Handler = std::function<void(Joystick*)>;

    // In pixels. The first is the dead zone of a stick that is locked to an axis.
    static constexpr float DragThreshold = 40;
    static constexpr float TouchDragThreshold = 40;
    static constexpr float MouseDragThreshold = 4;

    // For those who want only the touch.
    void SetHandlers(Handler onPressed, Handler onReleased, Handler onClicked);
    bool TryGetTouchPixel(Vec2& pixel) const;
    // What `onMove` reports. It is not clamped.
    Vec2 move() const { return _move; }

    void HideIcon() { SetActive(icon, false); }
    void SetIconOn();
    void RecordTouchStartPixel() { TryGetTouchPixel(_touchStartPixel); }
    Vec2 GetRestrictedTouchPixel() const { return _touchStartPixel + GetRestrictedTouchTotalDelta(); }
    Vec2 GetRestrictedTouchTotalDelta() const;
    bool CanMove(Vec2& totalDelta) const;
    void HandleMove();
    void OnPressChanged();

    void OnPress(bool pressed) override;
    void OnClick() override;
    bool TakesDrag(Vec2) const override { return interactable && _touch; }
    void OnDragStart() override;
    void OnDrag(Vec2 deltaPixels) override;

    Handle<Widget> moveArea;  // Its own widget unless set.
    Handle<Node> iconAnchor;  // The icon's node unless set.
    Handle<Sprite> icon;
    bool iconFollow = false;
    bool iconRotate = false;
    bool iconOnWhenDragStart = false;
    // Whether the icon is seen while a key, not a finger, holds the stick down.
    bool iconForKeys = true;
    // What marks where the stick rests. Once keys have steered, it is put away until a finger holds the stick again:
    // one who walks by the keys has no thumb to place there, and it would only hide what comes at him.
    Handle<Node> rest;
    bool noTwoMoreTouch = false;
    bool notifyMoveEveryFrame = false;
    bool oneAxisPerTouch = false;
    bool longTap = false;
    float longTapTime = 0.2f;
    Event onMoveStart, onMove, onMoveEnd, onLongTapMoveStart, onLongTapMovePause, onLongTapMoveEnd;
    OSV_DERIVED_FIELDS(DragDropItem, Optional(moveArea), Optional(iconAnchor), Optional(icon), Optional(rest),
                       iconFollow, iconRotate, iconOnWhenDragStart, iconForKeys, noTwoMoreTouch, notifyMoveEveryFrame,
                       oneAxisPerTouch, longTap, longTapTime, onMoveStart, onMove, onMoveEnd, onLongTapMoveStart,
                       onLongTapMovePause, onLongTapMoveEnd)

protected:
    void OnCreate() override;
    void OnUpdate() override;
    // Ends a move as a release would, but does not call the release handler.
    void OnDisable() override;

private:
    void BeginPress();
    void EndPress();
    void FollowFinger();
    bool IsCrowded() const { return noTwoMoreTouch && Input::touchCount() > 1; }
    void Call(Handler handler);
    bool KeyHolds() const;

    Handler _onPressed, _onReleased, _onClicked;
    std::optional<float> _shownAlpha;  // the icon's own, while a key holds the stick

    // Of one press.
    Vec2 _move{0};
    std::optional<int> _touchAxis;  // 0 is x and 1 is y.
    Vec2 _touchStartPixel{0};
    float _touchStartTime = 0;
    bool _longTapStarted = false;
    bool _longTapStopped = false;  // The finger has moved, so no long tap may start.
    bool _noMove = false;          // A second finger was seen.
    bool _byKey = false;           // A key, not a finger, holds it down.
};

}  // namespace Ostrevan::Ingame::UI
