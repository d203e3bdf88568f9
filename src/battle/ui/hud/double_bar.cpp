/*
 * Moves a two-layer bar to a new value over time, and in the derived bar picks the front's sprite
 * and places a marker. StartChange hands a target down to Animate, and OnUpdate steps the change
 * until Finish puts both layers on it. A hidden bar stores the target for OnEnable instead.
 */
#include "battle/ui/hud/double_bar.h"

#include "battle/ui/hud/hud_util.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace Ostrevan::Ingame::UI {

void DoubleBar::OnCreate() {
    if (barTime > 0) return;
    Log::Error("BarTime must be positive.");
    barTime = 1;
}

void DoubleBar::OnEnable() {
    // Emptied before the change starts, so it plays once; a stored target of exactly 1 plays as a
    // rise, any other as a fall.
    if (_resvRatio < 0) return;
    const float reserved = std::exchange(_resvRatio, -1);
    StartChange(reserved, startBarTime, reserved != 1);
}

void DoubleBar::OnDisable() {
    if (_change) Finish(_change->to);
}

void DoubleBar::Set(float backRatio, float frontRatio) {
    SetValue(backBar, backRatio);
    SetValue(frontBar, frontRatio);
}

void DoubleBar::StartChange(float targetRatio, float duration, bool isDown) {
    if (!_change) _isDown = isDown;
    _change.reset();
    if (node()->IsActiveInTree()) {
        SetRatio(targetRatio, duration > 0 ? duration : barTime);
    } else {
        _resvRatio = targetRatio;
    }
}

void DoubleBar::SetRatio(float targetRatio, float duration) {
    // The change starts at the trailing layer, the back on a fall and the front on a rise, so one
    // that interrupts another goes on from where the trail stands.
    const float back = backBar ? backBar->value() : 1;
    const float front = frontBar ? frontBar->value() : 0;
    Animate(_isDown ? back : front, targetRatio, duration);
}

void DoubleBar::Animate(float from, float targetRatio, float duration) {
    // Falling from 0.8 to 0.5, the front shows 0.5 at once and the back slides; a target of 0.9
    // lies the other way, so both layers jump to it.
    if (_isDown ? targetRatio >= from : targetRatio <= from) return Finish(targetRatio);
    _change = {from, targetRatio, Time::Now(), Time::Now() + duration};
    ShowChange(from, targetRatio);
}

void DoubleBar::OnUpdate() {
    if (!_change) return;
    if (Time::Now() >= _change->endTime) return Finish(_change->to);
    const float t = InverseLerp(_change->startTime, _change->endTime, Time::Now());
    ShowChange(Lerp(_change->from, _change->to, t), _change->to);
}

void DoubleBar::ShowChange(float currentRatio, float targetRatio) {
    if (_isDown) return Set(currentRatio, targetRatio);
    Set(targetRatio, currentRatio);
}

void DoubleBar::Finish(float targetRatio) {
    _change.reset();
    ShowChange(targetRatio, targetRatio);
}

void PressureBar::Set(float backRatio, float frontRatio) {
    DoubleBar::Set(backRatio, frontRatio);
    // The threshold itself still counts as low: at 0.6, a front of 0.6 gets the low sprite and
    // 0.61 the high one.
    SetSprite(frontImage(), frontRatio == 1             ? fullSprite
                            : frontRatio > _changeRatio ? highRatioSprite
                                                        : lowRatioSprite);
}

void PressureBar::SetChangeRatio(float changeRatio) {
    using Direction = ProgressBar::Direction;
    _changeRatio = changeRatio;
    if (!backBar) return;
    const Sprite* track = backBar->foreground ? backBar->foreground : backBar->background;
    if (!track) return;

    Rect inner = track->rect();
    if (const SpriteImage* image = Atlas::Find(track->spriteName())) {
        // Only the part inside the sprite's borders counts: if it runs from 10 to 110, a ratio of
        // 0.3 gives 40, or 80 from the top down.
        inner.min += Vec2(image->border.x, image->border.w);
        inner.max -= Vec2(image->border.z, image->border.y);
    }
    Vec2 point = inner.Center();
    switch (backBar->direction) {
        case Direction::BottomToTop: point.y = Lerp(inner.min.y, inner.max.y, changeRatio); break;
        case Direction::TopToBottom: point.y = Lerp(inner.max.y, inner.min.y, changeRatio); break;
        default: point.x = Lerp(inner.min.x, inner.max.x, changeRatio);
    }
    SetLimitPosition(track->node()->TransformPoint({point, 0}));
}

void PressureBar::SetLimitPosition(Vec3 worldPos) {
    if (!limitAnchor) return;
    if (const Node* parent = limitAnchor->Parent()) {
        const Vec3 exact = parent->InverseTransformPoint(worldPos);
        const Vec3 local(std::nearbyint(exact.x), std::nearbyint(exact.y), 0);
        if (Distance(local, limitAnchor->LocalPosition()) > 1e-3f) limitAnchor->SetLocalPosition(local);
    } else if (Distance(worldPos, limitAnchor->Position()) > 1e-5f) {
        limitAnchor->SetPosition(worldPos);
    }
}

}  // namespace Ostrevan::Ingame::UI
