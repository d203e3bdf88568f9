#include "battle/model/units/unit.h"

#include <cstddef>
#include <utility>

#include "battle/model/common/model_handler.h"
#include "battle/model/units/atk_success_sp_up_checker.h"
#include "battle/model/units/i_field_mob_spawner.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/i_spawner.h"
#include "battle/model/units/i_squad.h"
#include "battle/model/units/skill_summary.h"
#include "battle/model/units/sp.h"
#include "battle/model/units/targeting_history.h"
#include "battle/model/units/unit_list.h"
#include "battle/setup/records/field_mob.h"
#include "battle/setup/records/rune_skill_data.h"
#include "battle/setup/records/unit_view_data.h"
#include "battle/view/units/unit_anim_ctrl.h"
#include "battle/view/units/unit_view.h"
#include "engine/anim/animator.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Ostrevan::Ingame::Model {

using namespace Setting;

namespace {

struct Trait {
    bool UnitData::*field;
    uint64_t flags;
};

constexpr uint64_t kHiddenMask = UnitFlag::Inborn_AvoidTargeter | UnitFlag::Inborn_AvoidDealer;

constexpr Trait kTraits[] = {
    {&UnitData::mapObject, UnitFlag::Inborn_MapObject},
    {&UnitData::obstacle, UnitFlag::Inborn_Obstacle},
    {&UnitData::isSwitch, UnitFlag::Inborn_Switch},
    {&UnitData::pusher, UnitFlag::Inborn_Pusher},
    {&UnitData::hasMoveStep, UnitFlag::Inborn_MoveStep},
    {&UnitData::primary, UnitFlag::Inborn_Primary},
    {&UnitData::primaryTarget, UnitFlag::Inborn_PrimaryTarget},
    {&UnitData::primaryTargeting, UnitFlag::Inborn_PrimaryTargeting},
    {&UnitData::moveOnlyToLeaderBoss, UnitFlag::Inborn_MoveOnlyToLeaderBoss},
    {&UnitData::attackOnlyLeaderBoss, UnitFlag::Inborn_AttackOnlyLeaderBoss},
    {&UnitData::avoidTargeter, UnitFlag::Inborn_AvoidTargeter},
    {&UnitData::avoidDealer, UnitFlag::Inborn_AvoidDealer},
    {&UnitData::immuneCC, UnitFlag::Inborn_ImmuneCC},
    {&UnitData::canTargetAfterAd, UnitFlag::Inborn_CanTargetAfterAd | kHiddenMask},
};

// The model's clock: a unit's ages are counted in steps, whatever the frame rate.
float Now() {
    const auto* model = ModelHandler::instance();
    return model ? model->GetStepTime() : 0;
}

}  // namespace

// The template's records followed by its rune's. Kept from life to life, so that they keep their addresses.
struct Unit::MergedParams {
    AnimEventParam animEventParam;
    ModelEventParam modelEventParam;
    std::vector<PassiveSkillParamSet> passiveSkillEvents;
    std::vector<SkillData> skillData;
};

Unit::Unit(const void* dicKey, int modelId, UnitData* unitData, View::UnitView* unitView, UnitAnimWork* animWork,
           UnitStepCounts* stepCounts)
    : _dicKey(dicKey),
      _modelId(modelId),
      _unitData(unitData),
      _view(unitView),
      _animWork(animWork),
      _stepCounts(stepCounts),
      _phy(unitData, unitView),
      _stat(unitData, unitView) {
    // The walks over every unit read the identity and the fields declared after it, up to the flags that end them, in
    // the few cache lines beside it; a field added among them, or one that grows, shows here rather than as a slower
    // battle.
    // The unit is not of standard layout, which leaves offsets to the compiler; ours gives them, as it lays out a class
    // without virtual bases.
    constexpr size_t kCacheLine = 64;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Unit, _id) <= kCacheLine);
    static_assert(offsetof(Unit, _combat) + sizeof(_combat) - offsetof(Unit, _id) <= 4 * kCacheLine);
    // One that counts reads the lines from the controller slots' first to the leader's points, four in all.
    static_assert(offsetof(Unit, _sp) + sizeof(_sp) - offsetof(Unit, _actionCtrl) / kCacheLine * kCacheLine <=
                  4 * kCacheLine);
    // The physics update of a unit that neither roams nor detects reads one line.
    static_assert(offsetof(Unit, _hasAlerts) / kCacheLine == offsetof(Unit, _alertCtrl) / kCacheLine);
    static_assert(offsetof(Unit, _roamsOrDetects) / kCacheLine == offsetof(Unit, _actionCtrl) / kCacheLine);
#pragma GCC diagnostic pop
    _stat.SetDirtyWake(&_stepCounts->wakeTick);
    ++_knowEnemiesChangeCount;  // A new unit may stand where a listed one stood.
    _view->ResetView();
    _view->GetUnitParts()->SetFramedUnit(this);
    if (View::UnitAnimCtrl* anim = _view->GetAnim()) {
        if (Animator* animator = anim->FindAnimator()) {
            _animatorStep = animator->GetStep();
            animator->SetStateWatch(&_animWork->stateChanged);
        }
        anim->GetEvRecver()->SetHeldFlag(&_animWork->waits);
    }
}

Unit::~Unit() {
    if (View::UnitAnimCtrl* anim = _view->GetAnim()) {
        if (Animator* animator = anim->FindAnimator()) animator->SetStateWatch(nullptr);
        anim->GetEvRecver()->SetHeldFlag(nullptr);
    }
    View::UnitParts* parts = _view->GetUnitParts();
    if (parts->IsListedForFrames() && World::Exists()) View::UnitFrameWork::Current().Remove(this);
    parts->SetFramedUnit(nullptr);
}

void Unit::NoteFrameWork() {
    _view->GetUnitParts()->NoteFrameWork();
}

void Unit::BindEventParams() {
    View::UnitAnimCtrl* anim = _view->GetAnim();
    AnimEventParam* animEventParam = anim ? &anim->animEventParam : nullptr;
    const std::vector<PassiveSkillParamSet>* passiveSkillEvents = anim ? &anim->passiveSkillEvents : nullptr;
    _eventParam = anim ? &anim->modelEventParam : nullptr;
    _skillData = &_unitData->skillData;

    if (RuneSkillData* rune = _view->GetUnitViewData()->runeSkillData) {
        if (!_mergedParams) _mergedParams = std::make_unique<MergedParams>();
        MergedParams& merged = *_mergedParams;
        const std::vector<PassiveSkillParamSet> noEvents;
        rune->MergeWithUnitData(animEventParam, _eventParam, anim ? anim->passiveSkillEvents : noEvents, *_skillData,
                                merged.animEventParam, merged.modelEventParam, merged.passiveSkillEvents,
                                merged.skillData);
        animEventParam = &merged.animEventParam;
        passiveSkillEvents = &merged.passiveSkillEvents;
        _eventParam = &merged.modelEventParam;
        _skillData = &merged.skillData;
    }
    _view->SetEventParams(animEventParam, passiveSkillEvents);
}

void Unit::Init(TeamType teamType, bool monster) {
    _flag.Clear();
    if (_listedIn) NoteFlags();
    SetTeam(teamType, monster);
    SetFlag(_unitData->airUnit ? UnitFlag::Inborn_AirUnit : UnitFlag::Inborn_GroundUnit, true);
    for (const Trait& trait : kTraits) {
        if (_unitData->*trait.field) SetFlag(trait.flags, true);
    }
    _cardIndex = -1;
    _stat.ResetStat();
}

void Unit::SetTeam(TeamType teamType, bool monster) {
    SetFlag(UnitFlag::Inborn_MyTeam, teamType == TeamType::MyTeam);
    SetFlag(UnitFlag::Inborn_MyMainEnemyTeam, teamType == TeamType::MyMainEnemyTeam);
    SetFlag(UnitFlag::Inborn_Monster, monster);
    SetFlag(UnitFlag::Inborn_Customer, !monster);
}

void Unit::SetRole(RoleType roleType) {
    const bool leaderOrBoss = roleType == RoleType::LeaderOrBoss;
    const bool wyvel = roleType == RoleType::Wyvel;
    SetFlag(UnitFlag::Inborn_Leader, leaderOrBoss && !IsMonster());
    SetFlag(UnitFlag::Inborn_Boss, leaderOrBoss && IsMonster());
    SetFlag(UnitFlag::Inborn_Wyvel, wyvel);
    SetFlag(UnitFlag::Inborn_Minion, !leaderOrBoss && !wyvel);
    SetFlag(UnitFlag::Inborn_MultiWaveBase, roleType == RoleType::MultiWaveBase);
    SetFlag(UnitFlag::Inborn_SingleWaveBase, roleType == RoleType::SingleWaveBase);

    _sp = IsLeader() ? std::make_unique<Sp>() : nullptr;
    if (_sp) WakeCount();
    _atkSucSpUpChecker = IsLeader() ? std::make_unique<AtkSuccessSpUpChecker>() : nullptr;
    _phy.SetUpdateKeepInBossRoom(leaderOrBoss || wyvel);
    _view->SetRole(IsMyTeam(), IsMyLeader(), IsMyBoss(), _unitData ? _unitData->bodyHeight : 0);
}

void Unit::NoteFlags() {
    _listedIn->NoteFlags(*this);
}

void Unit::NoteSpawner(bool had) {
    _listedIn->NoteSpawner(had, _spawner != nullptr);
}

void Unit::SetId(UnitId* id) {
    _id = id;
    _view->SetId(id->worldMask, id->teamId, id->ingameId);
    _phy.SetWorldMask(id->worldMask);
    // A new life, whose frames have work until one finds it at rest.
    NoteFrameWork();
}

void Unit::SummonReady() {
    _flag.ClearState();
    if (_listedIn) NoteFlags();
    _phy.ResetDetectRange(_unitData);
    ClearTargets();
    if (_targetingHistoryRecorder) _targetingHistoryRecorder->ClearRecord();
    _combatStartTime = 0;
    _canBeHitByAllianceTraps = _afterFirstHit = _combat = _doesKnowEnemies = _hasCombatStartTime = false;
    ++_knowEnemiesChangeCount;
    SetBirthTime();
    _noActionTimer.Clear();
    _noAction = false;

    // A defence battle has no boss room whose entrance would show the gauge.
    View::UnitAnimCtrl* anim = _view->GetAnim();
    if (anim && IsBoss() && UnitModelHandler::instance()->IsDefenseMode()) {
        anim->GetEvRecver()->RecvEvent(AnimEventType::BossGaugeOn, 0, 0, /*checkDuplication=*/true, /*log=*/false);
    }
}

void Unit::Kill() {
    ModelHandler::instance()->StartDie(this, GetTeamId(), /*deathFall=*/false, /*instant=*/false,
                                       /*canActivateBerserker=*/false, /*toHideGoldBox=*/false);
}

void Unit::Destroy() {
    if (_squad) {
        // Only members keep a squad's ranks closed, so one that goes without dying, as in a restart, does it now.
        _squad->RemoveUnit(_id);
        _squad->CountTimer(0);
    }
    _view->ResetView();
    _phy.ResetPhy();
    DestroyCtrls();
    if (_skillSummary) std::exchange(_skillSummary, nullptr)->Destroy();
    _sp.reset();
    _atkSucSpUpChecker.reset();
    // The spawner itself stays, to be reset in the object's next life.
    if (_spawner) _spawner->DestroyWaveNotes();
    _fieldMobSpawner = nullptr;
    _heroSpawner = nullptr;
    _bldgGroup = nullptr;
    SetMonsterGroup(nullptr);
    if (_squadMember) std::exchange(_squadMember, nullptr)->Destroy();
    ClearTargets();
    _die = nullptr;
    SetTargetingHistoryItems(nullptr, nullptr);
}

bool Unit::IsRoamer() const {
    const FieldMob* mob = _fieldMobSpawner ? _fieldMobSpawner->GetData() : nullptr;
    return mob && (!mob->waypoints.empty() || !mob->waypointTurns.empty());
}

void Unit::SetMonsterGroup(IMonsterGroup* monsterGroup) {
    _monsterGroup = monsterGroup;
    _squad = nullptr;
}

void Unit::SetSquad(ISquad* squad) {
    _monsterGroup = _squad = squad;
    if (squad) WakeCount();
}

void Unit::SetSummoning(bool onOff) {
    SetFlag(UnitFlag::State_Summoning | UnitFlag::State_SummoningUndetected, onOff);
    if (!onOff) SetBirthTime();
}

void Unit::SetBirthTime() {
    _summonTime = Now();
}

float Unit::GetAge() const {
    return Now() - _summonTime;
}

float Unit::GetMoveSpeed() const {
    return _stat.GetCurrent(_combat ? StatType::MoveSpeed : StatType::IdleMoveSpeed);
}

float Unit::GetCombatTime() const {
    return _hasCombatStartTime ? Now() - _combatStartTime : 0;
}

void Unit::Combat(bool onOff, Unit* from) {
    if (onOff) {
        SetKnowEnemies(true);
        if (!std::exchange(_hasCombatStartTime, true)) {
            _combatStartTime = Now();
            _phy.UpdateDetectRangeOnceCombat(_unitData);
        }
        if (from && !GetTarget()) SetTarget(from, /*isKnownEnemy=*/true);
    } else {
        ClearLastValidTargetEnemy();
    }
    _combat = onOff;
    _stat.UpdateCombat(onOff);
}

void Unit::SetKnowEnemies(bool onOff) {
    if (!onOff) {
        _hasCombatStartTime = false;
        _phy.ResetDetectRange(_unitData);
    }
    if (onOff == _doesKnowEnemies) return;

    // Units that wake together should not all cast in the same step.
    if (onOff && _skillCtrl && !IsFlagOn(NoRandomCoolMask)) _skillCtrl->StartRandomCool();
    _doesKnowEnemies = onOff;
    ++_knowEnemiesChangeCount;
    if (IsFlagOn(UnitFlag::Inborn_CanTargetAfterAd)) SetFlag(kHiddenMask, !onOff);
    UnitModelHandler::instance()->SetBadBattleUnitCount(GetTeamId());
}

}  // namespace Ostrevan::Ingame::Model
