/*
 * Prepares one reserved summon, carries it out and resets it for the next use. A preparing method
 * such as ToPos or ToRect records the inputs and the spawn type, Apply branches on that type, and
 * Clear releases what was taken. Preparing overwrites the arguments without unlocking the groups
 * in them, so Clear must come between two uses.
 */
#include "battle/model/summon/summon.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/i_squad.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/model_event_param.h"
#include "battle/setup/records/unit_data.h"

namespace Ostrevan::Ingame::Model {

int Summon::GetLevel(const Setting::SummonUnitParam* param, const Unit* summoner) {
    // A parameter level of 0 means that none is set. With a summoner of level 12, a parameter of 5
    // gives 5 and one of 0 gives 12. With neither, the result is 0.
    if (param && param->unitLevel != 0) return param->unitLevel;
    return summoner ? summoner->GetUnitData()->level : 0;
}

void Summon::InitSummon(Unit* summoner, int modelId, int ingameId, RoleType roleType, SpawnType spawnType) {
    _spawnType = spawnType;
    // Replaces the whole argument set, so groups, position and facing must be filled in after
    // InitSummon. The summoner is dereferenced and must not be null.
    _args = {.modelId = modelId, .teamId = summoner->GetTeamId(), .roleType = roleType};
    _ingameId = ingameId;
    _summonerCache.SetUnit(summoner);
}

void Summon::LockGroups() {
    // Runs once the groups are in `_args`, since Clear unlocks through the same pointers.
    if (_args.monsterGroup) _args.monsterGroup->Lock(this);
    if (_args.squad) _args.squad->Lock(this);
}

void Summon::ToPos(const SummonArgs& args, int ingameId) {
    _spawnType = SpawnType::ToPos;
    // The team comes with the arguments, so no summoner is recorded here.
    _args = args;
    _ingameId = ingameId;
    LockGroups();
}

void Summon::ToRect(Unit* summoner, const Setting::SpawnPosDir* spawnRect, int modelId, int ingameId,
                    IMonsterGroup* monsterGroup, const Setting::FieldMob* guardData, ISquad* squad) {
    InitSummon(summoner, modelId, ingameId, RoleType::None, SpawnType::ToRect);
    _spawnRect = spawnRect;
    _guardData = guardData;
    _args.monsterGroup = monsterGroup;
    _args.squad = squad;
    LockGroups();
}

void Summon::Card(Unit* summoner, int cardIndex, int modelId, int ingameId) {
    InitSummon(summoner, modelId, ingameId, RoleType::None, SpawnType::Card);
    _cardIndex = cardIndex;
}

void Summon::Wyvel(Unit* summoner, int modelId, int ingameId) {
    InitSummon(summoner, modelId, ingameId, RoleType::Wyvel, SpawnType::Wyvel);
}

void Summon::ByParam(Unit* summoner, const Setting::SummonUnitParam* param, int modelId, int ingameId) {
    InitSummon(summoner, modelId, ingameId, RoleType::None, SpawnType::Param);
    _summonParam = param;
}

void Summon::ActivateMissileUnit(Unit* unit, Unit* summoner, const Setting::SummonUnitParam* param, int ingameId,
                                 const Vec3& pos, const Vec3& forward) {
    InitSummon(summoner, unit->GetModelId(), ingameId, RoleType::None, SpawnType::Missile);
    _summonParam = param;
    _missileUnit = unit;
    _args.pos = pos;
    _args.forward = forward;
}

void Summon::Apply() {
    switch (_spawnType) {
        case SpawnType::ToPos: return SpawnToPos();
        case SpawnType::ToRect: return SpawnToRect();
        case SpawnType::Card: return SpawnCard();
        case SpawnType::Wyvel: return SpawnWyvel();
        case SpawnType::Param: return SpawnParam();
        case SpawnType::Missile: return InitMissileUnit();
    }
}

void Summon::Clear() {
    // Unlocking comes before the reset of `_args`, which would lose the group pointers.
    if (_args.monsterGroup) _args.monsterGroup->Unlock(this);
    if (_args.squad) _args.squad->Unlock(this);
    _args = {};
    _summonerCache.Clear();
    _spawnRect = nullptr;
    _guardData = nullptr;
    _summonParam = nullptr;
    // The member is emptied before the unit is destroyed, so a second Clear does not destroy it
    // again.
    if (_missileUnit) ModelHandler::instance()->DestroyUnit(std::exchange(_missileUnit, nullptr));
}

}  // namespace Ostrevan::Ingame::Model
