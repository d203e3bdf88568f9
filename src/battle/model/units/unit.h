#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/timer.h"
#include "battle/model/common/unit_types.h"
#include "battle/model/stats/stat.h"
#include "battle/model/units/unit_anim_work.h"
#include "battle/model/units/unit_cache.h"
#include "battle/model/units/unit_flag.h"
#include "battle/model/units/unit_id.h"
#include "battle/model/units/unit_phy.h"
#include "battle/model/units/unit_step_counts.h"
#include "battle/view/common/unit_frame_work.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"

namespace Ostrevan::inline Engine {
struct AnimatorStep;
}

namespace Ostrevan::Ingame::Model {

// Every actor of a battle: leader, mount, minion, monster, trap, switch or wave base.
//
// A unit is a composite. It owns its flags, physics state and stats, holds the controllers that other parts of the
// model attach when it is summoned, and passes each step and frame on to them in a fixed order. The object outlives
// its lives: its team pools it and prepares it again, so whoever remembers a unit across steps holds a `UnitCache`.
class Unit : public View::FramedUnit {
public:
    static constexpr uint64_t NoRandomCoolMask = UnitFlag::Inborn_Leader | UnitFlag::Inborn_NoMove;
    static constexpr uint64_t OverAirMask = UnitFlag::State_UnmovableAir | UnitFlag::Mask_AirMover;

    // `animWork` and `stepCounts` outlive the unit, at stable places.
    Unit(const void* dicKey, int modelId, Setting::UnitData* unitData, View::UnitView* unitView, UnitAnimWork* animWork,
         UnitStepCounts* stepCounts);
    ~Unit();
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    // A life, in the order of the calls.
    // Takes the skills and event parameters of the template, merged with those of its rune when it has one.
    void BindEventParams();
    void Init(TeamType teamType, bool monster);
    void SetTeam(TeamType teamType, bool monster);
    void SetRole(RoleType roleType);
    void SetId(UnitId* id);
    void SummonReady();
    // Starts an ordinary death that no enemy gets the credit for.
    void Kill();
    void Destroy();
    void DestroyCtrls();
    void NullCtrls();

    // Steps and frames.
    // `counts` is the unit's own, as its team's list gives them slot by slot to the step's walk.
    void CountTimer(float elapsedTime, UnitStepCounts& counts);
    void UpdatePhy(float interval);
    void UpdateView(float elapsedTime, float timeAfterLastPhyUpdate, float timeRatio);
    // Whether a frame that nothing draws found nothing for the unit to do, nor can before a call puts it back on the
    // list of units whose frames have work (View::UnitFrameWork).
    bool FrameRests() const;
    void HandleAnimEvents();
    // The place in the world's table of steps of the animator that runs the unit's clips, null without one. The step
    // runs the clips on through it, and handles their events in the next step.
    AnimatorStep* GetAnimatorStep() const { return _animatorStep; }
    // What the step's handling of the events reads first; it calls HandleAnimEvents only where this is due.
    const UnitAnimWork* GetAnimWork() const { return _animWork; }
    UnitStepCounts* GetStepCounts() const { return _stepCounts; }
    // Where a mark on the figure is when the figure stands where the model has the unit: the figure itself is drawn
    // between the last two steps, at a point that depends on the frame rate. Marks elsewhere are taken as they are;
    // without a mark, the unit's own place.
    Vec3 AtMark(const Node* mark) const;
    void TriggerPassiveSkillEvents(int index);
    void TriggerWyvelSkillEvents(int index);
    void TriggerBoxOpenEvents();

    // Identity. The id is null, and its numbers may not be asked for, until the unit first joins a team.
    UnitId* GetId() const { return _id; }
    int GetIngameId() const { return _id->ingameId; }
    int GetWorldMask() const { return _id->worldMask; }
    int GetAllianceId() const { return _id->allianceId; }
    int GetTeamId() const { return _id->teamId; }
    int GetModelId() const { return _modelId; }
    const void* GetDicKey() const { return _dicKey; }
    int GetCardIndex() const { return _cardIndex; }
    void SetCardIndex(int cardIndex) { _cardIndex = cardIndex; }
    // The team that made the object, and takes it back even if it never joins.
    Team* GetMakerTeam() const { return _makerTeam; }
    void SetMakerTeam(Team* team) { _makerTeam = team; }

    const UnitFlag& GetFlag() const { return _flag; }
    bool IsFlagOn(uint64_t mask) const { return _flag.IsOn(mask); }
    void SetFlag(uint64_t flag, bool onOff) {
        _flag.Set(flag, onOff);
        if (_listedIn) NoteFlags();
    }
    // The team list that the unit lives in, which keeps a copy of its flags; null between lives.
    void SetListedIn(UnitList* list) { _listedIn = list; }
    bool IsMonster() const { return IsFlagOn(UnitFlag::Inborn_Monster); }
    bool IsMyTeam() const { return IsFlagOn(UnitFlag::Inborn_MyTeam); }
    bool IsMyMainEnemyTeam() const { return IsFlagOn(UnitFlag::Inborn_MyMainEnemyTeam); }
    bool IsLeaderOrBoss() const { return IsFlagOn(UnitFlag::Inborn_LeaderOrBoss); }
    bool IsLeader() const { return IsFlagOn(UnitFlag::Inborn_Leader); }
    bool IsBoss() const { return IsFlagOn(UnitFlag::Inborn_Boss); }
    bool IsWyvel() const { return IsFlagOn(UnitFlag::Inborn_Wyvel); }
    bool IsMyLeader() const { return _flag.IsMyLeader(); }
    bool IsMyBoss() const { return _flag.IsMyBoss(); }
    bool IsMyWyvel() const { return _flag.IsMyWyvel(); }
    bool IsTrap() const { return IsFlagOn(UnitFlag::Inborn_Obstacle); }
    bool IsRoamer() const;

    // State of this life.
    void SetSummoning(bool onOff);
    void SetSummoningUndetected(bool onOff) { SetFlag(UnitFlag::State_SummoningUndetected, onOff); }
    void SetVegetable() { SetFlag(UnitFlag::State_Vegetable, true); }
    void SetBirthTime();
    float GetAge() const;
    void SetNoAction(bool onOff) { _noAction = onOff; }
    void SetNoActionTime(float time) { _noActionTimer.Start(time, _stepCounts->timerTicks); }
    bool IsNoAction() const {
        return _noAction || (_noActionTimer.HasEnd() && _noActionTimer.IsOnCount(_stepCounts->timerTicks));
    }
    float GetMoveSpeed() const;
    bool IsAfterFirstHit() const { return _afterFirstHit; }
    void SetAfterFirstHit() { _afterFirstHit = true; }
    bool CanBeHitByAllianceTraps() const { return _canBeHitByAllianceTraps; }
    void SetCanBeHitByAllianceTraps() { _canBeHitByAllianceTraps = true; }

    // Combat and knowledge of enemies.
    bool IsCombat() const { return _combat; }
    bool DoesKnowEnemies() const { return _doesKnowEnemies; }
    // Grows whenever any unit's knowledge of enemies may change, for those that keep copies of it.
    static uint64_t GetKnowEnemiesChangeCount() { return _knowEnemiesChangeCount; }
    float GetCombatTime() const;
    void Combat(bool onOff, Unit* from);
    void SetKnowEnemies(bool onOff);

    // Targets. Each reads as null once the life of the unit it names has ended.
    Unit* GetTarget() const { return _target.GetUnit(); }
    void ClearTarget() { _target.Clear(); }
    void SetTarget(Unit* target, bool isKnownEnemy);
    void SetNullTargetPos(const Vec3& pos);
    const Vec3& GetTargetPos() const { return _targetPos; }
    Vec3 GetNullTargetPos(float atkDist) const;
    void UpdateTargetPos();
    void LookAtTarget(bool zeroDelay);
    // Locks the target until the unit's animation events are next handled.
    void IgnoreTargetChange(bool onOff) { _animWork->ignoreTargetChange = onOff; }
    void ClearTargetingHistory();
    Unit* GetMarkedTarget() const { return _markedTarget.GetUnit(); }
    void ClearMarkedTarget() { _markedTarget.Clear(); }
    void SetMarkedTarget(Unit* markedTarget, bool noHUD);
    bool IsMarkedTargetInRange() const { return _markedTargetInRange; }
    Unit* GetLastValidTargetEnemy() const { return _lastValidTargetEnemy.GetUnit(); }
    void ClearLastValidTargetEnemy() { _lastValidTargetEnemy.Clear(); }
    void SetLastValidTargetEnemy(Unit* target);

    // Parts.
    Setting::UnitData* GetUnitData() const { return _unitData; }
    View::UnitView* GetView() const { return _view; }
    UnitPhy* GetPhy() { return &_phy; }
    const UnitPhy* GetPhy() const { return &_phy; }
    // For the walk over a large army's physics, which fetches the units a few ahead of it: the line of the controllers
    // that the step's physics asks about, then, once that is in, the controller that moves the unit.
    void FetchPhyLine() const { __builtin_prefetch(&_phyCtrl); }
    void FetchPhyCtrl() const {
        if (_phyCtrl && _actionCtrl) __builtin_prefetch(_phyCtrl);
    }
    Stat* GetStat() { return &_stat; }
    const Stat* GetStat() const { return &_stat; }
    // Only the leader of a player's team has these two.
    Sp* GetSp() const { return _sp.get(); }
    AtkSuccessSpUpChecker* GetAtkSucSpUpChecker() const { return _atkSucSpUpChecker.get(); }
    HistoryUnit* GetTargetingHistoryUnit() const { return _targetingHistoryUnit; }
    HistoryRecorder* GetTargetingHistoryRecorder() const { return _targetingHistoryRecorder; }
    void SetTargetingHistoryItems(HistoryUnit* unit, HistoryRecorder* recorder);
    std::vector<Setting::SkillData>* GetSkillData() const { return _skillData; }
    void SetSkillData(std::vector<Setting::SkillData>* skillData) { _skillData = skillData; }
    Setting::ModelEventParam* GetModelEventParam() const { return _eventParam; }
    void SetModelEventParam(Setting::ModelEventParam* eventParam) { _eventParam = eventParam; }
    SkillSummary* GetSkillSummary() const { return _skillSummary; }
    void SetSkillSummary(SkillSummary* skillSummary) { _skillSummary = skillSummary; }

    // Where the unit comes from and what it belongs to.
    ISpawner* GetSpawner() const { return _spawner; }
    void SetSpawner(ISpawner* spawner) {
        const bool had = _spawner != nullptr;
        _spawner = spawner;
        if (_listedIn) NoteSpawner(had);
        if (spawner) {
            NoteFrameWork();
            WakeCount();
        }
    }
    IFieldMobSpawner* GetFieldMobSpawner() const { return _fieldMobSpawner; }
    void SetFieldMobSpawner(IFieldMobSpawner* fieldMobSpawner) { _fieldMobSpawner = fieldMobSpawner; }
    IHeroSpawner* GetHeroSpawner() const { return _heroSpawner; }
    void SetHeroSpawner(IHeroSpawner* heroSpawner) { _heroSpawner = heroSpawner; }
    IBldgGroup* GetBldgGroup() const { return _bldgGroup; }
    void SetBldgGroup(IBldgGroup* bldgGroup) { _bldgGroup = bldgGroup; }
    ISquadMember* GetSquadMember() const { return _squadMember; }
    void SetSquadMember(ISquadMember* squadMember) { _squadMember = squadMember; }
    IDie* GetDie() const { return _die; }
    void SetDie(IDie* die) { _die = die; }
    IMonsterGroup* GetMonsterGroup() const { return _monsterGroup; }
    void SetMonsterGroup(IMonsterGroup* monsterGroup);
    ISquad* GetSquad() const { return _squad; }
    void SetSquad(ISquad* squad);

    // Controller slots. The unit destroys what is in them when its life ends.
    IMoverInTileMap* GetMoverInTileMap() const { return _moverInTileMap; }
    void SetMoverInTileMap(IMoverInTileMap* moverInTileMap) { _moverInTileMap = moverInTileMap; }
    ITrap* GetTrap() const { return _trap; }
    void SetTrap(ITrap* trap) { _trap = trap; }
    IBarricade* GetBarricade() const { return _barricade; }
    void SetBarricade(IBarricade* barricade) { _barricade = barricade; }
    IActionCtrl* GetActionCtrl() const { return _actionCtrl; }
    void SetActionCtrl(IActionCtrl* actionCtrl) {
        _actionCtrl = actionCtrl;
        _actionsCounted = false;
        _phyCtrl = nullptr;
    }
    // Whether the action controller has a processor to count in a step.
    void SetActionsCounted(bool counted) {
        _actionsCounted = counted;
        if (counted) WakeCount();
    }
    // The action controller's processor that moves the unit.
    void SetPhyCtrl(IUnitProcessor* phyCtrl) { _phyCtrl = phyCtrl; }
    IBuffUpDownUnit* GetBuffUpDown() const { return _buffUpDown; }
    void SetBuffUpDown(IBuffUpDownUnit* buffUpDown) {
        _buffUpDown = buffUpDown;
        _buffUpDownWakeTick = 0;
        if (buffUpDown) WakeCount();
    }
    // The steps that have reached the buffs' place in the unit's count. The buffs are counted on no step before the
    // wake tick, so a step that ends none of them does not touch them.
    uint64_t GetBuffUpDownTicks() const { return _stepCounts->buffUpDownTicks; }
    void SetBuffUpDownWakeTick(uint64_t tick) {
        _buffUpDownWakeTick = tick;
        if (tick < _stepCounts->wakeTick) _stepCounts->wakeTick = tick;
    }
    ITargeting* GetTargeting() const { return _targeting; }
    void SetTargeting(ITargeting* targeting) {
        _targeting = targeting;
        _stepCounts->targetingInUse = targeting;
    }
    // The targeting holds what it found in this step, which the next step's count clears.
    void SetTargetingInUse() { _stepCounts->targetingInUse = _targeting; }
    ISkillCtrl* GetSkillCtrl() const { return _skillCtrl; }
    void SetSkillCtrl(ISkillCtrl* skillCtrl) {
        _skillCtrl = skillCtrl;
        _skillsCountSteps = false;
    }
    // The steps that have reached the skills' place in the unit's count, on which the skills' cool-downs and timers
    // run. The skills themselves are counted on a step only while they hold cards, whose cool-downs count each step.
    const uint64_t* GetSkillTicks() const { return &_stepCounts->skillTicks; }
    void SetSkillsCountSteps(bool counted) {
        _skillsCountSteps = counted;
        if (counted) WakeCount();
    }
    IAlertCtrl* GetAlertCtrl() const { return _alertCtrl; }
    void SetAlertCtrl(IAlertCtrl* alertCtrl) {
        _alertCtrl = alertCtrl;
        _hasAlerts = false;
    }
    // Kept by the alert controller, so that a step passes a unit without alerts by without reading it.
    void SetHasAlerts(bool hasAlerts) {
        _hasAlerts = hasAlerts;
        if (hasAlerts) {
            NoteFrameWork();
            WakeCount();
        }
    }
    ILocalAvoidance* GetLocalAvoidance() const { return _localAvoidance; }
    void SetLocalAvoidance(ILocalAvoidance* localAvoidance) { _localAvoidance = localAvoidance; }
    IBodyguarding* GetBodyguarding() const { return _bodyguarding; }
    void SetBodyguarding(IBodyguarding* bodyguarding) { _bodyguarding = bodyguarding; }
    IMoveToInput* GetMoveToInput() const { return _moveToInput; }
    void SetMoveToInput(IMoveToInput* moveToInput) { _moveToInput = moveToInput; }
    IFollowedMode* GetFollowedMode() const { return _followedMode; }
    void SetFollowedMode(IFollowedMode* followedMode) { _followedMode = followedMode; }
    IFollowingMode* GetFollowingMode() const { return _followingMode; }
    void SetFollowingMode(IFollowingMode* followingMode) { _followingMode = followingMode; }
    IRoaming* GetRoaming() const { return _roaming; }
    void SetRoaming(IRoaming* roaming) {
        _roaming = roaming;
        _roamsOrDetects = _roaming || _detectorCtrl;
    }
    IDetectorCtrl* GetDetectorCtrl() const { return _detectorCtrl; }
    void SetDetectorCtrl(IDetectorCtrl* detectorCtrl) {
        _detectorCtrl = detectorCtrl;
        _roamsOrDetects = _roaming || _detectorCtrl;
        if (detectorCtrl) NoteFrameWork();
    }
    IDealOnHit* GetDealOnHit() const { return _dealOnHit; }
    void SetDealOnHit(IDealOnHit* dealOnHit) {
        _dealOnHit = dealOnHit;
        WakeCount();
    }
    IBerserker* GetBerserker() const { return _berserker; }
    void SetBerserker(IBerserker* berserker) {
        _berserker = berserker;
        WakeCount();
    }
    IMarbleUnit* GetMarbleUnit() const { return _marbleUnit; }
    void SetMarbleUnit(IMarbleUnit* marbleUnit) { _marbleUnit = marbleUnit; }
    // These three also keep the state bit of the same name.
    ILevitation* GetLevitation() const { return _levitation; }
    void SetLevitation(ILevitation* levitation);
    IBuffOnOff* GetImmortal() const { return _immortal; }
    void SetImmortal(IBuffOnOff* immortal);
    IBuffOnOff* GetImmuneCC() const { return _immuneCC; }
    void SetImmuneCC(IBuffOnOff* immuneCC);

    // Makes the unit's next step count every part and controller, for one that was given something to count since
    // its last count found nothing: the reactions to hits do, as they gain one.
    void WakeCount() { _stepCounts->wakeTick = 0; }

private:
    struct MergedParams;

    static inline uint64_t _knowEnemiesChangeCount = 0;

    void ClearTargets();
    void NoteFrameWork();
    void NoteFlags();
    void NoteSpawner(bool had);
    // Whether a step's count would reach any part or controller, other than the buffs, which wait for their tick, and
    // the targeting, which the count reaches either way.
    bool CountsEachStep() const;
    void CountParts(float elapsedTime, bool step);
    template <class Visit>
    void ForEachCtrlSlot(Visit visit);

    // Fixed for the object's existence.
    const void* _dicKey;
    int _modelId;
    Team* _makerTeam = nullptr;
    Setting::UnitData* _unitData;
    View::UnitView* _view;
    // The view's animator's place in the world's table of steps, held here, so that the step's walk over the animators
    // goes from the unit straight to it and most steps do not open the animator.
    AnimatorStep* _animatorStep = nullptr;
    // The step's handling of the clips' events reads this and, where it is due, the view: so it reads no other line of
    // the unit.
    UnitAnimWork* _animWork;
    // Room left as it was, so that the fields below keep their cache lines.
    [[maybe_unused]] std::byte _spare[8]{};

    UnitId* _id = nullptr;
    UnitFlag _flag;
    int _cardIndex = -1;
    // What the physics update asks of the unit besides the slots below, in the room that the line leaves after the
    // card's number: with these it reads no other line of a unit that neither roams nor detects.
    bool _hasAlerts = false;
    bool _doesKnowEnemies = false;
    bool _canBeHitByAllianceTraps = false;
    bool _roamsOrDetects = false;  // `_roaming` or `_detectorCtrl` is set.

    // What the walks over every unit in each step and frame read, in a few cache lines beside the identity: the
    // controller slots and the counts that decide which of them a step passes by. A large army does not fit in the
    // cache, so each walk pays for every line it reads of every unit.
    // The physics update reads the first of these lines, and the head of the second where the unit roams or detects.
    // A step's count reads none of them, unless it counts the parts and controllers; then it reads the lines up to the
    // step counts' place and the next one's head too. What it reads on a count of another length, and what no walk
    // over every unit reads, comes after.
    IActionCtrl* _actionCtrl = nullptr;
    IUnitProcessor* _phyCtrl = nullptr;
    ITargeting* _targeting = nullptr;
    ILevitation* _levitation = nullptr;
    IAlertCtrl* _alertCtrl = nullptr;
    IRoaming* _roaming = nullptr;
    IDetectorCtrl* _detectorCtrl = nullptr;
    bool _actionsCounted = false;
    bool _skillsCountSteps = false;
    IBuffOnOff* _immortal = nullptr;
    IBuffOnOff* _immuneCC = nullptr;
    IBuffUpDownUnit* _buffUpDown = nullptr;
    uint64_t _buffUpDownWakeTick = 0;
    ISkillCtrl* _skillCtrl = nullptr;
    // The unit's counts of steps, in its team's table: a step that finds the unit's count asleep reads nothing else
    // of the unit but its physics.
    UnitStepCounts* _stepCounts;
    // Room left as it was, so that the fields below keep their cache lines.
    [[maybe_unused]] std::byte _spareCounts[24]{};
    IDealOnHit* _dealOnHit = nullptr;
    IBerserker* _berserker = nullptr;
    ISpawner* _spawner = nullptr;
    ISquad* _squad = nullptr;
    std::unique_ptr<Sp> _sp;
    StepCountdown _noActionTimer;
    IMoverInTileMap* _moverInTileMap = nullptr;
    ITrap* _trap = nullptr;
    IBarricade* _barricade = nullptr;
    bool _noAction = false;
    bool _combat = false;

    UnitPhy _phy;
    Stat _stat;
    std::vector<Setting::SkillData>* _skillData = nullptr;
    Setting::ModelEventParam* _eventParam = nullptr;
    std::unique_ptr<MergedParams> _mergedParams;
    SkillSummary* _skillSummary = nullptr;
    std::unique_ptr<AtkSuccessSpUpChecker> _atkSucSpUpChecker;

    IFieldMobSpawner* _fieldMobSpawner = nullptr;
    IHeroSpawner* _heroSpawner = nullptr;
    IBldgGroup* _bldgGroup = nullptr;
    ISquadMember* _squadMember = nullptr;
    IDie* _die = nullptr;
    IMonsterGroup* _monsterGroup = nullptr;

    UnitCache _target;
    UnitCache _markedTarget;
    UnitCache _lastValidTargetEnemy;
    HistoryUnit* _targetingHistoryUnit = nullptr;
    HistoryRecorder* _targetingHistoryRecorder = nullptr;
    Vec3 _targetPos{};
    bool _markedTargetInRange = false;

    bool _afterFirstHit = false;
    bool _hasCombatStartTime = false;
    float _combatStartTime = 0;
    float _summonTime = 0;

    ILocalAvoidance* _localAvoidance = nullptr;
    IBodyguarding* _bodyguarding = nullptr;
    IMoveToInput* _moveToInput = nullptr;
    IFollowedMode* _followedMode = nullptr;
    IFollowingMode* _followingMode = nullptr;
    IMarbleUnit* _marbleUnit = nullptr;

    UnitList* _listedIn = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
