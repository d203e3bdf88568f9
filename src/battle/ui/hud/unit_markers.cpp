/*
 * Markers over units become visible through Show and are then moved by Follow2dPos. Combat also
 * runs down its time there and destroys itself at zero, while Follow uses the same call to time a
 * node that appears late and goes again.
 */
#include "battle/ui/hud/unit_markers.h"

#include "battle/ui/hud/hud_util.h"

namespace Ostrevan::Ingame::UI {

void Attack::Show(bool isLeader) {
    if (icon) {
        icon->SetSpriteName(isLeader ? leaderIcon : defaultIcon);
        SetActive(leaderOnly, isLeader);
        const Vec2 size = isLeader ? leaderSize : defaultSize;
        icon->SetSize(Vec2(ToInt(size.x), ToInt(size.y)));
    }
    node()->SetActive(true);
}

void Combat::Show() {
    // Another Show starts the full time afresh.
    _restTime = _duration;
    node()->SetActive(true);
}

void Combat::Follow2dPos(Vec3 pos, bool) {
    _restTime -= Time::DeltaTime();
    if (_restTime <= 0) return Destroy();
    node()->SetPosition(pos);
}

void Follow::Show(bool isLeader, bool showNoLeaderRandom) {
    ShowObjs(true, isLeader);
    ShowRandomObj(false);
    _hasRandomObjRestTime = !isLeader && showNoLeaderRandom;
    if (_hasRandomObjRestTime) _randomObjRestTime = HudRandom().Range(startTimeMin, startTimeMax);
    node()->SetActive(true);
}

void Follow::ShowObjs(bool onOff, bool forLeaderOnly) {
    SetActive(leaderOnly, onOff && forLeaderOnly);
    SetActive(noLeader, onOff && !forLeaderOnly);
}

void Follow::Follow2dPos(Vec3 pos, bool) {
    if (_hasRandomObjRestTime) CountRandomObjTime();
    node()->SetPosition(pos);
}

void Follow::CountRandomObjTime() {
    _randomObjRestTime -= Time::DeltaTime();
    if (_randomObjRestTime >= 0) return;
    // At the first expiry the node is inactive, so it is shown and the flag stays set for
    // `duration` more. At the second it is active, so the flag falls, the node is hidden and the
    // counting stops.
    _hasRandomObjRestTime = noLeaderRandom && !noLeaderRandom->IsActive();
    _randomObjRestTime = duration;
    ShowRandomObj(_hasRandomObjRestTime);
}

}  // namespace Ostrevan::Ingame::UI
