#pragma once

#include <optional>
#include <vector>

#include "battle/view/common/hud_items.h"
#include "battle/view/parts/on_off_switches.h"

namespace Ostrevan::Ingame::View {

// Switches a unit's optional parts: the objects that its clips turn on and off, its move trail and sound, and its HUD
// items.
class PartsOnOffCtrl {
public:
    PartsOnOffCtrl(Setting::UnitViewData* unitViewData, UnitParts* unitParts, SoundDupHandler* soundDupHandler);

    void SetAnimEventParam(Setting::AnimEventParam* animEvParam);
    void SetFxCtrl(FxCtrl* fxCtrl);
    // Checked inline: most units have no switch counting down in most frames.
    void UpdateView(float elapsedTime) {
        if (IsBusy()) UpdateSwitches(elapsedTime);
    }
    // Whether a switch waits for its time to go off or fade.
    bool IsBusy() const {
        return _objOffResvd || (_moveTrailSwitch && !_moveTrailSwitch->IsIdle()) ||
               (_moveSoundSwitch && !_moveSoundSwitch->IsIdle());
    }

    void GameObjectOn(int paramElem);
    void GameObjectOff(int paramElem);
    void MoveTrailOn();
    void MoveTrailOff(bool immediately);
    void MoveSoundOn();
    void MoveSoundOff(bool immediately);

    // The anchor on that node, or on the unit's root for none.
    Anchor3dTo2d* GetAnchor3dTo2d(Node* tr3d);
    Anchor3dTo2d* GetHeadBarAnchor();
    Anchor3dTo2d* GetTextAnchor();

    IHeadHpBar* GetHeadHpBar(bool makeIfNull);
    void ShowHeadHp(float hpRatio);
    void HideHeadHp();

    ITimerBar* GetSummonTimer(bool makeIfNull);
    void ShowSummonTime(float time);
    void HideSummonTime();
    void SetCountInSummonTimer(int count, int maxCount);
    void SetCountInSummonTimer(int count);
    void SetMaxCountInSummonTimer(int maxCount);

    ITimerBar* GetBuildTimer(bool makeIfNull);
    void ShowBuildTime(float time);
    void HideBuildTime();

    IFollow* GetFollow(bool makeIfNull);
    void ShowFollow(bool onOff, bool showNoLeaderRandom);
    IAttack* GetAttack(bool makeIfNull);
    void ShowAttack(bool onOff);
    ICombat* GetCombat(bool makeIfNull);
    void ShowCombat(bool onOff);
    IIcon2dIn3d* GetExplorerIcon(bool makeIfNull);
    void ShowExplorerIcon(bool onOff);

    void ResetHudAnchors();
    void HideAllHuds();

private:
    void UpdateSwitches(float elapsedTime);
    // A switch that counts down gives the unit's frames work.
    void NoteBusy();
    ObjOnOffSwitch* GetObjSwitch(int paramElem);
    Anchor3dTo2d* GetCachedAnchor(Handle<Anchor3dTo2d>& cached, Node* tr3d);
    bool NeedsItem(const IUnitHudItem* item, bool makeIfNull) const;

    // First, as every frame asks whether they are busy (IsBusy); the rest is read only when something happens.
    bool _objOffResvd = false;
    std::optional<MoveTrailOnOffSwitch> _moveTrailSwitch;
    std::optional<MoveSoundOnOffSwitch> _moveSoundSwitch;

    Setting::UnitViewData* _unitViewData;
    Setting::AnimEventParam* _animEvParam = nullptr;
    UnitParts* _unitParts;

    std::vector<std::optional<ObjOnOffSwitch>> _objSwitches;

    Handle<Anchor3dTo2d> _textAnchor;
    Handle<Anchor3dTo2d> _headBarAnchor;
    Handle<Anchor3dTo2d> _followAnchor;
    Handle<Anchor3dTo2d> _attackAnchor;
    Handle<Anchor3dTo2d> _combatAnchor;
    Handle<Anchor3dTo2d> _explorerIconAnchor;

    HudItemContainer<IHeadHpBar> _headHpBarContainer;
    HudItemContainer<ITimerBar> _summonTimerContainer;
    HudItemContainer<ITimerBar> _buildTimerContainer;
    HudItemContainer<IFollow> _followContainer;
    HudItemContainer<IAttack> _attackContainer;
    HudItemContainer<ICombat> _combatContainer;
    HudItemContainer<IIcon2dIn3d> _explorerIconContainer;
};

}  // namespace Ostrevan::Ingame::View
