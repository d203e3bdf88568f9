#include "drive/bot/leader_bot.h"

#include <algorithm>
#include <numbers>

#include "battle/model/control/user_input_cache.h"
#include "battle/model/skills/cool.h"
#include "battle/model/skills/skill_ctrl.h"
#include "battle/model/targeting/targeting.h"
#include "battle/model/units/skill_summary.h"
#include "battle/model/units/sp.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/map_data.h"
#include "battle/setup/records/portal_data.h"
#include "battle/setup/records/trigger_data.h"
#include "battle/setup/records/unit_data.h"
#include "engine/scene/node.h"

namespace Ostrevan::Driving {

using namespace Ingame;
using namespace Ingame::Model;

namespace {

constexpr int kStepsPerPlan = 6;
constexpr float kThreatDist = 4;
constexpr float kBlockerDist = 1;
constexpr float kLandmarkReach = 1.5f;
constexpr float kArrivedDist = 0.6f;
// Ranges are not used to the last inch, since targets move and tiles are coarse.
constexpr float kRangeShare = 0.85f;
// A brute is a boss, or a monster with this share of the leader's HP.
constexpr float kBruteShare = 0.5f;
// What is safe from one: this far from it, from the line that it faces, and from the spot that it aimed at.
constexpr float kSafeBruteDist = 6;
constexpr float kSafeLineDist = 2.8f;
constexpr float kSafeSpotDist = 4;
constexpr float kDodgeStride = 1.5f;
constexpr int kDodgeDirections = 16;
constexpr float kSidestepStride = 0.3f;
constexpr float kStillDist = 0.005f;
constexpr float kPinnedSeconds = 0.5f;
constexpr float kSidestepSeconds = 0.3f;
constexpr float kPatienceSeconds = 6;
constexpr float kRetrySeconds = 15;
constexpr float kLeverRestSeconds = 45;

int Steps(float seconds) {
    return RoundToInt(seconds / IngameUpdater::PhyUpdateInterval);
}

bool IsLever(const Unit& unit) {
    return unit.IsFlagOn(UnitFlag::Inborn_Switch);
}

float AttackRange(const Unit& leader) {
    return leader.GetSkillSummary()->minNormalAtkDistEnd * kRangeShare;
}

float Gap(const Unit& a, const Unit& b) {
    return LengthXZ(a.GetPhy()->GetRootPos() - b.GetPhy()->GetRootPos());
}

}  // namespace

void LeaderBot::Play() {
    _orders.AttackEnd();
    Unit* leader = _model.GetMyTeam()->GetLeaderOrBoss();
    if (!leader || leader->IsFlagOn(UnitFlag::State_NonAlive)) return LetGo();
    if (_model.IsCardSummonTutorialOn()) _orders.Summon(_model.GetCardSummonTutorial());
    if (!_model.IsAiUpdateOn()) {
        _headwayStep = _model.GetStepCount();
        return LetGo();
    }

    PlayCards(*leader);
    if (_model.GetStepCount() >= _nextPlanStep) Plan(*leader);
    if (!Dodge(*leader)) Pursue(*leader);
}

void LeaderBot::LetGo() {
    _orders.AttackEnd();
    Steer(kZero3);
}

// The cards take turns, so that a cheap one does not starve the others of SP.
void LeaderBot::PlayCards(Unit& leader) {
    const auto* skills = static_cast<const SkillCtrl*>(leader.GetSkillCtrl());
    const auto canPay = [&](int index) { return leader.GetSp()->HasEnoughSp(skills->GetCard(index)->summonSp); };
    const auto isReady = [&](int index) { return skills->GetCard(index) && !skills->GetSummonCool(index)->IsOnCool(); };
    if (skills->IsNoSkillTime()) return;

    const Unit* wyvel = _model.GetMyTeam()->GetWyvel();
    const Unit* foe = leader.GetMarkedTarget();
    const int wyvelButton = UserInputCache::kWyvelSkillButton;
    if (wyvel && !wyvel->IsFlagOn(UnitFlag::State_NonAlive) && foe && Gap(leader, *foe) < kThreatDist &&
        isReady(wyvelButton) && canPay(wyvelButton) && !wyvel->GetSkillCtrl()->IsCannotWyvelSkillFxOn()) {
        _orders.Summon(wyvelButton);
    }

    const int cardCount = _model.GetMyTeam()->GetSummonCardCount() - 1;
    for (int tried = 0; tried < cardCount; ++tried) {
        const int card = 1 + (_nextCard - 1 + tried) % cardCount;
        if (!isReady(card)) continue;
        if (!canPay(card)) return;
        _orders.Summon(card);
        _nextCard = card + 1;
        return;
    }
}

void LeaderBot::Plan(Unit& leader) {
    _nextPlanStep = _model.GetStepCount() + kStepsPerPlan;
    std::erase_if(_setAside, [&](const Rest& rest) { return rest.untilStep <= _model.GetStepCount(); });
    _routes.Measure(leader, OpenPortals());
    _goal.reset();
    _brute.Clear();

    bool waveBaseStands = false;
    for (const Team* team : LastToFirst(_model.GetTeams())) {
        for (Unit* unit : LastToFirst(team->GetUnits())) {
            if (unit->IsFlagOn(UnitFlag::State_DieOrVegetable)) continue;
            waveBaseStands |= unit->IsFlagOn(UnitFlag::Inborn_WaveBase);
            const bool isFoe = team->GetAllianceId() != leader.GetAllianceId();
            if (isFoe) ConsiderBrute(leader, *unit);
            if (isFoe || IsLever(*unit)) ConsiderUnit(leader, *unit);
        }
    }
    _waveBaseSeen |= waveBaseStands;
    _waveBaseFallen = _waveBaseSeen && !waveBaseStands;
    ConsiderLandmarks(leader);
    WatchHeadway();
}

void LeaderBot::ConsiderUnit(Unit& leader, Unit& unit) {
    // There is no way back out of the boss room.
    if (leader.GetPhy()->DoesNeedKeepInBossRoom() && !unit.GetPhy()->IsInBossRoom()) return;
    Goal goal{.rank = Rank::Errand, .key = unit.GetId(), .pos = unit.GetPhy()->GetRootPos()};
    goal.unit.SetUnit(&unit);
    if (IsLever(unit)) return Consider(goal, unit.GetPhy()->GetDetectRange() * kRangeShare);
    if (!Targeting::CanTargeting(&leader, &unit, nullptr)) return;

    const float radius = unit.GetPhy()->GetBoundingRadius();
    const bool isFixed = unit.IsFlagOn(UnitFlag::Inborn_NoMove);
    if (Gap(leader, unit) - radius < (isFixed ? kBlockerDist : kThreatDist) &&
        Targeting::HasTargetingLOS(&leader, &unit)) {
        goal.rank = Rank::Threat;
    } else if (unit.IsBoss()) {
        goal.rank = _waveBaseFallen ? Rank::WayToBoss : Rank::Boss;
    }
    Consider(goal, radius + AttackRange(leader));
}

void LeaderBot::ConsiderLandmarks(Unit& leader) {
    const auto consider = [&](const void* key, const Vec3& pos, Rank rank) {
        if (leader.GetPhy()->DoesNeedKeepInBossRoom() && !_model.IsInBossRoom(leader.GetWorldMask(), pos, 0)) return;
        Consider({.rank = rank, .key = key, .pos = pos}, kLandmarkReach);
    };
    // The arena starts to fall away once the wave base is gone, so there is no more time for errands.
    const Setting::MapData* mapData = _model.GetMapData();
    if (const Node* bossRoom = mapData ? mapData->bossRoomCenterPos.get() : nullptr) {
        const bool hurry = _waveBaseFallen && !_model.GetMyTeam()->IsLeaderInBossRoom();
        consider(bossRoom, bossRoom->Position(), hurry ? Rank::WayToBoss : Rank::Landmark);
    }
    for (const auto* trigger : _stage.GetComponentsInChildren<Setting::TriggerData>()) {
        if (!trigger->hasTriggerArea && !trigger->hasTriggerPath) continue;
        consider(trigger, trigger->node()->TransformPoint(trigger->triggerArea.center), Rank::Landmark);
    }
}

void LeaderBot::Consider(Goal goal, float reach) {
    if (std::ranges::count(_setAside, goal.key, &Rest::key) > 0) return;
    const std::optional<RouteMap::Route> route = _routes.Find(goal.pos, reach);
    if (!route) return;
    goal.route = *route;
    if (!_goal || std::pair(goal.rank, route->cost) < std::pair(_goal->rank, _goal->route.cost)) _goal = goal;
}

// Told by their looks, as a player tells them.
std::vector<RouteMap::Portal> LeaderBot::OpenPortals() const {
    std::vector<RouteMap::Portal> open;
    for (const auto* portal : _stage.GetComponentsInChildren<Setting::PortalData>()) {
        if (!portal->destination || (portal->onRoot && !portal->onRoot->IsActive())) continue;
        open.push_back({portal->node()->Position(), portal->entryRadius, portal->destination->Position()});
    }
    return open;
}

void LeaderBot::WatchHeadway() {
    if (!_goal) return;
    const Unit* unit = _goal->unit.GetUnit();
    const float hp = unit ? unit->GetStat()->GetHp() : 0;
    if (_goal->key != _watchedKey || _goal->route.cost < _leastCost - kArrivedDist || hp < _leastHp) {
        _watchedKey = _goal->key;
        _leastCost = _goal->route.cost;
        _headwayStep = _model.GetStepCount();
    } else if (_model.GetStepCount() - _headwayStep > Steps(kPatienceSeconds)) {
        SetAside(_goal->key, kRetrySeconds);
    }
    _leastHp = hp;
}

void LeaderBot::SetAside(const void* key, float seconds) {
    _setAside.push_back({key, _model.GetStepCount() + Steps(seconds)});
    _goal.reset();
    _watchedKey = nullptr;
    _nextPlanStep = 0;
}

bool LeaderBot::IsAtGoal(Unit& leader) const {
    Unit* unit = _goal->unit.GetUnit();
    if (!unit) return LengthXZ(_goal->pos - leader.GetPhy()->GetRootPos()) < kArrivedDist;
    if (IsLever(*unit)) return Gap(leader, *unit) < unit->GetPhy()->GetDetectRange() * kRangeShare;
    return Targeting::IsUnitInRange(unit, &leader, AttackRange(leader), nullptr) &&
           Targeting::HasTargetingLOS(&leader, unit);
}

void LeaderBot::ConsiderBrute(Unit& leader, Unit& unit) {
    const bool isDanger = unit.IsBoss() ? _model.GetMyTeam()->IsLeaderInBossRoom()
                                        : unit.GetTarget() == &leader && !unit.IsFlagOn(UnitFlag::Inborn_NoMove) &&
                                              unit.GetStat()->GetMaxHp() > leader.GetStat()->GetMaxHp() * kBruteShare;
    const Unit* nearest = _brute.GetUnit();
    if (isDanger && (!nearest || Gap(leader, unit) < Gap(leader, *nearest))) _brute.SetUnit(&unit);
}

bool LeaderBot::Dodge(Unit& leader) {
    const Unit* brute = _brute.GetUnit();
    const UnitPhy& phy = *leader.GetPhy();
    const Vec3& pos = phy.GetRootPos();
    if (!brute || brute->IsFlagOn(UnitFlag::State_NonAlive) || !brute->GetSkillCtrl()->IsOnSkill()) {
        _stoodAt = pos;
        return false;
    }

    const auto safetyAt = [&](const Vec3& at) {
        const Vec3 away = FlatXZ(at - brute->GetPhy()->GetRootPos());
        const Vec3& facing = brute->GetPhy()->GetRootForwardXZNorm();
        const float offLine = Length(away - facing * std::max(0.0f, glm::dot(away, facing)));
        return std::min(Length(away), kSafeBruteDist) + std::min(offLine, kSafeLineDist) +
               std::min(LengthXZ(at - _stoodAt), kSafeSpotDist) / 2;
    };
    // A trapdoor gives way under whoever lingers on it: no spot on one is safe, the spot where the leader stands
    // included, however far it is from the brute.
    const float bodyRadius = phy.GetBodyRadius();
    Vec3 best = kZero3;
    float bestSafety = TrapAt(pos, bodyRadius) ? -1 : safetyAt(pos) + kArrivedDist / 2;
    for (int i = 0; i < kDodgeDirections; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / kDodgeDirections;
        const Vec3 dir(std::cos(angle), 0, std::sin(angle));
        const Vec3 at = pos + dir * kDodgeStride;
        if (safetyAt(at) <= bestSafety || TrapAt(at, bodyRadius) ||
            (brute->IsBoss() && !_model.IsInBossRoom(leader.GetWorldMask(), at, 0)) ||
            !_model.HasStraightMoveLine(leader.GetWorldMask(), /*overAir=*/false, pos, at, phy.GetBodyRadius(), nullptr,
                                        nullptr))
            continue;
        best = dir;
        bestSafety = safetyAt(at);
    }
    Steer(best);
    _headwayStep = _model.GetStepCount();
    return true;
}

void LeaderBot::Pursue(Unit& leader) {
    if (!_goal) return Steer(kZero3);
    const Unit* unit = _goal->unit.GetUnit();
    const Vec3& pos = leader.GetPhy()->GetRootPos();
    if (!IsAtGoal(leader)) {
        const Vec3 waypoint =
            _routes.NextWaypoint(leader, _goal->route).value_or(unit ? unit->GetPhy()->GetRootPos() : _goal->pos);
        const Vec3 wanted = Normalized(FlatXZ(waypoint - pos));
        // A leader who has not stirred for a while though steered is pinned: he steps aside for a few steps.
        _stillSteps = _moving && LengthXZ(pos - _lastPos) < kStillDist ? _stillSteps + 1 : 0;
        _lastPos = pos;
        if (_stillSteps >= Steps(kPinnedSeconds)) {
            _sidestep = ClearWay(leader, wanted);
            _sidestepUntil = _model.GetStepCount() + Steps(kSidestepSeconds);
            _stillSteps = 0;
        }
        return Steer(_model.GetStepCount() < _sidestepUntil ? _sidestep : wanted);
    }

    // A trapdoor gives way under whoever lingers on it: a leader who has come to fight on a trap steps off it first.
    if (const Unit* trap = TrapAt(pos, leader.GetPhy()->GetBodyRadius())) {
        const Vec3 away = FlatXZ(pos - trap->GetPhy()->GetRootPos());
        return Steer(ClearWay(leader, away == kZero3 ? Vec3(1, 0, 0) : Normalized(away)));
    }
    // A leader who stands still attacks by itself.
    Steer(kZero3);
    if (!unit) {
        SetAside(_goal->key, kRetrySeconds);
    } else if (IsLever(*unit) && !leader.GetSkillCtrl()->IsOnSkill()) {
        _orders.Attack();
        SetAside(_goal->key, unit->GetUnitData()->switchData.hasOnOff ? kLeverRestSeconds : kPatienceSeconds);
    }
}

// An enemy trap under a body of this radius standing at `pos`; a barricade is none.
const Unit* LeaderBot::TrapAt(const Vec3& pos, float bodyRadius) const {
    for (const Team* team : _model.GetTeams()) {
        if (!team || !team->IsMonster()) continue;
        for (const Unit* unit : team->GetUnits()) {
            if (!unit || !unit->IsTrap() || unit->GetBarricade() || unit->IsFlagOn(UnitFlag::State_NonAlive)) continue;
            const UnitPhy& phy = *unit->GetPhy();
            if (LengthXZ(phy.GetRootPos() - pos) < phy.GetBoundingRadius() + bodyRadius) return unit;
        }
    }
    return nullptr;
}

// A body is stopped by the square of tiles that it covers, so one that stands beside a wall's corner cannot walk past
// it, though the tile that it heads for is open: it first steps aside, the way that is clear and nearest the wanted.
Vec3 LeaderBot::ClearWay(Unit& leader, const Vec3& wanted) const {
    UnitPhy& phy = *leader.GetPhy();
    const Vec3& pos = phy.GetRootPos();
    // Clear when a short stride that way goes at least half its length before it meets a wall.
    const auto isClear = [&](const Vec3& dir) {
        Vec3 stride = dir * kSidestepStride;
        _model.DoesMoveHitWall(leader.GetWorldMask(), /*overAir=*/false, pos, phy.GetBodyRadius(),
                               phy.DoesNeedKeepInBossRoom(), /*ignoreStartTiles=*/false, stride);
        return LengthXZ(stride) >= kSidestepStride / 2;
    };
    if (isClear(wanted)) return wanted;
    Vec3 best = wanted;
    float bestAlong = 0;
    for (int i = 0; i < kDodgeDirections; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / kDodgeDirections;
        const Vec3 dir(std::cos(angle), 0, std::sin(angle));
        const float along = glm::dot(dir, wanted);
        if (along > bestAlong && isClear(dir)) {
            best = dir;
            bestAlong = along;
        }
    }
    return best;
}

void LeaderBot::Steer(const Vec3& dir) {
    const bool move = dir != kZero3;
    if (move && !_moving) _orders.MoveStart();
    if (move) _orders.Move(dir);
    if (!move && _moving) _orders.MoveEnd();
    _moving = move;
}

}  // namespace Ostrevan::Driving
