// The facade takes the player's commands, and runs the clock and the pauses.

#include "battle/model/model_handler_impl.h"
#include "battle/model/model_mngrs.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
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

// A foe within a few metres of one of the army is in a fight with him, about to strike or be struck. Of these, the
// one of the army nearest the leader is taken, and the foe nearest him; and the foe nearest the leader, in his own
// fight or coming to it.
std::optional<View::ArmyFight> ModelHandlerImpl::FindMyArmyFight() {
    constexpr float kEngaged = 4;
    constexpr float kShared = 12;
    constexpr float kLeaderFoeReach = 7;  // one who comes at the leader, a little ahead of the fight
    const Unit* leader = _mngrs->unitMngr.GetMyLeader();
    if (!leader || _isDefenseMode) return std::nullopt;
    const Vec3 leaderPos = leader->GetPhy()->GetRootPos();
    // Called every frame, so it walks the teams in place rather than gather them.
    const auto forEach = [this](bool mine, const auto& visit) {
        for (const Team* team : GetTeams()) {
            if (!team) continue;
            for (const Unit* unit : team->GetUnits())
                if (unit && unit->IsMyTeam() == mine && InFightingShape(*unit)) visit(*unit);
        }
    };
    std::optional<View::ArmyFight> fight;
    float nearest = kShared;
    forEach(true, [&](const Unit& side) {
        const Vec3 sidePos = side.GetPhy()->GetRootPos();
        const float dist = LengthXZ(sidePos - leaderPos);
        if (&side == leader || dist >= nearest) return;
        float closest = kEngaged;
        forEach(false, [&](const Unit& foe) {
            const Vec3 foePos = foe.GetPhy()->GetRootPos();
            if (const float apart = LengthXZ(foePos - sidePos); apart <= closest) {
                closest = apart;
                fight = View::ArmyFight{true, sidePos, foePos, std::nullopt};
                nearest = dist;
            }
        });
    });
    float closest = kLeaderFoeReach;
    std::optional<Vec3> leaderFoe;
    forEach(false, [&](const Unit& foe) {
        const Vec3 foePos = foe.GetPhy()->GetRootPos();
        if (const float apart = LengthXZ(foePos - leaderPos); apart <= closest) {
            closest = apart;
            leaderFoe = foePos;
        }
    });
    if (!fight && !leaderFoe) return std::nullopt;
    if (!fight) fight.emplace();
    fight->leaderFoe = leaderFoe;
    return fight;
}

View::UnitView* ModelHandlerImpl::GetMyBossView() {
    const Unit* boss = _mngrs->unitMngr.GetMyBoss();
    return boss ? boss->GetView() : nullptr;
}

}  // namespace Ostrevan::Ingame::Model
