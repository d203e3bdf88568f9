/*
 * Defines the record that describes one unit, from its role and body to its stats, skills and
 * modifiers. Nearly all of it is open data that other code reads and writes directly; the few
 * methods derive an answer from one or two fields and keep no state. Features often come as a flag
 * beside their values, as with `hasSpawner` and `spawnData`. One optional parameter is private and
 * is reached through its getters and setter, which hand out a pointer into the record itself.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/setup/records/impact_data.h"
#include "battle/setup/records/skill_data.h"
#include "battle/setup/records/spawn_data.h"

namespace Ostrevan::Ingame::Setting {

// How a unit that is a switch behaves.
struct SwitchData {
    float noLeaderMoveTime = 0;
    bool hasOnOff = false;
    float onOffCool = 1;
    bool unlocked = false;
    bool destroyAfterPulled = false;

    OSV_FIELDS(noLeaderMoveTime, hasOnOff, onOffCool, unlocked, destroyAfterPulled)
};

// All that the battle model knows of a unit. Every instance of a template has its own copy, whose level, stats and
// skill values are rewritten from the tables each time the unit is made.
struct UnitData {
    // The order carries meaning. `IsGoldBox` tests the range Box1 to Box3, and
    // `TryGetGoldBoxIndex` subtracts one from the value, so the three boxes must stay together and
    // start at 1. SizePlusOne has the value 4, and taking one from it gives 3, the number of gold
    // boxes.
    enum class BoxType { None, Box1, Box2, Box3, SizePlusOne };

    struct DetectArc {
        Vec3 offset{0};
        float angle = 0;
        float radius = 0;
        bool hasExcludedTri = false;
        float excludedTriLength = 0;

        OSV_FIELDS(offset, angle, radius, hasExcludedTri, excludedTriLength)
    };

    // One step of a turn. `detectArcRot` holds the steps as a list, and the flag against looping
    // stands beside that list, so it applies to the sequence and not to a step.
    struct DetectArcRotation {
        float duration = 0;
        float angle = 0;

        OSV_FIELDS(duration, angle)
    };

    int id = 0;  // the unit's key in the tables
    std::string name;

    // Role and traits.
    bool primary = false;
    bool primaryTarget = false;
    bool primaryTargeting = false;
    bool moveOnlyToLeaderBoss = false;
    bool attackOnlyLeaderBoss = false;
    Vec3 summonPos{0};
    float respawnCool = 0;
    bool bodyguard = false;
    bool airUnit = false;
    bool moveFreely = false;
    bool pusher = false;
    bool hasMoveStep = false;
    bool isSwitch = false;
    // None makes `IsGoldBox` false, so a unit is no gold box unless this is set.
    BoxType boxType = BoxType::None;
    bool hasBonus = false;
    SwitchData switchData;
    bool mapObject = false;
    bool obstacle = false;
    bool barricade = false;
    bool replacedByMinions = false;
    bool avoidTargeter = false;
    bool canTargetAfterAd = false;
    bool avoidDealer = false;
    // The count is a plain int with a default of 0, so this flag is what tells a unit without the
    // feature from one whose count is 0.
    bool hasDeadHitCount = false;
    int deadHitCount = 0;
    bool avoidTrapDestroyer = false;

    // Body.
    bool rectangle = false;
    float bodyLength = 0;
    float bodyRadius = 0;
    bool hasHitRadius = false;
    float navRadius = 0;
    float bodyHeight = 0;
    Handle<Node> missileHitPos;

    // Stats.
    int level = 0;
    int hp = 0;
    int atk = 0;
    int def = 0;
    int res = 0;
    float cri = 0;
    float criResist = 0;
    float criDmg = 0;
    float immuneChance = 0;
    float moveSpeed = 0;
    float idleMoveSpeed = 0;
    // Starts at 1 where the other stats start at 0, so a record left at its defaults has a neutral
    // attack speed.
    float attackSpeed = 1;
    float defaultMoveSpeed = 0;

    // Detection and following.
    float detectRange = 0;
    float initDetectRange = 0;
    std::vector<DetectArc> detectArcs;
    std::vector<DetectArcRotation> detectArcRot;
    bool noLoopInDetectArcRot = false;
    bool berserker = false;
    float berserkerTime = 0;
    bool hasFollowModeSelectingRange = false;
    float followModeSelectingRange = 0;
    float followModeMeetingRange = 0;
    float followModeMaxAwayRange = 0;
    float followRange = 0;
    float followInRange = 0;

    // Taking hits.
    bool immuneCC = false;
    float airborneKnockbackRes = 0;
    DamageType damageType = DamageType::Normal;
    // `GetDamagedPower` uses the enum's numeric value as the index, so the entries must keep the
    // order of `DamageType`. The list may be shorter than the enum: a kind beyond its end counts
    // as 1, and so does every kind when the list is empty.
    std::vector<float> damagePower = {1, 1, 1, 1, 1};  // the factor on damage taken, by `DamageType`
    bool hasSummonAction = false;
    bool noHitAd = false;

    // Orbs.
    int marbleHpUp = 0;
    int marbleSpUp = 0;
    float marbleHpUpRatio = 0;
    float marbleSpUpRatio = 0;
    float marbleSpGenTick = 0;
    int marbleSpUpAtTick = 0;
    float marbleHpGenTick = 0;
    int marbleHpUpAtTick = 0;

    // Skills and spawning.
    std::vector<SkillData> skillData;
    // `spawnData` is held by value and exists in every unit, so its presence says nothing; this
    // flag does. The squad spawner below is paired in the same way.
    bool hasSpawner = false;
    SpawnData spawnData;
    float buildTime = 0;
    bool hasSquadSpawner = false;
    SquadSpawnData squadSpawnData;

    // Modifiers from equipment and talents.
    float healRatioChange = 0;
    float recvDmgRatioChange = 0;
    float recvDmgRatioChangeOnFollow = 0;
    float recvTrapDmgRatioChange = 0;
    float hitTrapDmgRatioChange = 0;
    float recvBossDmgRatioChange = 0;
    float recvRoamerDmgRatioChange = 0;
    float spRatioChangeAtRevival = 0;
    float extraHitDmgRatioByHp = 0;
    float doubleHitProb = 0;

    // The private `_itemAbsorbHpParam` is not in this list, so code that works through the listed
    // fields does not meet it. A new member has to be added by hand.
    OSV_FIELDS(id, name, primary, primaryTarget, primaryTargeting, moveOnlyToLeaderBoss, attackOnlyLeaderBoss,
               summonPos, respawnCool, bodyguard, airUnit, moveFreely, pusher, hasMoveStep, isSwitch, boxType, hasBonus,
               switchData, mapObject, obstacle, barricade, replacedByMinions, avoidTargeter, canTargetAfterAd,
               avoidDealer, hasDeadHitCount, deadHitCount, avoidTrapDestroyer, rectangle, bodyLength, bodyRadius,
               hasHitRadius, navRadius, bodyHeight, Optional(missileHitPos), level, hp, atk, def, res, cri, criResist,
               criDmg, immuneChance, moveSpeed, idleMoveSpeed, attackSpeed, defaultMoveSpeed, detectRange,
               initDetectRange, detectArcs, detectArcRot, noLoopInDetectArcRot, berserker, berserkerTime,
               hasFollowModeSelectingRange, followModeSelectingRange, followModeMeetingRange, followModeMaxAwayRange,
               followRange, followInRange, immuneCC, airborneKnockbackRes, damageType, damagePower, hasSummonAction,
               noHitAd, marbleHpUp, marbleSpUp, marbleHpUpRatio, marbleSpUpRatio, marbleSpGenTick, marbleSpUpAtTick,
               marbleHpGenTick, marbleHpUpAtTick, skillData, hasSpawner, spawnData, buildTime, hasSquadSpawner,
               squadSpawnData, healRatioChange, recvDmgRatioChange, recvDmgRatioChangeOnFollow, recvTrapDmgRatioChange,
               hitTrapDmgRatioChange, recvBossDmgRatioChange, recvRoamerDmgRatioChange, spRatioChangeAtRevival,
               extraHitDmgRatioByHp, doubleHitProb)

    // The factor on damage of that kind. A switchable attack finds the unit's weakest side.
    float GetDamagedPower(DamageType attackDamageType) const;
    // Writes `index` on both outcomes: Box1 gives 0, Box3 gives 2, and anything else gives -1 and
    // returns false. The caller's old value is lost even on failure.
    bool TryGetGoldBoxIndex(int& index) const;
    // Leaves out both None and SizePlusOne.
    bool IsGoldBox() const { return boxType >= BoxType::Box1 && boxType <= BoxType::Box3; }

    // Null means that no parameter is set. Otherwise the pointer leads into this record, so
    // changes made through it change the unit, and it must not outlive the record.
    ImpactParam* GetItemAbsorbHpParam() { return _itemAbsorbHpParam ? &*_itemAbsorbHpParam : nullptr; }
    const ImpactParam* GetItemAbsorbHpParam() const { return _itemAbsorbHpParam ? &*_itemAbsorbHpParam : nullptr; }
    // An empty optional removes the parameter, after which a pointer fetched earlier is no longer
    // valid. Setting a value while one is held assigns over it in place, so an earlier pointer
    // then shows the new value.
    void SetItemAbsorbHpParam(std::optional<ImpactParam> impactParam) { _itemAbsorbHpParam = std::move(impactParam); }

private:
    // Empty until the setter is called.
    std::optional<ImpactParam> _itemAbsorbHpParam;
};

}  // namespace Ostrevan::Ingame::Setting
