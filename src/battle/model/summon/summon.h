#pragma once

#include "battle/model/common/summon_args.h"
#include "battle/model/units/unit_cache.h"
#include "core/linked_list.h"

namespace Ostrevan::Ingame::Model {

// Numbers every summoned unit, from 1, for the life of a battle model.
class SummonIngameId {
public:
    static int GetNextId() { return ++_maxId; }
    static void Reset() { _maxId = 0; }

private:
    static inline int _maxId = 0;
};

// One reserved unit. Applying it makes the unit, finds its place and ties it to its controllers and groups.
class Summon : public LinkedListNode<Summon> {
public:
    enum class SpawnType { ToPos, ToRect, Card, Wyvel, Param, Missile };

    static constexpr float FloatToler = 1e-4f;
    static constexpr float DistToWallToler = 0.01f;

    // The parameter's own level or, without one, the summoner's.
    static int GetLevel(const Setting::SummonUnitParam* param, const Unit* summoner);

    void ToPos(const SummonArgs& args, int ingameId);
    void ToRect(Unit* summoner, const Setting::SpawnPosDir* spawnRect, int modelId, int ingameId,
                IMonsterGroup* monsterGroup, const Setting::FieldMob* guardData, ISquad* squad);
    void Card(Unit* summoner, int cardIndex, int modelId, int ingameId);
    void Wyvel(Unit* summoner, int modelId, int ingameId);
    void ByParam(Unit* summoner, const Setting::SummonUnitParam* param, int modelId, int ingameId);
    // For a unit that a missile has carried: it exists already, but has joined no team.
    void ActivateMissileUnit(Unit* unit, Unit* summoner, const Setting::SummonUnitParam* param, int ingameId,
                             const Vec3& pos, const Vec3& forward);

    void Apply();
    // Lets go of the groups, and destroys a carried unit that was never placed.
    void Clear();

private:
    void InitSummon(Unit* summoner, int modelId, int ingameId, RoleType roleType, SpawnType spawnType);
    void LockGroups();

    Unit* MakeUnit(int level = 0, float maxHpRatio = 0) const;
    void SpawnToPos();
    void SpawnToRect();
    void SpawnCard();
    void SpawnWyvel();
    void SpawnBeside(Unit* summoner, Unit* unit);
    void SpawnParam();
    void InitMissileUnit();

    void InitUnit(Unit* unit, const Vec3& pos, const Vec3& forward);
    void AttachRoaming(Unit* unit) const;
    void InitSkills(Unit* unit, const Team* team) const;
    void JoinGroups(Unit* unit) const;
    void InitMapRole(Unit* unit, const Team* team) const;
    bool IsGrouped() const { return _args.monsterGroup || _args.squad; }

    SpawnType _spawnType = SpawnType::ToPos;
    SummonArgs _args;  // Its place is used by ToPos and Missile only.
    int _ingameId = 0;
    UnitCache _summonerCache;
    const Setting::SpawnPosDir* _spawnRect = nullptr;
    const Setting::FieldMob* _guardData = nullptr;
    int _cardIndex = 0;
    const Setting::SummonUnitParam* _summonParam = nullptr;
    Unit* _missileUnit = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
