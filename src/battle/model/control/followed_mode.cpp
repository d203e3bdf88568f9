/*
 * Runs the leader's call to its team. Activate flips the state, shows it on the leader, deals out
 * the hold-fire marks and then switches the follow stats of the team's living units. The followers
 * are not moved from here: each FollowingMode asks IsActivated and the ranges when it decides, and
 * the ranges come straight from the leader's unit data.
 */
#include "battle/model/control/followed_mode.h"

#include <algorithm>

#include "battle/model/common/model_handler.h"
#include "battle/model/control/unit_actions.h"
#include "battle/model/units/i_following_mode.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/setup/records/unit_data.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/units/unit_view.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::Model {

float FollowedMode::GetFollowSpeedScale() {
    const auto* shared = Setting::SharedSystemData::instance();
    return shared ? shared->followSpeedScale : 1;
}

void FollowedMode::SetUnit(Unit* unit) {
    _owner = unit;
    _activated = false;
    // The object is pooled, so counts from an earlier owner must not survive when there is no view
    // handler to supply new ones.
    _noLeaderRandomCountMin = _noLeaderRandomCountMax = 0;
    if (auto* view = View::ViewHandler::instance()) {
        view->GetFollowingRandomCount(_noLeaderRandomCountMin, _noLeaderRandomCountMax);
    }
    unit->SetFollowedMode(this);
}

void FollowedMode::Activate(bool onOff) {
    // Asking for the state that already holds changes nothing, so neither the marks nor the team's
    // stats are dealt out twice.
    if (!TryActivate(onOff)) return;
    const float speedScale = onOff ? GetFollowSpeedScale() : 1;
    for (Unit* unit : LastToFirst(ModelHandler::instance()->GetTeam(_owner->GetTeamId())->GetUnits())) {
        if (!IsDead(unit)) unit->GetStat()->UpdateFollow(onOff, speedScale);
    }
}

bool FollowedMode::TryActivate(bool onOff) {
    if (!_owner || _activated == onOff) return false;
    _activated = onOff;
    _owner->GetView()->ShowFollowMode(onOff, false);
    // The marks have to be ready before the followers answer, because a FollowingMode passes its
    // mark to the view only at the moment its selection changes.
    if (onOff) UpdateHoldFire();
    return true;
}

void FollowedMode::UpdateHoldFire() {
    const std::vector<Unit*>& units = ModelHandler::instance()->GetTeam(_owner->GetTeamId())->GetUnits();
    const int followers = static_cast<int>(
        std::ranges::count_if(units, [](const Unit* unit) { return !IsDead(unit) && unit->GetFollowingMode(); }));
    const int quota = Random::Range(_noLeaderRandomCountMin, _noLeaderRandomCountMax + 1);

    // Marks exactly the quota, or all living followers if there are fewer. With 3 followers and a
    // quota of 2, if the first misses by chance, the second has 1 follower left after it against 2
    // marks and is marked, and so is the third, with 0 against 1.
    int followersLeft = followers;
    int marksLeft = quota;
    for (Unit* unit : LastToFirst(units)) {
        if (!unit->GetFollowingMode()) continue;
        // Dead followers are not in the count, but they still lose any earlier mark.
        bool mark = false;
        // By chance, until only just enough followers are left to fill the quota.
        if (!IsDead(unit)) mark = --followersLeft < marksLeft || (marksLeft > 0 && Random::Range(0, followers) < quota);
        if (mark) --marksLeft;
        unit->GetFollowingMode()->SetHoldFireOnOff(mark);
    }
}

Vec3 FollowedMode::GetPos() const {
    return _owner->GetPhy()->GetRootPos();
}
bool FollowedMode::HasSelectingRange() const {
    return _owner->GetUnitData()->hasFollowModeSelectingRange;
}
float FollowedMode::GetSelectingRange() const {
    return _owner->GetUnitData()->followModeSelectingRange;
}
float FollowedMode::GetMeetingRange() const {
    return _owner->GetUnitData()->followModeMeetingRange;
}
float FollowedMode::GetMaxAwayRange() const {
    return _owner->GetUnitData()->followModeMaxAwayRange;
}

void FollowedMode::Destroy() {
    TryActivate(false);
    if (_owner) std::exchange(_owner, nullptr)->SetFollowedMode(nullptr);
    ReturnToPool();
}

void FollowedModeMngr::MakeCtrl(Unit* unit) {
    if (unit) FollowedMode::Make(_pool)->SetUnit(unit);
}

}  // namespace Ostrevan::Ingame::Model
