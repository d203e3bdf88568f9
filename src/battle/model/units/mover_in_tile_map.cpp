/*
 * Answers the questions of tile map movement about one unit by asking the unit, its body, its
 * skill summary, its group or its squad at each call. The answers are not stored here, so they
 * follow the unit's present state. Movement results go the other way, as the next position and
 * facing handed to the body. `SetUnit` must come before any query and `Destroy` after the last,
 * since the queries use the owner unchecked.
 */
#include "battle/model/units/mover_in_tile_map.h"

#include "battle/model/units/i_squad.h"
#include "battle/model/units/skill_summary.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"
#include "battle/view/units/unit_view.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Model {

void MoverInTileMap::SetUnit(Unit* unit) {
    _owner = unit;
    // Movers are pooled, so tile state left from an earlier unit must go before this one moves.
    ClearTileZoneInfo();
    ClearTileTurnPos();
    unit->SetMoverInTileMap(this);
}

std::string MoverInTileMap::GetTrName() const {
    const Node* tr = _owner->GetView()->GetTr();
    return tr ? tr->Name() : std::string();
}

bool MoverInTileMap::IsMonster() const {
    return _owner->IsMonster();
}

bool MoverInTileMap::IsGroupLeader() const {
    const IMonsterGroup* group = _owner->GetMonsterGroup();
    // The group's first member counts as its leader, so this can pass to another unit when the
    // group changes; a unit without a group is never one.
    return group && group->GetFirstMemberId() == _owner->GetId();
}

int MoverInTileMap::GetAllianceId() const {
    return _owner->GetAllianceId();
}

bool MoverInTileMap::IsLeader() const {
    return _owner->IsLeader();
}

bool MoverInTileMap::IsAirUnit() const {
    return _owner->IsFlagOn(UnitFlag::Mask_AirMover);
}

bool MoverInTileMap::CanMoveFreely() const {
    // A unit without data does not move freely.
    return _owner->GetUnitData() && _owner->GetUnitData()->moveFreely;
}

float MoverInTileMap::GetBodyRadius() const {
    return _owner->GetPhy()->GetBodyRadius();
}

float MoverInTileMap::GetMinNormalAtkDistEnd() const {
    return _owner->GetSkillSummary()->minNormalAtkDistEnd;
}

float MoverInTileMap::GetToTargetMoveStopDist() const {
    return _owner->GetSkillSummary()->toTargetMoveStopDist;
}

int MoverInTileMap::GetWorldMask() const {
    return _owner->GetWorldMask();
}

Vec3 MoverInTileMap::GetRootPos() const {
    return _owner->GetPhy()->GetRootPos();
}

bool MoverInTileMap::IsInEscalator() const {
    return _owner->GetPhy()->IsInEscalator();
}

Vec3 MoverInTileMap::GetEscalatorDirXZNorm() const {
    return _owner->GetPhy()->GetEscalatorDirXZNorm();
}

float MoverInTileMap::GetEscalatorSpeed() const {
    return _owner->GetPhy()->GetEscalatorSpeed();
}

bool MoverInTileMap::DoesNeedKeepInBossRoom() const {
    return _owner->GetPhy()->DoesNeedKeepInBossRoom();
}

bool MoverInTileMap::CanMoveOverTrap() const {
    // Monsters may always cross traps; any other unit needs a squad that allows it.
    return _owner->IsMonster() || (_owner->GetSquad() && _owner->GetSquad()->CanMoveOverTrap());
}

void MoverInTileMap::SetNextRootPos(const Vec3& pos) {
    _owner->GetPhy()->SetNextRootPos(pos, true);
}

void MoverInTileMap::SetNextRootForwardXZNorm(const Vec3& dir) {
    _owner->GetPhy()->SetNextRootForwardXZNorm(dir);
}

void MoverInTileMap::Destroy() {
    // The unit lets go of the mover before it returns to the pool, where it may be handed to
    // another unit.
    if (Unit* owner = std::exchange(_owner, nullptr)) owner->SetMoverInTileMap(nullptr);
    ReturnToPool();
}

void MoverInTileMapMngr::Make(Unit* unit) {
    if (unit) MoverInTileMap::Make(_pool)->SetUnit(unit);
}

}  // namespace Ostrevan::Ingame::Model
