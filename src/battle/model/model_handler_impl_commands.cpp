// The facade takes the player's commands, and runs the clock and the pauses.

#include <algorithm>

#include "battle/model/model_handler_impl.h"
#include "battle/model/model_mngrs.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"
#include "battle/view/view_handler_impl.h"

namespace Ostrevan::Ingame::Model {

void ModelHandlerImpl::SetUpdateOnOff(bool onOff) {
    _updateOn = onOff;
}

void ModelHandlerImpl::Restart() {
    ResetHandler();
}

void ModelHandlerImpl::Pause(Node* pauser) {
    // The other runners of a race do not wait.
    if (!_mngrs->sprinterMngr) _mngrs->timeScaleMngr.Pause(pauser);
}

void ModelHandlerImpl::Resume(Node* pauser) {
    _mngrs->timeScaleMngr.Resume(pauser);
}

void ModelHandlerImpl::SetTimeScale(float scale) {
    _mngrs->timeScaleMngr.SetTimeScale(scale);
}

void ModelHandlerImpl::StartClock() {
    _mngrs->playTime.StartTimer();
}

void ModelHandlerImpl::PauseClock() {
    _mngrs->playTime.PauseTimer();
}

void ModelHandlerImpl::ResumeClock() {
    _mngrs->playTime.ResumeTimer();
}

float ModelHandlerImpl::GetPlayTime() {
    return _mngrs->playTime.GetPlayTime();
}

bool ModelHandlerImpl::IsTimeOver() const {
    return _mngrs->playTime.IsTimeOver();
}

void ModelHandlerImpl::PausePlayTimeByBossDeath() {
    _attempt.pausePlayTimeByBossDeath = true;
}

bool ModelHandlerImpl::IsAiUpdateOn() {
    return _attempt.ai.IsOn() && !_result.defeatOn && !_attempt.onExplore;
}

void ModelHandlerImpl::SetAiUpdateOnOff(bool onOff) {
    _attempt.ai.SetOnOff(onOff);
}

void ModelHandlerImpl::PauseAiUpdate(float duration) {
    _attempt.ai.Pause(duration);
}

void ModelHandlerImpl::PauseAiUpdateForCam(float duration) {
    _attempt.ai.PauseForCam(duration);
}

void ModelHandlerImpl::SetCardSummonTutorial(int index) {
    _attempt.cardSummonTutorial = index;
    SetAiUpdateOnOff(false);
}

void ModelHandlerImpl::ClearCardSummonTutorial() {
    _attempt.cardSummonTutorial = kNoCardSummonTutorial;
    SetAiUpdateOnOff(true);
}

bool ModelHandlerImpl::IsCardSummonTutorialOn() const {
    return _attempt.cardSummonTutorial >= 0;
}

int ModelHandlerImpl::GetCardSummonTutorial() const {
    return _attempt.cardSummonTutorial;
}

void ModelHandlerImpl::UserMove(const Vec3& moveDir) {
    if (_isDefenseMode) {
        _viewHandler->MoveCam(moveDir);
    } else {
        _mngrs->userInputCache.Move(moveDir);
    }
}

void ModelHandlerImpl::UserMoveStart() {
    if (!_isDefenseMode) _mngrs->userInputCache.MoveStart();
}

void ModelHandlerImpl::UserMoveEnd() {
    if (!_isDefenseMode) _mngrs->userInputCache.ClearUserMove();
}

void ModelHandlerImpl::UserAttack() {
    _mngrs->userInputCache.Attack();
}

void ModelHandlerImpl::UserAttackEnd() {
    _mngrs->userInputCache.ClearAttack();
}

void ModelHandlerImpl::UserSummon(int index) {
    _mngrs->userInputCache.Summon(index);
}

void ModelHandlerImpl::UserFollow(bool onOff) {
    _mngrs->userInputCache.Follow(onOff);
}

UserInputCache* ModelHandlerImpl::GetUserInputCache() {
    return &_mngrs->userInputCache;
}

bool ModelHandlerImpl::IsPressingAttackButton() const {
    return _mngrs->userInputCache.HasAttack();
}

bool ModelHandlerImpl::CanShowIngameSetting() {
    return !_result.withdrew && !(_mngrs->sprinterMngr && _mngrs->sprinterMngr->IsPlayerEnd());
}

bool ModelHandlerImpl::HasMyBoss() {
    return _mngrs->unitMngr.GetMyBoss() != nullptr;
}

void ModelHandlerImpl::CollectSwitchSpots(bool goldBoxes, std::vector<Vec3>& spots) {
    _mngrs->switchMngr.CollectSpots(goldBoxes, spots);
}

bool ModelHandlerImpl::IsDefenseMode() {
    return _isDefenseMode;
}

bool ModelHandlerImpl::IsInMyWorld(int worldMask) {
    return (worldMask & _mngrs->unitMngr.GetMyWorldMask()) != 0;
}

View::UnitView* ModelHandlerImpl::GetMyLeaderView() {
    const Unit* leader = _mngrs->unitMngr.GetMyLeader();
    return leader ? leader->GetView() : nullptr;
}

namespace {

// Who stands in a fight: a figure of either side that lives, not a chest, a switch or a trap.
bool InFightingShape(const Unit& unit) {
    constexpr uint64_t kProps = UnitFlag::Inborn_MapObject | UnitFlag::Inborn_Obstacle | UnitFlag::Inborn_Switch;
    return !unit.IsFlagOn(kProps) && !unit.IsFlagOn(UnitFlag::State_Die) && unit.GetStat()->GetHp() > 0;
}

}  // namespace

ModelHandlerImpl::FoundFor ModelHandlerImpl::AskedNow() {
    const Unit* leader = _mngrs->unitMngr.GetMyLeader();
    size_t units = 0;
    for (const Team* team : GetTeams()) units += team ? team->GetUnits().size() : 0;
    return {_attempt.stepCount, leader, leader ? leader->GetPhy()->GetRootPos() : kZero3, units};
}

std::optional<View::ArmyFight> ModelHandlerImpl::FindMyArmyFight() {
    const FoundFor now = AskedNow();
    if (_armyFightFound.key != now) _armyFightFound = {now, SearchMyArmyFight()};
    return _armyFightFound.fight;
}

// A foe within a few metres of one of the army is in a fight with him, about to strike or be struck. Of these, the
// one of the army nearest the leader is taken, and the foe nearest him; and the foe nearest the leader, in his own
// fight or coming to it.
std::optional<View::ArmyFight> ModelHandlerImpl::SearchMyArmyFight() {
    constexpr float kEngaged = 4;
    constexpr float kShared = 12;
    constexpr float kLeaderFoeReach = 7;  // one who comes at the leader, a little ahead of the fight
    // Only a foe this near the leader can be engaged with one of the army near enough to him; the margin covers the
    // rounding of the distances.
    constexpr float kFoeReach = kShared + kEngaged + 1;
    const Unit* leader = _mngrs->unitMngr.GetMyLeader();
    if (!leader || _isDefenseMode) return std::nullopt;
    const Vec3 leaderPos = leader->GetPhy()->GetRootPos();
    // Called every frame, so it walks the teams once, in place. A unit's shape costs more to read than his distance
    // from the leader, so it is read only for those near enough. The foes are kept in their order, to be tested
    // against each of the army.
    std::vector<Vec3>& nearFoes = _nearFoes;
    std::vector<NearSide>& sides = _nearSides;
    nearFoes.clear();
    sides.clear();
    float closest = kLeaderFoeReach;
    std::optional<Vec3> leaderFoe;
    for (const Team* team : GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits()) {
            if (!unit) continue;
            const bool mine = unit->IsMyTeam();
            if (mine && unit == leader) continue;
            const Vec3 pos = unit->GetPhy()->GetRootPos();
            const float dist = LengthXZ(pos - leaderPos);
            if (!(dist < (mine ? kShared : kFoeReach)) || !InFightingShape(*unit)) continue;
            if (mine) {
                sides.push_back({dist, static_cast<int>(sides.size()), pos});
                continue;
            }
            nearFoes.push_back(pos);
            if (dist <= closest) {
                closest = dist;
                leaderFoe = pos;
            }
        }
    }
    // The one of the army taken is the nearest the leader of those who are engaged, the first listed of equals: so
    // they are tried from the nearest on, and the first who is engaged ends the search.
    const auto farther = [](const NearSide& a, const NearSide& b) {
        return a.dist != b.dist ? a.dist > b.dist : a.order > b.order;
    };
    std::ranges::make_heap(sides, farther);
    std::optional<View::ArmyFight> fight;
    for (auto end = sides.end(); !fight && end != sides.begin(); --end) {
        std::ranges::pop_heap(sides.begin(), end, farther);
        const Vec3& sidePos = end[-1].pos;
        // The foe nearest him, the last listed of equals.
        float engaged = kEngaged;
        for (const Vec3& foePos : nearFoes) {
            if (const float apart = LengthXZ(foePos - sidePos); apart <= engaged) {
                engaged = apart;
                fight = View::ArmyFight{true, sidePos, foePos, std::nullopt};
            }
        }
    }
    if (!fight && !leaderFoe) return std::nullopt;
    if (!fight) fight.emplace();
    fight->leaderFoe = leaderFoe;
    return fight;
}

void ModelHandlerImpl::FindWatched(View::Watched& watched) {
    const FoundFor now = AskedNow();
    if (_watchedFound.key != now) {
        _watchedFound.key = now;
        SearchWatched(_watchedFound.watched);
    }
    watched = _watchedFound.watched;
}

void ModelHandlerImpl::SearchWatched(View::Watched& watched) {
    // A foe nearer than this is one that the player watches come. The camera turns for him in time, before he is near
    // enough to matter.
    constexpr float kFoeReach = 32;
    constexpr float kArmyReach = 12;
    constexpr float kGoldBoxReach = 12;
    watched.foes.clear();
    watched.army.clear();
    watched.goldBox.reset();
    const Unit* leader = _mngrs->unitMngr.GetMyLeader();
    if (!leader || _isDefenseMode) return;
    const Vec3 leaderPos = leader->GetPhy()->GetRootPos();
    float boxDist = kGoldBoxReach;
    for (const Team* team : GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits()) {
            if (!unit || unit == leader) continue;
            const Vec3 pos = unit->GetPhy()->GetRootPos();
            const float dist = LengthXZ(pos - leaderPos);
            if (dist >= kFoeReach) continue;
            if (unit->GetUnitData()->IsGoldBox()) {
                if (dist < boxDist && !unit->IsFlagOn(UnitFlag::State_Die) && unit->GetStat()->GetHp() > 0) {
                    boxDist = dist;
                    watched.goldBox = pos;
                }
                continue;
            }
            if (!InFightingShape(*unit)) continue;
            if (!unit->IsMyTeam()) {
                watched.foes.push_back(pos);
            } else if (dist < kArmyReach) {
                watched.army.push_back(pos);
            }
        }
    }
}

View::UnitView* ModelHandlerImpl::GetMyBossView() {
    const Unit* boss = _mngrs->unitMngr.GetMyBoss();
    return boss ? boss->GetView() : nullptr;
}

}  // namespace Ostrevan::Ingame::Model
