/*
 * Keeps the members of a monster group and switches them together between waiting and advancing.
 * GroupAd alerts the units present and asks the field spawners for theirs, while AddUnit passes
 * the alert on to later arrivals. Once marked with SetDestroyWhenNoUnit, the group goes back to
 * its pool when it is empty and unlocked, so callers must not use it after a call that may end it.
 */
#include "battle/model/spawn/monster_group.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/control/unit_actions.h"
#include "battle/model/units/i_field_mob_spawner.h"
#include "battle/model/units/i_spawner.h"
#include "battle/model/units/unit.h"
#include "battle/model/units/unit_list.h"
#include "battle/view/common/unit_parts.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

void MonsterGroup::Init(int worldMask, bool triggerlessMoveToLeader) {
    _worldMask = worldMask;
    _destroyWhenNoUnit = _hasMonsterAdFx = _hasMonsterAdSound = false;
    _triggerlessMoveToLeader = triggerlessMoveToLeader;
    Clear();
    // Clear keeps the spawners so that a reset camp can advance again; a group taken from the pool
    // must drop them as well.
    _fieldMobSpawners.clear();
}

void MonsterGroup::Clear() {
    _adved = false;
    _unitIds.clear();
    _lock = nullptr;
}

void MonsterGroup::Destroy() {
    _fieldMobSpawners.clear();
    _unitIds.clear();
    _lock = nullptr;
    ReturnToPool();
}

// Called wherever one of the three conditions may have just come true, so their order does not
// matter.
void MonsterGroup::DestroyIfAbandoned() {
    if (_destroyWhenNoUnit && !IsLocked() && _unitIds.empty()) Destroy();
}

void MonsterGroup::SetDestroyWhenNoUnit() {
    _destroyWhenNoUnit = true;
    DestroyIfAbandoned();
}

void MonsterGroup::Unlock(const void* key) {
    // A holder whose key was replaced by a later Lock cannot release the newer lock.
    if (key != _lock) return;
    _lock = nullptr;
    DestroyIfAbandoned();
}

void MonsterGroup::AddFieldMobSpawner(IFieldMobSpawner* fieldMobSpawner) {
    if (fieldMobSpawner) _fieldMobSpawners.push_back(fieldMobSpawner);
}

void MonsterGroup::AddUnit(UnitId* id) {
    if (!id) return;
    _unitIds.push_back(id);
    if (_adved) AdvToUnit(id, true);
}

void MonsterGroup::RemoveUnit(UnitId* id) {
    std::erase(_unitIds, id);
    DestroyIfAbandoned();
}

void MonsterGroup::GroupAd(bool onOff) {
    if (_adved == onOff) return;
    // Set before the spawners are called, so that a unit they bring in is alerted by AddUnit.
    _adved = onOff;
    for (UnitId* id : LastToFirst(_unitIds)) AdvToUnit(id, onOff);
    if (!onOff) return;

    for (IFieldMobSpawner* spawner : LastToFirst(_fieldMobSpawners)) spawner->SpawnMob();
    if (_hasMonsterAdFx) ShowAdvance();
}

void MonsterGroup::AdvToUnit(UnitId* unitId, bool onOff) {
    Unit* unit = ModelHandler::instance()->GetUnit(unitId);
    if (IsDead(unit)) return;
    unit->SetKnowEnemies(onOff);
    if (ISpawner* spawner = unit->GetSpawner()) spawner->SpawnOnOff(onOff, false);
    // Standing down must also drop targets and combat, or the unit would go on with its present
    // fight.
    if (onOff) return;

    unit->SetTarget(nullptr, false);
    unit->SetMarkedTarget(nullptr, false);
    unit->Combat(false, nullptr);
}

void MonsterGroup::ShowAdvance() const {
    IModelHandler* model = ModelHandler::instance();
    Unit* leader = model->GetLeader(_worldMask);
    // Without a living leader there is neither effect nor sound, since the sound is taken from the
    // leader's parts and played at the first member.
    if (IsDead(leader)) return;
    leader->GetView()->ShowCombat();

    Unit* first = _hasMonsterAdSound ? model->GetUnit(GetFirstMemberId()) : nullptr;
    if (IsDead(first)) return;
    first->GetView()->StartSound(leader->GetIngameId(), leader->GetView()->GetUnitParts()->GetMonsterAdSound());
}

void MonsterGroup::RespawnGroup(bool killIfAlive) {
    for (IFieldMobSpawner* spawner : LastToFirst(_fieldMobSpawners)) {
        // The first choice replaces monsters that still live; the second leaves them alone and
        // refills the gaps.
        killIfAlive ? spawner->RespawnMob() : spawner->RespawnIfKilled();
    }
}

IMonsterGroup* MonsterGroupMngr::Make(int worldMask, bool triggerlessMoveToLeader) {
    MonsterGroup* group = MonsterGroup::Make(_pool);
    group->Init(worldMask, triggerlessMoveToLeader);
    return group;
}

}  // namespace Ostrevan::Ingame::Model
