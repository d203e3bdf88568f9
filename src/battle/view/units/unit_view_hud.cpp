// The unit view's HUD items, marks and switch visuals.
#include "battle/view/common/view_handler.h"
#include "battle/view/units/unit_view.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/time.h"

namespace Ostrevan::Ingame::View {

// Only my leader and my boss have a bar in the UI; for other units this does nothing.
void UnitView::ShowUiHp(float hp, float hpRatio) {
    IViewHandler* view = ViewHandler::instance();
    if (!view) return;
    if (_parts.IsMyLeader()) {
        view->ShowLeaderHp(hp, hpRatio);
    } else if (_parts.IsMyBoss()) {
        view->ShowBossHp(hp, hpRatio);
    }
}

void UnitView::ShowHpChange(float /*prevHp*/, float hpChange, float nextHp, float hpRatio, bool isCri, bool isDot,
                            bool isKilled, bool showText) {
    // Healing and damage over time do not flash; only a direct loss of health does.
    if (hpChange < 0 && !isDot) {
        // A large unit is struck by many at once, and a full flash would leave it white throughout.
        constexpr float kFullFlashRadius = 0.4f;
        // The strength falls with the body's radius: up to 0.4 it is 1, at 0.8 it is 0.5 and at
        // 1.6 it is 0.25. Taking the larger of the two also keeps the divisor from being zero.
        const float strength = kFullFlashRadius / std::max(_unitViewData->unitData.bodyRadius, kFullFlashRadius);
        for (SkinnedMeshRenderer* figure : _figures) {
            if (figure) figure->Flash(Color().WithAlpha(strength));
        }
    }
    // The bars follow every change, so they come before the test of `showText`, which holds back
    // the number alone.
    ShowHp(hpRatio);
    ShowUiHp(nextHp, hpRatio);
    IViewHandler* view = ViewHandler::instance();
    if (!view || !showText) return;
    view->ShowDamageText(_partsOnOffCtrl.GetTextAnchor(), hpChange, _parts.IsMyTeam(), _unitViewData->textRandomPower,
                         isCri, isDot, isKilled);
}

void UnitView::ShowSpChange(float spChange) {
    if (IViewHandler* view = ViewHandler::instance())
        view->ShowSpText(_partsOnOffCtrl.GetTextAnchor(), ToInt(spChange));
}

void UnitView::ShowImmune() {
    IViewHandler* view = ViewHandler::instance();
    if (view) view->ShowImmuneText(_partsOnOffCtrl.GetTextAnchor(), _unitViewData->textRandomPower);
}

void UnitView::ShowCC(float duration) {
    IViewHandler* view = ViewHandler::instance();
    if (view && _parts.IsMyLeader()) view->ShowLeaderCC(_partsOnOffCtrl.GetHeadBarAnchor(), duration);
}

// `buffKey` is what ties an icon to its end: HideBuffIcon must be given the same key, while the
// unit still has the same role, or it looks for the icon on another bar.
void UnitView::ShowBuffIcon(Setting::ImpactType buffType, bool isBuff, float duration, const void* buffKey) {
    IViewHandler* view = ViewHandler::instance();
    if (!view) return;
    if (_parts.IsMyLeader()) {
        view->ShowLeaderBuff(buffType, isBuff, duration, buffKey);
    } else if (_parts.IsMyBoss()) {
        view->ShowBossBuff(buffType, isBuff, duration, buffKey);
    }
}

void UnitView::HideBuffIcon(const void* buffKey) {
    IViewHandler* view = ViewHandler::instance();
    if (!view) return;
    if (_parts.IsMyLeader()) {
        view->HideLeaderBuff(buffKey);
    } else if (_parts.IsMyBoss()) {
        view->HideBossBuff(buffKey);
    }
}

// Only my leader's target is marked. Without a target, or with `noHUD`, the two nulls take away
// the mark of an earlier target rather than leave it standing.
void UnitView::ShowTarget(UnitView* targetView, bool noHUD) {
    IViewHandler* view = ViewHandler::instance();
    if (!view || !_parts.IsMyLeader()) return;
    if (targetView && !noHUD) {
        view->ShowTarget(targetView, targetView->_parts.GetTargetTr());
    } else {
        view->ShowTarget(nullptr, nullptr);
    }
}

// The follow and attack marks are kept opposite, so one call sets both.
void UnitView::ShowFollowMode(bool onOff, bool showNoLeaderRandom) {
    _partsOnOffCtrl.ShowFollow(onOff, showNoLeaderRandom);
    _partsOnOffCtrl.ShowAttack(!onOff);
}

void UnitView::ShowCombat() {
    _partsOnOffCtrl.ShowCombat(true);
    if (!_unitViewData->monsterAdFx) return;
    _unitViewData->monsterAdFx->SetActive(true);
    _monsterAdOn = true;
    // A unit at rest may have left the list of those whose frames have work. `_monsterAdOn` now
    // keeps it from resting, but the unit has to be noted again for its frames to be run.
    _parts.NoteFrameWork();
    // An end on the scene's clock, not a time left: at 12 s with a duration of 3 s it is 15.
    // Another call while the effect shows moves the end back.
    _monsterAdEndTime = Time::SinceSceneLoad() + _unitViewData->monsterAdFxTime;
}

void UnitView::ShowDetectRange(bool onOff) {
    SetActive(_unitViewData->detectRangeTr, onOff);
}

void UnitView::RotateDetectRange(float angle) {
    Node* marker = _unitViewData->detectRangeTr;
    if (!marker) return;
    // The right-hand turn comes first: it brings the marker's initial pose into the unit's facing,
    // and then `angle` turns it about the vertical. For a unit facing +x and an offset of (0, 0,
    // 2), angle 0 puts the marker 2 along +x and angle 180 puts it 2 along -x. Each call starts
    // from the initial values, so angles do not add up.
    const Quat turn = AngleAxis(angle, kUp) * LookRotation(GetTrForward());
    marker->SetPosition(GetTrPos() + turn * _initDetectRangeOffset);
    marker->SetForward(turn * _initDetectRangeForward);
}

void UnitView::DetectSwitch(bool onOff) {
    SetActive(_unitViewData->switchViewData.detectedFx, onOff);
    IViewHandler* view = ViewHandler::instance();
    if (!view) return;
    // The icon is announced only on detection, while the button is told of both states, so that it
    // can be taken away again.
    if (onOff) view->ShowPullSwitchIcon(_unitViewData->unitData.IsGoldBox());
    view->ShowPullSwitchButton(onOff, this);
}

// One of the two effects shows at a time. Deactivating also withdraws the detection mark and the
// pull button; activating leaves them as they are.
void UnitView::ActivateSwitch(bool onOff) {
    SetActive(_unitViewData->switchViewData.activatedFx, onOff);
    SetActive(_unitViewData->switchViewData.deactivatedFx, !onOff);
    if (!onOff) DetectSwitch(false);
}

// Turns both effects off, where ActivateSwitch(false) would leave the deactivated one showing.
void UnitView::HideSwitchFx() {
    SetActive(_unitViewData->switchViewData.activatedFx, false);
    SetActive(_unitViewData->switchViewData.deactivatedFx, false);
    DetectSwitch(false);
}

// Sets the animator of the view data directly, not through `_anim`. A switch without an animator
// or a parameter name keeps its pose.
void UnitView::SwitchOnOff(bool onOff) {
    const std::string& parameter = _unitViewData->switchViewData.onOffAnimParamName;
    if (_unitViewData->animator && !parameter.empty()) _unitViewData->animator->SetBool(AnimId(parameter), onOff);
}

}  // namespace Ostrevan::Ingame::View
