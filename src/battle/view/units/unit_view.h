#pragma once

#include <vector>

#include "battle/setup/records/unit_view_data.h"
#include "battle/view/common/unit_parts.h"
#include "battle/view/common/view_obj.h"
#include "battle/view/parts/parts_on_off_ctrl.h"
#include "battle/view/units/anim_event_recver.h"

namespace Ostrevan::Ingame::View {

// All that is seen and heard of one unit: its animation, HUD items, effects, sounds and shadow. It is made with an
// instance of the unit's template and serves every life of the pooled unit. It starts on a cache line, so that what
// each step writes of its place and facing (ViewObj) takes no more lines than it must.
class alignas(64) UnitView : public ViewObj {
public:
    using FxParams = std::vector<Setting::FxParam>;

    UnitView(Node* rootTr, Setting::UnitViewData* unitViewData, AnimEventRecver::RecvdPool* recvdPool);
    ~UnitView();
    UnitView(const UnitView&) = delete;
    UnitView& operator=(const UnitView&) = delete;

    Setting::UnitViewData* GetUnitViewData() const { return _unitViewData; }
    // Inline, as the model asks it of every unit several times a step.
    UnitAnimCtrl* GetAnim() const { return _anim; }
    UnitParts* GetUnitParts() { return &_parts; }
    // The unit's own effects, those set in the world among them; none before its first life.
    const FxCtrl* GetFxCtrl() const { return _fxCtrl; }
    Setting::AnimEventParam* GetAnimEventParam() const { return _animEventParam; }
    const std::vector<Setting::PassiveSkillParamSet>* GetPassiveSkillEvents() const { return _passiveSkillEvents; }
    Vec3 GetAnimPos() const;

    // The pools of the effects and sounds that the unit's skills can play; each life holds them (GoPool::AddHolder).
    void SetSkillPools(const std::vector<Handle<GoPool>>* pools) { _skillPools = pools; }
    // A life.
    void SetEventParams(Setting::AnimEventParam* animEventParam,
                        const std::vector<Setting::PassiveSkillParamSet>* passiveSkillEvents);
    void SetId(int worldMask, int teamId, int ingameId);
    // `bodyHeight` is how tall the figure stands, in metres (none where unknown).
    void SetRole(bool myTeam, bool myLeader, bool myBoss, float bodyHeight = 0);
    void SummonBody();
    // Back to the hidden, pooled state.
    void ResetView();
    void HideBody() { ShowObj(false); }
    void ShowBody() { ShowObj(true); }
    void ShadowOnOff(bool onOff);
    void OnOffLevitation(bool onOff);
    // The body's offset from the unit's position at the end of the running step.
    void SetNextLocalPos(Vec3 localPos);
    bool UpdateToNextLocalPos(Vec3& lastLocalPos);
    // Whether the view stands at its last ends, with none ahead, no body off its root and a ground that leaves it be:
    // then giving it the same last ends again would change nothing that shows. The flag, which its owner keeps while
    // that holds, is cleared when the body leaves the root.
    bool RestsAtLastEnds() const { return !HasNextPos() && !HasNextForward() && !_hasBody && GroundRests(); }
    void SetRestFlag(bool* flag) { _restFlag = flag; }
    // In line, as it is asked of every unit each frame and most units rest while nothing draws.
    void UpdateView(float elapsedTime, float timeRatio, bool onGround, float bodyRadius) {
        if (!RestsThisFrame(onGround)) UpdateFrame(elapsedTime, timeRatio, onGround, bodyRadius);
    }
    // The same in two halves, for a caller that looks the arguments up only for a frame with work.
    bool RestsThisFrame(bool onGround) const { return FramesAreFollowed() && RestsUndrawn(onGround); }
    void UpdateFrame(float elapsedTime, float timeRatio, bool onGround, float bodyRadius);
    // Whether the unit may leave the list of those whose frames have work (UnitFrameWork): its view rests, and nothing
    // but a call that puts it back could change that. The lift by facing hangs on the unit being on the ground.
    bool MayLeaveFrameWork(bool onGround) const { return !_differentiatePosY && RestsThisFrame(onGround); }
    // A small lift by facing, so that flat units that overlap do not flicker through each other.
    static float DifferentiatePosY(Vec3 forwardNorm, float posY);

    // HUD, marks and texts.
    void ShowHp(float hpRatio) { _partsOnOffCtrl.ShowHeadHp(hpRatio); }
    void ShowUiHp(float hp, float hpRatio);
    void ShowHpChange(float prevHp, float hpChange, float nextHp, float hpRatio, bool isCri, bool isDot, bool isKilled,
                      bool showText);
    void ShowSpChange(float spChange);
    void ShowImmune();
    void ShowCC(float duration);
    void ShowBuffIcon(Setting::ImpactType buffType, bool isBuff, float duration, const void* buffKey);
    void HideBuffIcon(const void* buffKey);
    void ShowTarget(UnitView* targetView, bool noHUD);
    void ShowFollowMode(bool onOff, bool showNoLeaderRandom);
    void ShowCombat();
    void ShowExplorerIcon(bool onOff) { _partsOnOffCtrl.ShowExplorerIcon(onOff); }
    void ShowDetectRange(bool onOff);
    void RotateDetectRange(float angle);
    void ShowSummonTime(float time) { _partsOnOffCtrl.ShowSummonTime(time); }
    void HideSummonTime() { _partsOnOffCtrl.HideSummonTime(); }
    void SetCountInSummonTimer(int count, int maxCount) { _partsOnOffCtrl.SetCountInSummonTimer(count, maxCount); }
    void SetCountInSummonTimer(int count) { _partsOnOffCtrl.SetCountInSummonTimer(count); }
    void SetMaxCountInSummonTimer(int maxCount) { _partsOnOffCtrl.SetMaxCountInSummonTimer(maxCount); }
    void ShowBuildTime(float time) { _partsOnOffCtrl.ShowBuildTime(time); }
    void HideBuildTime() { _partsOnOffCtrl.HideBuildTime(); }

    // Units that are switches.
    void DetectSwitch(bool onOff);
    void ActivateSwitch(bool onOff);
    void HideSwitchFx();
    void SwitchOnOff(bool onOff);

    // Effects and sounds; they do nothing between lives. Records and lists are told apart by address.
    void StartFx(int makerIngameId, const Setting::FxParam* fxParam, Vec3 hitDir, bool ignoreCustomAnchor,
                 bool onlyWithTime, const FxParams* fxParams);
    void StartFx(int makerIngameId, const FxParams& fxParams, Vec3 hitDir, bool ignoreCustomAnchor, bool onlyWithTime);
    void StartFx(const FxParams& fxParams, Vec3 hitDir, bool ignoreCustomAnchor);
    void StopFx(int makerIngameId, const Setting::FxParam* fxParam);
    void StopFx(int makerIngameId, const FxParams& fxParams);
    void StopFx(const FxParams& fxParams);
    void StartHpMarbleAbsorbFx(Vec3 hitDir);
    void StartSpMarbleAbsorbFx(Vec3 hitDir);
    void StartLevitationDownFx();
    void StartReviveFxSound();
    void StartBerserkerFxSound();
    // Stops every effect that the unit's clips started.
    void ClearFxs();
    void StopMoveTrailFx();
    void StartSound(int makerIngameId, const Setting::SoundParam* soundParam);
    void StartSound(const Setting::SoundParam* soundParam);
    void StopSound(int makerIngameId, const Setting::SoundParam* soundParam);
    void StopSound(const Setting::SoundParam* soundParam);
    void PortalSound();

    // Animation.
    void Die();
    void Move(bool onOff);
    void Hit();
    void Stun(bool onOff);
    void Airborne(bool onOff, Vec3 dir);
    void Knockback(bool onOff);
    void SetMoveSpeedMultiplier(float multiplier);
    void SetAtkSpeedMultiplier(float multiplier);
    void SetCastingSpeedMultiplier(float multiplier);
    void SetTurnAtkSpeedMultiplier(float multiplier);
    void StopMoveFrontRear();
    void StopLeapAttack();
    void StopRush();
    void StopTurnAttack();
    void Combo();
    void Skill(int skillIndex);
    void StopSkill();
    void CastingFail();
    void StartSummon();
    void StopSummonMove();
    void PauseByShock();
    void ResumeFromShock();

private:
    // While nothing draws, most frames find nothing for the unit to do but blend its place, which its node follows by
    // itself.
    bool RestsUndrawn(bool onGround) const {
        if (_parts.GetFxWork() == UnitParts::FxWork::EveryFrame || _parts.HasRunningSounds() || _hasBody) return false;
        if (_partsOnOffCtrl.IsBusy() || !_parts.GetFxFixedAnchors().empty() || _monsterAdOn) return false;
        return !onGround || GroundRests();
    }
    // Whether the ground under the unit neither moves nor lifts it by its facing.
    bool GroundRests() const;
    void UpdatePosOnGround(float bodyRadius, float timeRatio);
    void UpdateShadow(Node& shadow);
    void SwitchMoveParts(bool onOff, bool immediately);
    void StartOwnFx(const Setting::FxParam& fxParam, Vec3 hitDir, bool ignoreCustomAnchor, bool onlyWithTime);

    // What a frame reads to tell whether the unit rests comes first, in a few lines after the blend of its place, as
    // every unit is asked each frame and most rest: a few flags here, then the fronts of the parts and of their
    // switches. The rest is read only when something happens.
    bool _monsterAdOn = false;
    // The authored layering by facing, kept here rather than looked up in the view data (whether the body has been
    // lifted is kept with the place, ViewObj::_hasBody).
    bool _differentiatePosY = false;
    bool _onMove = false;
    bool _onLevitation = false;
    float _monsterAdEndTime = 0;
    UnitParts _parts;
    PartsOnOffCtrl _partsOnOffCtrl;

    Setting::UnitViewData* _unitViewData;
    Handle<UnitAnimCtrl> _anim;
    std::vector<Handle<SkinnedMeshRenderer>> _figures;
    FxCtrl* _fxCtrl = nullptr;
    IngameSoundCtrl* _soundCtrl = nullptr;
    const std::vector<Handle<GoPool>>* _skillPools = nullptr;
    Setting::AnimEventParam* _animEventParam = nullptr;
    const std::vector<Setting::PassiveSkillParamSet>* _passiveSkillEvents = nullptr;
    Vec3 _initShadowLocalScale{1};
    Vec3 _initDetectRangeOffset{0};
    Vec3 _initDetectRangeForward{0, 0, 1};
    bool* _restFlag = nullptr;
};

}  // namespace Ostrevan::Ingame::View
