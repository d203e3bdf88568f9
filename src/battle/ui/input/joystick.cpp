/*
 * A press or release reaches OnPressChanged only when the base class has really changed _pressed,
 * and from there BeginPress or EndPress resets the state of the press. In between, HandleMove
 * turns the finger's total travel into onMove, called either from OnDrag or, with
 * notifyMoveEveryFrame, from OnUpdate even while the finger rests. OnUpdate also watches for a
 * long tap and for a second finger. The plain handlers run beside all this, on every OnPress and
 * OnClick.
 */
#include "battle/ui/input/joystick.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/layout.h"

namespace Ostrevan::Ingame::UI {

void Joystick::OnCreate() {
    DragDropItem::OnCreate();
    if (!moveArea) moveArea = node()->GetComponent<Widget>();
    if (!moveArea) Log::Error("Null moveArea in {}", node()->Name());
    HideIcon();
    if (icon && !iconAnchor) iconAnchor = icon->node();
}

void Joystick::SetHandlers(Handler onPressed, Handler onReleased, Handler onClicked) {
    _onPressed = std::move(onPressed);
    _onReleased = std::move(onReleased);
    _onClicked = std::move(onClicked);
}

// The handler is taken by value, so one that calls SetHandlers does not destroy itself while it
// runs.
void Joystick::Call(Handler handler) {
    if (handler) handler(this);
}

bool Joystick::TryGetTouchPixel(Vec2& pixel) const {
    // The pixel is written even on failure, as zero.
    pixel = _touch ? _touch->position : Vec2(0);
    return _touch != nullptr;
}

Vec2 Joystick::GetRestrictedTouchTotalDelta() const {
    const Vec2 total = _touch ? _touch->totalDelta : Vec2(0);
    switch (restriction) {
        case Restriction::Horizontal: return {total.x, 0};
        case Restriction::Vertical: return {0, total.y};
        case Restriction::PressAndHold: return Vec2(0);
        default: return total;
    }
}

void Joystick::OnPress(bool pressed) {
    const bool wasPressed = _pressed;
    DragDropItem::OnPress(pressed);
    if (_pressed != wasPressed) OnPressChanged();
    Call(pressed ? _onPressed : _onReleased);
}

void Joystick::OnClick() {
    Call(_onClicked);
}

void Joystick::OnDisable() {
    // It is read before the base call, which may clear _pressed.
    const bool wasPressed = _pressed;
    DragDropItem::OnDisable();
    if (wasPressed) OnPressChanged();
    HideIcon();
}

void Joystick::OnPressChanged() {
    if (_pressed) return BeginPress();
    EndPress();
}

bool Joystick::KeyHolds() const {
    const KeyBinding* keys = node()->GetComponent<KeyBinding>();
    return keys && keys->Pressed();
}

void Joystick::BeginPress() {
    RecordTouchStartPixel();
    _byKey = KeyHolds();
    if (!_byKey) SetActive(rest, true);
    onMoveStart.Invoke();
    // These must be cleared before SetIconOn, which leaves the icon hidden while _noMove is set.
    _noMove = _longTapStarted = _longTapStopped = false;
    _touchAxis.reset();
    _touchStartTime = Time::SinceSceneLoad();
    if (!iconOnWhenDragStart) SetIconOn();
}

void Joystick::EndPress() {
    onMoveEnd.Invoke();
    if (std::exchange(_byKey, false)) SetActive(rest, false);
    _noMove = _longTapStopped = false;
    _touchAxis.reset();
    // The flag falls before the event goes out, so a handler that ends the press again cannot
    // raise it twice.
    if (std::exchange(_longTapStarted, false)) onLongTapMoveEnd.Invoke();
    if (iconRotate && iconAnchor) iconAnchor->SetRotation(Euler(kZero3));
    HideIcon();
}

void Joystick::SetIconOn() {
    if (iconAnchor && _touch) iconAnchor->SetPosition({UiSpace::FromPixel(_touch->position), iconAnchor->Position().z});
    // Held down by a key, the stick keeps its place and its size, which the camera frames the fight by, unseen.
    if (icon && !iconForKeys && KeyHolds()) {
        // The alpha is saved only once; a second call under the same key would otherwise save the
        // zero set below.
        if (!_shownAlpha) _shownAlpha = icon->alpha();
        icon->SetAlpha(0);
    } else if (icon && _shownAlpha) {
        icon->SetAlpha(*std::exchange(_shownAlpha, std::nullopt));
    }
    if (!_noMove && !IsCrowded()) SetActive(icon, true);
}

void Joystick::OnDragStart() {
    // Only the finger that holds the stick may start the drag.
    if (!interactable || !_touch || _touch != TouchRouter::current()) return;
    StartDragging();
    if (iconOnWhenDragStart) SetIconOn();
}

void Joystick::OnDrag(Vec2 deltaPixels) {
    DragDropItem::OnDrag(deltaPixels);
    if (!_pressed) return;
    if (oneAxisPerTouch && !_touchAxis) {
        const Vec2 total = glm::abs(GetRestrictedTouchTotalDelta());
        // The first drag picks the axis for the whole press, and a tie goes to x: (12, -30) locks
        // y, (20, 20) locks x.
        _touchAxis = total.x >= total.y ? 0 : 1;
    }
    if (!notifyMoveEveryFrame) HandleMove();
    // The first drag either pauses a long tap that has started or keeps one from starting; later
    // drags do neither.
    if (!std::exchange(_longTapStopped, true) && _longTapStarted) onLongTapMovePause.Invoke();
    if (iconFollow && iconAnchor) FollowFinger();
}

void Joystick::FollowFinger() {
    const Vec2 finger = UiSpace::FromPixel(GetRestrictedTouchPixel());
    Vec3 pos = iconAnchor->Position();
    for (const int axis : {0, 1}) {
        // Without a locked axis both coordinates follow the finger; with one, the other coordinate
        // stays put.
        if (_touchAxis.value_or(axis) == axis) pos[axis] = finger[axis];
    }
    iconAnchor->SetPosition(pos);
}

void Joystick::OnUpdate() {
    if (!_noMove && IsCrowded()) {
        // This lasts until the next press, even if the second finger lifts.
        _noMove = true;
        HideIcon();
    }
    if (notifyMoveEveryFrame) HandleMove();
    if (!longTap || !_pressed || _longTapStopped || _longTapStarted) return;
    _longTapStarted = Time::SinceSceneLoad() - _touchStartTime >= longTapTime;
    if (_longTapStarted) onLongTapMoveStart.Invoke();
}

bool Joystick::CanMove(Vec2& totalDelta) const {
    totalDelta = GetRestrictedTouchTotalDelta();
    if (!oneAxisPerTouch) return true;
    if (!_touchAxis) return false;
    totalDelta[1 - *_touchAxis] = 0;
    // Locked to x, a total of (41, 90) becomes (41, 0) and moves; at (40, 90) it does not.
    return std::abs(totalDelta[*_touchAxis]) > DragThreshold;
}

void Joystick::HandleMove() {
    if (_noMove || !_pressed || !moveArea || moveArea->width() < 1 || (oneAxisPerTouch && !_touchAxis)) return;
    Vec2 totalDelta;
    if (CanMove(totalDelta)) {
        // Both axes are divided by the width, so 50 pixels on an area 200 wide give 0.25. The
        // check for a width below 1 guards this division.
        _move = totalDelta / static_cast<float>(moveArea->width());
        onMove.Invoke();
    }
    if (!iconRotate || !iconAnchor) return;
    // The icon turns even inside the dead zone, as CanMove has filled totalDelta by then. A zero
    // total has no direction to look in.
    iconAnchor->SetRotation(totalDelta == Vec2(0) ? Euler(kZero3) : LookRotation(kForward, {totalDelta, 0}));
}

}  // namespace Ostrevan::Ingame::UI
