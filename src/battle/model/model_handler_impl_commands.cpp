// The facade takes the player's commands, and runs the clock and the pauses.

#include <algorithm>
#include <bit>
#include <cstdint>

#include "battle/model/model_handler_impl.h"
#include "battle/model/model_mngrs.h"
#include "battle/model/units/skill_summary.h"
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

float ModelHandlerImpl::GetBossRoomTime() {
    return _mngrs->playTime.GetBossRoomTime();
}

float ModelHandlerImpl::GetReservedTime() {
    return _mngrs->playTime.GetReservedTime();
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

void ModelHandlerImpl::CollectPressSpots(std::vector<Vec3>& spots) {
    _mngrs->switchMngr.CollectPressSpots(spots);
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
constexpr uint64_t kProps = UnitFlag::Inborn_MapObject | UnitFlag::Inborn_Obstacle | UnitFlag::Inborn_Switch;

bool InFightingShape(const Unit& unit) {
    return !unit.IsFlagOn(kProps) && !unit.IsFlagOn(UnitFlag::State_Die) && unit.GetStat()->GetHp() > 0;
}

// Leaves room for every unit on the map, so that the lists of those about the leader stop growing once the battle's
// units are there: a battle that summons more makes room in steps of at least half again.
template <class T>
void MakeRoomFor(std::vector<T>& list, size_t units) {
    if (list.capacity() < units) list.reserve(std::max(units, list.capacity() + list.capacity() / 2));
}

// A turret in the wall stands as an obstacle, but it shoots and is struck down: one of the army who fights it is in a
// fight the player watches, as with any foe. A barricade, a gate or a trap is no foe that he fights.
bool FightsBack(const Unit& unit, const UnitFlag& flags) {
    constexpr uint64_t kNoFighter =
        UnitFlag::Inborn_MapObject | UnitFlag::Inborn_Switch | UnitFlag::Inborn_AvoidTargeter;
    return flags.IsOn(UnitFlag::Inborn_Obstacle) && !flags.IsOn(kNoFighter) && unit.GetUnitData()->atk > 0;
}

// One of the army who shoots at the foe he has taken on from further off than a fight counts, as an archer does, is
// listed: he stands apart from the knights, and may be the one of the fight at the screen's side. The margin covers
// the rounding of the distances. A boss is broad and is shot at from as far as the shot reaches his edge: the archers
// who stand back from the knights about him are of his fight too.
void AddShooter(const Unit& side, const Vec3& sidePos, int leaderAlliance, std::vector<Vec3>& shooters) {
    constexpr float kEngaged = 4 + 1;
    constexpr float kShotReach = 8;   // an archer's shot, and a margin
    constexpr float kShotMargin = 1;  // past the shot and the boss's girth
    const SkillSummary* skills = side.GetSkillSummary();
    const Unit* foe = side.GetTarget();
    if (!skills || skills->minNormalAtkDistEnd <= kEngaged || !foe || foe->IsMyTeam() ||
        foe->GetAllianceId() == leaderAlliance || foe->GetUnitData()->IsGoldBox())
        return;
    if (foe->IsFlagOn(UnitFlag::State_Die) || foe->GetStat()->GetHp() <= 0) return;
    if (foe->IsFlagOn(kProps) && !FightsBack(*foe, foe->GetFlag())) return;
    const Vec3 foePos = foe->GetPhy()->GetRootPos();
    const float apart = LengthXZ(foePos - sidePos);
    const float reach =
        foe->IsBoss() ? skills->minNormalAtkDistEnd + foe->GetUnitData()->bodyRadius + kShotMargin : kShotReach;
    if (apart <= kEngaged || apart > reach) return;
    shooters.push_back(sidePos);
}

}  // namespace

ModelHandlerImpl::FoundFor ModelHandlerImpl::AskedNow() {
    const Unit* leader = _mngrs->unitMngr.GetMyLeader();
    size_t units = 0;
    for (const Team* team : GetTeams()) units += team ? team->GetUnits().size() : 0;
    return {_attempt.stepCount, leader, leader ? leader->GetPhy()->GetRootPos() : kZero3, units};
}

std::optional<View::ArmyFight> ModelHandlerImpl::FindMyArmyFight() {
    FindNearLeader();
    return _nearLeader.fight;
}

void ModelHandlerImpl::FindWatched(View::Watched& watched) {
    FindNearLeader();
    // The copy takes room once for as many as the search has room for, not again at each new most.
    const View::Watched& found = _nearLeader.watched;
    watched.foes.reserve(found.foes.capacity());
    watched.army.reserve(found.army.capacity());
    watched.farBoxes.reserve(found.farBoxes.capacity());
    watched.farFoes.reserve(found.farFoes.capacity());
    watched.armyFights.reserve(found.armyFights.capacity());
    watched.nearingFights.reserve(found.nearingFights.capacity());
    watched.shooters.reserve(found.shooters.capacity());
    watched.figures.reserve(found.figures.capacity());
    watched.trailingFights.reserve(found.trailingFights.capacity());
    watched.armyComing.reserve(found.armyComing.capacity());
    watched = found;
}

void ModelHandlerImpl::FindNearLeader() {
    const FoundFor now = AskedNow();
    if (_nearLeader.key == now) return;
    _nearLeader.key = now;
    SearchNearLeader();
}

// Both are asked for every frame, and both look at the units about the leader: the teams are walked once for them, in
// place.
void ModelHandlerImpl::SearchNearLeader() {
    // A foe nearer than this is one that the player watches come. The camera turns for him in time, before he is near
    // enough to matter.
    constexpr float kWatchedFoeReach = 32;
    constexpr float kArmyReach = 12;
    constexpr float kArmyComingReach = 15;  // the army walking up behind him, a moment before it is about him
    constexpr float kGoldBoxReach = 12;
    constexpr float kFarBoxReach = 64;  // as far up the way as the camera draws
    // A foe within a few metres of one of the army is in a fight with him.
    constexpr float kEngaged = 4;
    constexpr float kShared = 12;
    // One of the army a little further off is in the fight too where the foe whom he fights stands near enough the
    // leader to share his screen: the player sees that foe struck, and the fight would otherwise be dropped as the
    // leader walks on while the foe still stands beside him.
    constexpr float kFightSideReach = kShared + kEngaged;
    // Only a foe this near the leader can be engaged with one of the army near enough to him, as each of the army's
    // fights is watched; the margin covers the rounding of the distances.
    constexpr float kFightFoeReach = kFightSideReach + kEngaged + 1;
    constexpr float kLeaderFoeReach = 7;  // one who comes at the leader, a little ahead of the fight
    // A boss is broad, and the army strikes him from further off; he strides and leaps into the fight from further
    // off still, and is watched from then on, so that the camera is there as he comes in. The one of the army who
    // fights him may stand a little further from the leader than the army's own fight does.
    constexpr float kBossEngaged = 10;
    constexpr float kBossSideReach = 16;
    // One of the army further off may still hold the boss in a fight of his own, as an archer who stands back below
    // the rim that the leader is caught on: that fight is watched too, apart, so the camera can show it.
    constexpr float kFarBossSideReach = 24;
    // The army that the leader walks away from still fights in his sight further back, as at the door of a room whose
    // far end he has run on to: its fights that far off are watched apart.
    constexpr float kTrailSideReach = 22;
    constexpr float kTrailFoeReach = kTrailSideReach + kEngaged + 1;
    View::Watched& watched = _nearLeader.watched;
    watched.foes.clear();
    watched.army.clear();
    watched.goldBox.reset();
    watched.farBoxes.clear();
    watched.farFoes.clear();
    watched.posts.clear();
    watched.waveFoes.clear();
    watched.waveGates.clear();
    watched.fieldBoxes.clear();
    watched.castle.reset();
    watched.bossFight.reset();
    watched.farBossFight.reset();
    watched.armyFights.clear();
    watched.nearingFights.clear();
    watched.shooters.clear();
    watched.figures.clear();
    watched.trailingFights.clear();
    watched.armyComing.clear();
    _nearLeader.fight.reset();
    const Unit* leader = _mngrs->unitMngr.GetMyLeader();
    if (!leader) return;
    if (_isDefenseMode) return SearchDefenders(*leader);
    const Vec3 leaderPos = leader->GetPhy()->GetRootPos();
    const int leaderAlliance = leader->GetAllianceId();
    // The foes near the fight are kept in their order, to be tested against each of the army.
    std::vector<Vec3>& nearFoes = _nearFoes;
    std::vector<NearSide>& sides = _nearSides;
    std::vector<Vec3>& bossSides = _bossSides;
    nearFoes.clear();
    sides.clear();
    bossSides.clear();
    std::vector<Vec3>& trailSides = _trailSides;
    std::vector<Vec3>& trailFoes = _trailFoes;
    trailSides.clear();
    trailFoes.clear();
    const size_t units = _nearLeader.key.units;
    MakeRoomFor(nearFoes, units);
    MakeRoomFor(sides, units);
    MakeRoomFor(bossSides, units);
    MakeRoomFor(trailSides, units);
    MakeRoomFor(trailFoes, units);
    MakeRoomFor(watched.trailingFights, units);
    std::optional<Vec3> boss;
    MakeRoomFor(watched.foes, units);
    MakeRoomFor(watched.army, units);
    MakeRoomFor(watched.farBoxes, units);
    MakeRoomFor(watched.farFoes, units);
    MakeRoomFor(watched.armyFights, units);
    MakeRoomFor(watched.nearingFights, units);
    MakeRoomFor(watched.shooters, units);
    MakeRoomFor(watched.figures, units);
    MakeRoomFor(watched.armyComing, units);
    float closest = kLeaderFoeReach;
    std::optional<Vec3> leaderFoe;
    float boxDist = kGoldBoxReach;
    for (const Team* team : GetTeams()) {
        if (!team) continue;
        // Nobody farther than the farthest reach counts, and the team's spots and grid tell who is without a visit
        // to each unit: the slots near the leader are walked from the first on, as the list is.
        const std::vector<Unit*>& units = team->GetUnits();
        const std::vector<Team::Spot>& spots = team->GetSpots();
        const std::vector<Team::SpotRefs>& spotRefs = team->GetSpotRefs();
        const SpotGrid::Walk walk = team->SlotsNear(leaderPos, kFarBoxReach, -1);
        for (int word = 0; word < walk.WordCount(); ++word) {
            for (uint64_t bits = walk.Word(word); bits; bits &= bits - 1) {
                const int slot = word * 64 + std::countr_zero(bits);
                const Unit* unit = units[slot];
                if (!unit || unit == leader) continue;
                // The spot tells all but the health, which is read only of those near enough to count.
                const Team::Spot& spot = spots[slot];
                const Vec3 pos(spot.x, spotRefs[slot].rootY, spot.z);
                const float dist = LengthXZ(pos - leaderPos);
                if (dist >= kFarBoxReach) continue;
                const auto lives = [&] {
                    return !spot.flags.IsOn(UnitFlag::State_Die) && unit->GetStat()->GetHp() > 0;
                };
                const bool isGoldBox = spotRefs[slot].goldBox;
                if (dist < kFarBoxReach && isGoldBox && lives()) watched.farBoxes.push_back(pos);
                const bool mine = spot.flags.IsOn(UnitFlag::Inborn_MyTeam);
                // The leader's allies of other teams fight beside him: neither his army nor a foe.
                const bool foe = !mine && team->GetAllianceId() != leaderAlliance;
                // A flyer's body hangs in the air, from a little under half its height over its feet: it is watched
                // raised by three eighths of its height, so that where the camera judges one on the ground, a little
                // over his feet, it judges the flyer's body.
                const auto raised = [&] {
                    const bool flies = spot.flags.IsOn(UnitFlag::Inborn_AirUnit);
                    return flies ? pos + Vec3(0, unit->GetUnitData()->bodyHeight * 0.375f, 0) : pos;
                };
                if (!isGoldBox && !spot.flags.IsOn(kProps) && lives()) {
                    watched.figures.push_back(pos);
                    if (foe) watched.farFoes.push_back(raised());
                }
                // Farther than any of the others reaches.
                if (dist >= kWatchedFoeReach) continue;
                const bool inFight = dist < (mine ? kFightSideReach : kFightFoeReach);
                if (!inFight && isGoldBox) continue;
                const bool shaped = !spot.flags.IsOn(kProps) && lives();
                if (!isGoldBox && dist < kTrailFoeReach && (shaped || FightsBack(*unit, spot.flags)) && lives()) {
                    if (mine && shaped && !inFight && dist < kTrailSideReach) {
                        trailSides.push_back(pos);
                        AddShooter(*unit, pos, leaderAlliance, watched.trailingFights);
                    } else if (foe) {
                        trailFoes.push_back(pos);
                    }
                }
                if (inFight && foe && !shaped && FightsBack(*unit, spot.flags) && lives()) nearFoes.push_back(pos);
                if (inFight && shaped) {
                    if (mine) {
                        sides.push_back({dist, static_cast<int>(sides.size()), pos});
                        AddShooter(*unit, pos, leaderAlliance, watched.shooters);
                    } else if (foe) {
                        nearFoes.push_back(pos);
                        if (dist <= closest) {
                            closest = dist;
                            leaderFoe = pos;
                        }
                    }
                }
                if (isGoldBox) {
                    if (dist < boxDist && lives()) {
                        boxDist = dist;
                        watched.goldBox = pos;
                    }
                    continue;
                }
                if (!shaped) continue;
                if (mine && dist < kFarBossSideReach) bossSides.push_back(pos);
                if (foe && spot.flags.IsOn(UnitFlag::Inborn_Boss) && !boss) boss = pos;
                if (foe) {
                    watched.foes.push_back(raised());
                } else if (mine && dist < kArmyReach) {
                    watched.army.push_back(pos);
                } else if (mine && dist < kArmyComingReach) {
                    watched.armyComing.push_back(pos);
                }
            }
        }
    }
    // Each of the army engaged, and every foe engaged with him: the camera keeps every fight about the leader in
    // sight, and one a little way back would otherwise stand behind the cards while it frames the nearest.
    // The margin covers the rounding of the distances, and the step by which the places lag the figures. A foe a
    // little further off, in his last strides at one of the army, is one of a fight about to begin, listed apart.
    constexpr float kFightsEngaged = kEngaged + 1;
    constexpr float kFightsNearing = kEngaged + 2;
    for (const NearSide& side : sides) {
        bool engaged = false;
        for (const Vec3& foePos : nearFoes) {
            const Vec3 offset = foePos - side.pos;
            if (std::abs(offset.x) > kFightsNearing || std::abs(offset.z) > kFightsNearing) continue;
            const float apart = LengthXZ(offset);
            if (apart > kFightsNearing) continue;
            if (apart > kFightsEngaged) {
                watched.nearingFights.push_back(side.pos);
                watched.nearingFights.push_back(foePos);
                continue;
            }
            if (!engaged) watched.armyFights.push_back(side.pos);
            engaged = true;
            watched.armyFights.push_back(foePos);
        }
    }
    for (const Vec3& sidePos : trailSides) {
        bool engaged = false;
        for (const Vec3& foePos : trailFoes) {
            if (LengthXZ(foePos - sidePos) > kFightsEngaged) continue;
            if (!engaged) watched.trailingFights.push_back(sidePos);
            engaged = true;
            watched.trailingFights.push_back(foePos);
        }
    }
    // The one of the army taken is the nearest the leader of those who are engaged, the first listed of equals: so
    // they are tried from the nearest on, and the first who is engaged ends the search.
    const auto farther = [](const NearSide& a, const NearSide& b) {
        return a.dist != b.dist ? a.dist > b.dist : a.order > b.order;
    };
    std::ranges::make_heap(sides, farther);
    std::optional<View::ArmyFight>& fight = _nearLeader.fight;
    for (auto end = sides.end(); !fight && end != sides.begin(); --end) {
        std::ranges::pop_heap(sides.begin(), end, farther);
        const Vec3& sidePos = end[-1].pos;
        const bool sideNear = end[-1].dist < kShared;
        // The foe nearest him, the last listed of equals.
        float engaged = kEngaged;
        for (const Vec3& foePos : nearFoes) {
            // One farther along either axis is farther off, as the distance is rounded too.
            const Vec3 offset = foePos - sidePos;
            if (std::abs(offset.x) > engaged || std::abs(offset.z) > engaged) continue;
            if (!sideNear && LengthXZ(foePos - leaderPos) >= kShared) continue;
            if (const float apart = LengthXZ(offset); apart <= engaged) {
                engaged = apart;
                fight = View::ArmyFight{true, sidePos, foePos, std::nullopt};
            }
        }
    }
    if (boss) {
        // The one of the army nearest him, the first listed of equals.
        float engaged = kBossEngaged, farEngaged = kBossEngaged;
        bool bossHeld = false;
        for (const Vec3& sidePos : bossSides) {
            const float apart = LengthXZ(sidePos - *boss);
            // Each who holds him, as an archer standing back while the knights are nearer him, is in the fight too; the
            // margin covers the rounding of the distances.
            if (apart < kBossEngaged + 1) {
                if (!bossHeld) watched.armyFights.push_back(*boss);
                bossHeld = true;
                watched.armyFights.push_back(sidePos);
            }
            if (LengthXZ(sidePos - leaderPos) >= kBossSideReach) {
                if (apart < farEngaged) {
                    farEngaged = apart;
                    watched.farBossFight = View::Watched::BossFight{*boss, sidePos};
                }
            } else if (apart < engaged) {
                engaged = apart;
                watched.bossFight = View::Watched::BossFight{*boss, sidePos};
            }
        }
    }
    if (!fight && !leaderFoe) return;
    if (!fight) fight.emplace();
    fight->leaderFoe = leaderFoe;
}

// In a defence battle the leader is the castle, and the army watched is all of it that walks, wherever it stands: the
// hero and the squads of the barracks. The buildings stand where the player placed them; of them, the barracks are
// watched apart, at the place where their squads come out.
void ModelHandlerImpl::SearchDefenders(const Unit& castle) {
    View::Watched& watched = _nearLeader.watched;
    watched.castle = castle.GetPhy()->GetRootPos();
    // The corners of each place where a wave comes in, on the ground.
    if (_waveSpawnData) {
        for (const Handle<Node>& place : _waveSpawnData->GetSpawnPosTrs()) {
            if (!place) continue;
            const Vec3 area = place->WorldScale() / 2.0f;
            for (const float x : {-area.x, area.x})
                for (const float z : {-area.z, area.z})
                    if (const Vec3 corner = place->Position() + Vec3(x, 0, z);
                        std::ranges::find(watched.waveGates, corner) == watched.waveGates.end())
                        watched.waveGates.push_back(corner);
        }
    }
    for (const Team* team : GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits()) {
            if (!unit || unit == &castle) continue;
            if (unit->GetUnitData()->IsGoldBox() && !unit->IsFlagOn(UnitFlag::State_Die) &&
                unit->GetStat()->GetHp() > 0)
                watched.fieldBoxes.push_back(unit->GetPhy()->GetRootPos());
            if (!unit->IsMyTeam()) {
                if (unit->GetAllianceId() != castle.GetAllianceId() && InFightingShape(*unit))
                    watched.waveFoes.push_back(unit->GetPhy()->GetRootPos());
                continue;
            }
            if (!unit->GetBldgGroup()) {
                if (InFightingShape(*unit)) watched.army.push_back(unit->GetPhy()->GetRootPos());
                continue;
            }
            if (unit->IsFlagOn(UnitFlag::State_Die) || unit->GetStat()->GetHp() <= 0) continue;
            if (unit->GetUnitData()->hasSquadSpawner) {
                // A building stands as an obstacle, and is no figure in the fight. Its squad comes out at a place
                // before it, as its record sets it out about the way that it faces.
                const Vec3 spot = unit->GetUnitData()->squadSpawnData.spawnPosDir.center;
                const Vec3& forward = unit->GetPhy()->GetRootForwardXZNorm();
                const Vec3 right(forward.z, 0, -forward.x);
                watched.posts.push_back(unit->GetPhy()->GetRootPos() + forward * spot.z + right * spot.x);
            }
        }
    }
}

View::UnitView* ModelHandlerImpl::GetMyBossView() {
    const Unit* boss = _mngrs->unitMngr.GetMyBoss();
    return boss ? boss->GetView() : nullptr;
}

}  // namespace Ostrevan::Ingame::Model
