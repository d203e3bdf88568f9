/*
 * Declares types by name only, so a header can use pointers and references to them in its
 * signatures. Code that calls a member, takes a size or derives from one needs the header with the
 * full definition. A name must stay in the namespace of its definition: a line left behind after a
 * move still compiles, but names a second, unrelated type. A type that turns into an alias can no
 * longer be declared this way.
 */
#pragma once

// Forward declarations of the types that the battle model's classes hand to one another. Headers include this file
// instead of each other, which keeps a change to one class from rebuilding the whole battle.

namespace Ostrevan::inline Engine {
// The namespace is inline, so code inside `Ostrevan` can write plain `Node`. `inline` must stand
// at the first declaration of the namespace that a source file sees.
class Node;
class Task;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::inline Tool {
class CoroutineTimer;
class GoPoolSet;
}  // namespace Ostrevan::inline Tool

namespace Ostrevan::Ingame::GeoMath {
class IHitCollider;
}  // namespace Ostrevan::Ingame::GeoMath

namespace Ostrevan::Ingame::Setting {
class DefenseCard;
class DefenseCursor;
class DefenseSpell;
class IBuffData;
class ISpawnData;
class PortalData;
class TriggerData;
class UnitViewData;
// `class` or `struct` should match the definition: the language accepts either, but some compilers
// warn and some encode the keyword in symbol names.
struct AlertParam;
struct Deck;
struct DefenseSetting;
struct EventData;
struct FieldMob;
struct FloorInfo;
struct ImpactData;
struct ImpactParam;
struct LeapAtkParam;
struct LookingTargetParam;
struct MapBlockSetting;
struct MapData;
struct MapSetting;
struct MissileParam;
struct ModelEventParam;
struct MoveFrontRearParam;
struct RuneSkillData;
struct RushParam;
struct SkillData;
struct SoundParam;
struct SpawnPosDir;
struct SummonUnitParam;
struct SwitchViewData;
struct TileUpDownData;
struct TileUpDownParam;
struct TutorialData;
struct UnitData;
// The handler passes this and `UnitId` by pointer, so its header needs neither definition.
struct UnitModelId;
struct UnitPrefab;
struct UseMapSettingData;
struct WaypointTurn;
struct ZoneParam;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::View {
class AlertAbstract;
class DefenseButtonInfo;
class IDefenseInputMngr;
class UnitAnimCtrl;
class UnitResHandler;
class UnitView;
class ViewHandlerImpl;
}  // namespace Ostrevan::Ingame::View

namespace Ostrevan::Ingame::Model {
class AtkSuccessSpUpChecker;
class BarricadeRange;
class BoolGrid;
class BossTimeBuff;
class BuffIdMaker;
class HistoryRecorder;
class HistoryUnit;
class IActionCtrl;
class IUnitProcessor;
class IAlertCtrl;
class IBarricade;
class IBerserker;
class IBldgGroup;
class IBodyguarding;
class IBonusBuffCtrl;
class IBuffOnOff;
class IBuffUpDownSumCtrl;
class IBuffUpDownUnit;
class IDealOnHit;
class IDetectorCtrl;
class IDie;
class IFieldMobSpawner;
class IFollowedMode;
class IFollowingMode;
class IHeroSpawner;
class ILeaderAuraCtrl;
class ILevitation;
class ILocalAvoidance;
class IMarbleUnit;
class IMonsterGroup;
class IMoveToInput;
class IMoverInTileMap;
class IRoaming;
class ISkillCtrl;
class ISpawnPosSelector;
class ISpawner;
class ISquad;
class ISquadAi;
class ISquadMember;
class ITargeting;
class ITeamBuffCtrl;
class ITrap;
class ITrigger;
class IUnitAi;
class IWyvelSpawner;
class PosRangeXZ;
class SkillSummary;
class SkillSummaryMngr;
class Sp;
class Stat;
class Team;
class TilePath;
class Timer;
class TrapRange;
class Unit;
class UnitDataReader;
class UnitList;
class UnitPhy;
class UserInputCache;
struct DealAreaSize;
struct Dealer;
struct SummonArgs;
struct UnitId;
}  // namespace Ostrevan::Ingame::Model
