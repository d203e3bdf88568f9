/*
 * Holds the managers of a battle by value, so that they are created and destroyed as one block.
 * C++ builds the members from top to bottom and destroys them in reverse, whatever order a
 * constructor lists, so moving a line changes both. `ModelHandlerImpl` drives them: in each step
 * it has timers counted and the queues of deals, warps and summons carried out, and it has units,
 * missiles, zones and marbles moved. Managers that exist only in some modes are `std::optional`
 * and must be tested before use.
 */
#pragma once

#include <optional>

#include "battle/model/buffs/berserker_mngr.h"
#include "battle/model/buffs/bonus_buff_ctrl_mngr.h"
#include "battle/model/buffs/buff_on_off_mngr.h"
#include "battle/model/buffs/buff_up_down_mngr.h"
#include "battle/model/combat/damage.h"
#include "battle/model/combat/deal_mngr.h"
#include "battle/model/combat/deal_on_hit_mngr.h"
#include "battle/model/combat/destroy_trap_mngr.h"
#include "battle/model/combat/die_mngr.h"
#include "battle/model/combat/heal.h"
#include "battle/model/common/timer.h"
#include "battle/model/control/action_ctrl.h"
#include "battle/model/control/ai_boss.h"
#include "battle/model/control/ai_leader.h"
#include "battle/model/control/ai_minion.h"
#include "battle/model/control/airborne.h"
#include "battle/model/control/alert_ctrl.h"
#include "battle/model/control/barricade.h"
#include "battle/model/control/bodyguarding.h"
#include "battle/model/control/detector_ctrl.h"
#include "battle/model/control/followed_mode.h"
#include "battle/model/control/following_mode.h"
#include "battle/model/control/freefall.h"
#include "battle/model/control/group_roaming.h"
#include "battle/model/control/user_input_cache.h"
#include "battle/model/geometry/pos_range_xz.h"
#include "battle/model/ingame_box.h"
#include "battle/model/map/map_block_off_mngr.h"
#include "battle/model/map/map_bounds.h"
#include "battle/model/map/map_mngr.h"
#include "battle/model/map/roaming.h"
#include "battle/model/map/tile_up_down_mngr.h"
#include "battle/model/marbles/marble_mngr.h"
#include "battle/model/missiles/missile_mngr.h"
#include "battle/model/processors/knockback.h"
#include "battle/model/processors/leader_aura.h"
#include "battle/model/processors/leap_attack.h"
#include "battle/model/processors/levitation.h"
#include "battle/model/processors/local_avoidance_mngr.h"
#include "battle/model/processors/look_target.h"
#include "battle/model/processors/move.h"
#include "battle/model/processors/move_front_rear.h"
#include "battle/model/processors/move_into_field.h"
#include "battle/model/processors/move_to_input_mngr.h"
#include "battle/model/processors/no_move.h"
#include "battle/model/processors/panic.h"
#include "battle/model/processors/rush.h"
#include "battle/model/processors/shock.h"
#include "battle/model/processors/stun.h"
#include "battle/model/processors/turn_mngr.h"
#include "battle/model/processors/warp.h"
#include "battle/model/processors/zero_update.h"
#include "battle/model/skills/skill_ctrl_mngr.h"
#include "battle/model/spawn/bldg_group.h"
#include "battle/model/spawn/monster_group.h"
#include "battle/model/spawn/spawn_pos_selector.h"
#include "battle/model/spawn/spawner.h"
#include "battle/model/spawn/wyvel_spawner.h"
#include "battle/model/sprint/sprinter_mngr.h"
#include "battle/model/squads/hero_spawner.h"
#include "battle/model/squads/squad.h"
#include "battle/model/squads/squad_spawner.h"
#include "battle/model/stage/play_time.h"
#include "battle/model/stage/switch.h"
#include "battle/model/summon/summon_mngr.h"
#include "battle/model/summon/touch_handler.h"
#include "battle/model/targeting/targeting_mngr.h"
#include "battle/model/tilemap/tile_map.h"
#include "battle/model/tilemap/tile_path.h"
#include "battle/model/time_scale_mngr.h"
#include "battle/model/units/buff_id_maker.h"
#include "battle/model/units/marble_unit.h"
#include "battle/model/units/mover_in_tile_map.h"
#include "battle/model/units/targeting_history.h"
#include "battle/model/units/trap.h"
#include "battle/model/units/unit_mngr.h"
#include "battle/model/zones/zone_mngr.h"

namespace Ostrevan::Ingame::Model {

// Every manager of one battle, in the order they are made. Only the facade and tests include this header; all else
// reaches the managers through `IModelHandler`.
struct ModelMngrs {
    // Has to leave `sprinterMngr` empty outside a race, because `ModelHandlerImpl` takes a filled
    // one to mean that the sprint view needs updating.
    ModelMngrs(Setting::MapSetting* mapSetting, const Setting::TutorialData* tutorialData, bool defenseMode);

    TimeScaleMngr timeScaleMngr;
    // Also holds the time reserved for SP once the wave base is dead; `ConvertResvdPlayTimeToSp`
    // draws on it step by step.
    PlayTime playTime;
    MapBounds mapBounds;
    // Must stay above every manager that has it in its initializer, from `leapAttackMngr` to
    // `zoneMngr`; they would otherwise be given a maker that is not built yet.
    BuffIdMaker buffIdMaker;
    AiLeader leaderAi;
    AiBoss bossAi;
    AiMinion minionAi;
    // A second instance of the type of `minionAi`, so each of the two has members of its own.
    AiMinion squadAi;
    // Stands above the action managers, controllers and pools, and is therefore destroyed after
    // them.
    UnitMngr unitMngr;

    // Actions of units.
    AirborneMngr airborneMngr;
    DieMngr dieMngr;
    FreefallMngr freefallMngr;
    KnockbackMngr knockbackMngr;
    LeapAttackMngr leapAttackMngr{buffIdMaker};
    LookingTargetMngr lookingTargetMngr;
    LookTargetMngr lookTargetMngr;
    MoveMngr moveMngr;
    MoveFrontRearMngr moveFrontRearMngr;
    MoveIntoFieldMngr moveIntoFieldMngr;
    NoMoveMngr noMoveMngr;
    PanicMngr panicMngr;
    RushMngr rushMngr{buffIdMaker};
    ShockMngr shockMngr;
    StunMngr stunMngr;
    TurnMngr turnMngr;
    TurnAttackMngr turnAttackMngr{buffIdMaker};
    ZeroUpdateMngr zeroUpdateMngr;

    // Controllers of units and teams.
    ActionCtrlMngr actionCtrlMngr{buffIdMaker};
    AlertCtrlMngr alertCtrlMngr;
    BerserkerMngr berserkerMngr;
    BodyguardingMngr bodyguardingMngr;
    BonusBuffCtrlMngr bonusBuffCtrlMngr{buffIdMaker};
    BuffOnOffMngr buffOnOffMngr;
    BuffUpDownMngr buffUpDownMngr;
    DealOnHitMngr dealOnHitMngr{buffIdMaker};
    DetectorCtrlMngr detectorCtrlMngr;
    WyvelSpawnerMngr wyvelSpawnerMngr;
    FollowedModeMngr followedModeMngr;
    FollowingModeMngr followingModeMngr;
    GroupRoamingMngr groupRoamingMngr;
    HeroSpawnerMngr heroSpawnerMngr;
    LeaderAuraMngr leaderAuraMngr;
    LevitationMngr levitationMngr;
    // Has two parts in the movement: `ResolveAvoidance` has a call of its own, while `Push` runs
    // after the units have moved and needs the tile map.
    LocalAvoidanceMngr localAvoidanceMngr;
    MarbleUnitMngr marbleUnitMngr;
    RoamingMngr roamingMngr;
    SkillCtrlMngr skillCtrlMngr;
    SpawnerMngr spawnerMngr;
    SpawnPosSelectorMngr spawnPosSelectorMngr;
    SquadSpawnerMngr squadSpawnerMngr;
    TargetingMngr targetingMngr;

    // Pools of small objects.
    BarricadeMngr barricadeMngr;
    BldgGroupMngr bldgGroupMngr;
    MonsterGroupMngr monsterGroupMngr;
    MoverInTileMapMngr moverInTileMapMngr;
    PosRangeXZMngr posRangeXZMngr;
    SquadMngr squadMngr;
    TargetingHistory targetingHistory;
    TimerMngr timerMngr;
    TrapMngr trapMngr;

    // What happens in the field.
    Damage damage;
    Heal heal;
    // Deals wait here until `ApplyDeals`, which runs after the units, clips and zones of the step.
    DealMngr dealMngr;
    DestroyTrapMngr destroyTrapMngr;
    MarbleMngr marbleMngr;
    MissileMngr missileMngr{buffIdMaker};
    SummonMngr summonMngr;
    SwitchMngr switchMngr;
    // A unit does not jump at `ResvWarp` but when `ApplyWarps` works through the queue, after the
    // tile changes and the portal check.
    WarpMngr warpMngr;
    ZoneMngr zoneMngr{buffIdMaker};

    // The map.
    MapBlockOffMngr mapBlockOffMngr;
    TilePathMngr tilePathMngr;
    // Knows where the ground is missing: `CheckDeathFall` starts the death of units over its off
    // tiles, so tile changes have to be applied before that check.
    TileMap tileMap;
    TileUpDownMngr tileUpDownMngr;
    // Last of the map group, so the tile map and the block-off exist when it is built, and it is
    // destroyed before them.
    MapMngr mapMngr;

    UserInputCache userInputCache;
    // Asked for unopened boxes when the wave base's death triggers spawns, because the map manager
    // is given the answer.
    IngameBoxMngr boxMngr;
    // In a defence battle only.
    std::optional<MoveToInputMngr> moveToInputMngr;
    std::optional<TouchHandler> touchHandler;
    // In a sprint race only.
    std::optional<SprinterMngr> sprinterMngr;
};

}  // namespace Ostrevan::Ingame::Model
