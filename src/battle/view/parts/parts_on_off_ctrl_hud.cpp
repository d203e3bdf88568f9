// A unit's HUD items: each is made when it is first shown and destroyed when it is hidden.
#include "battle/setup/records/unit_view_data.h"
#include "battle/view/common/unit_parts.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/hud/anchor_3d_to_2d.h"
#include "battle/view/parts/parts_on_off_ctrl.h"

namespace Ostrevan::Ingame::View {

namespace {

// Does nothing when no item is shown, so the hide methods may be called repeatedly. The item is
// only told to destroy itself; the container is not changed here.
template <class T>
void DestroyItem(const HudItemContainer<T>& container) {
    if (T* item = container.GetHudItem()) item->Destroy();
}

}  // namespace

// Finds the node's anchor or adds one, so items that name the same node share a single anchor. The
// root stands in for a null node, which means that items without a node of their own meet there.
Anchor3dTo2d* PartsOnOffCtrl::GetAnchor3dTo2d(Node* tr3d) {
    Node* point = tr3d ? tr3d : _unitViewData->node();
    auto* anchor = point->GetComponent<Anchor3dTo2d>();
    return anchor ? anchor : point->AddComponent<Anchor3dTo2d>();
}

Anchor3dTo2d* PartsOnOffCtrl::GetCachedAnchor(Handle<Anchor3dTo2d>& cached, Node* tr3d) {
    // The handle belongs to the caller's kind of item. The node is searched on first use, and
    // again if the handle has become empty.
    if (!cached) cached = GetAnchor3dTo2d(tr3d);
    return cached;
}

// The HP bar, the summon timer and the build timer all hang on this anchor.
Anchor3dTo2d* PartsOnOffCtrl::GetHeadBarAnchor() {
    return GetCachedAnchor(_headBarAnchor, _unitViewData->headBarAnchor);
}

Anchor3dTo2d* PartsOnOffCtrl::GetTextAnchor() {
    // Without a node for text, the head bar's anchor is used and _textAnchor stays empty.
    return _unitViewData->textAnchor ? GetCachedAnchor(_textAnchor, _unitViewData->textAnchor) : GetHeadBarAnchor();
}

// True only if an item is missing, wanted and possible to make. The getters rely on it before they
// use _unitViewData or the view handler. On false they return what the container holds, which is
// null when nothing was made, so their callers check the result.
bool PartsOnOffCtrl::NeedsItem(const IUnitHudItem* item, bool makeIfNull) const {
    return !item && makeIfNull && _unitViewData && ViewHandler::instance();
}

IHeadHpBar* PartsOnOffCtrl::GetHeadHpBar(bool makeIfNull) {
    if (!NeedsItem(_headHpBarContainer.GetHudItem(), makeIfNull)) return _headHpBarContainer.GetHudItem();
    IViewHandler& view = *ViewHandler::instance();
    // The bar is not stored here: the container goes along by address, and later calls read the
    // item from it. The other getters work the same way.
    IHeadHpBar* bar = view.MakeHeadHpBar(_unitViewData->headBarPrefab, _unitParts->IsMyTeam(), GetHeadBarAnchor(),
                                         &_headHpBarContainer);
    if (!bar) return nullptr;
    // This setup belongs to a new bar alone. Later calls to ShowHeadHp find the bar in the
    // container and change just its HP.
    if (!view.IsDefenseMode()) bar->SetInfinityTimeToLive();
    bar->SetLevel(_unitViewData->unitData.level);
    return bar;
}

void PartsOnOffCtrl::ShowHeadHp(float hpRatio) {
    if (_unitParts->IsMyBoss()) return;  // the boss has a gauge of its own
    if (IHeadHpBar* bar = GetHeadHpBar(true)) bar->ShowHP(hpRatio);
}

void PartsOnOffCtrl::HideHeadHp() {
    DestroyItem(_headHpBarContainer);
}

ITimerBar* PartsOnOffCtrl::GetSummonTimer(bool makeIfNull) {
    if (!NeedsItem(_summonTimerContainer.GetHudItem(), makeIfNull)) return _summonTimerContainer.GetHudItem();
    return ViewHandler::instance()->MakeSummonTimer(_unitViewData->timerBarPrefab, GetHeadBarAnchor(),
                                                    &_summonTimerContainer);
}

void PartsOnOffCtrl::ShowSummonTime(float time) {
    if (ITimerBar* timer = GetSummonTimer(true)) timer->ShowTimer(time);
}

void PartsOnOffCtrl::HideSummonTime() {
    DestroyItem(_summonTimerContainer);
}

void PartsOnOffCtrl::SetCountInSummonTimer(int count, int maxCount) {
    // A count does not make a timer: one that arrives before ShowSummonTime is dropped, so the
    // timer must be shown first.
    if (ITimerBar* timer = GetSummonTimer(false)) timer->SetCount(count, maxCount);
}

void PartsOnOffCtrl::SetCountInSummonTimer(int count) {
    if (ITimerBar* timer = GetSummonTimer(false)) timer->SetCount(count);
}

void PartsOnOffCtrl::SetMaxCountInSummonTimer(int maxCount) {
    if (ITimerBar* timer = GetSummonTimer(false)) timer->SetMaxCount(maxCount);
}

ITimerBar* PartsOnOffCtrl::GetBuildTimer(bool makeIfNull) {
    if (!NeedsItem(_buildTimerContainer.GetHudItem(), makeIfNull)) return _buildTimerContainer.GetHudItem();
    // The build timer has a container of its own, so it can be shown and hidden independently of
    // the summon timer on the same anchor.
    return ViewHandler::instance()->MakeBuildTimer(_unitViewData->buildTimerBarPrefab, GetHeadBarAnchor(),
                                                   &_buildTimerContainer);
}

void PartsOnOffCtrl::ShowBuildTime(float time) {
    if (ITimerBar* timer = GetBuildTimer(true)) timer->ShowTimer(time);
}

void PartsOnOffCtrl::HideBuildTime() {
    DestroyItem(_buildTimerContainer);
}

IFollow* PartsOnOffCtrl::GetFollow(bool makeIfNull) {
    if (!NeedsItem(_followContainer.GetHudItem(), makeIfNull)) return _followContainer.GetHudItem();
    // The anchor is looked up only when an item is about to be made, so a query with makeIfNull
    // false adds no component to the unit.
    return ViewHandler::instance()->MakeFollow(GetCachedAnchor(_followAnchor, _unitViewData->followAnchor),
                                               &_followContainer);
}

void PartsOnOffCtrl::ShowFollow(bool onOff, bool showNoLeaderRandom) {
    if (!onOff) return DestroyItem(_followContainer);
    // Show runs on each call, also for an item that exists already, and passes the leader state of
    // that moment. After a change of leader the item needs another call.
    if (IFollow* follow = GetFollow(true)) follow->Show(_unitParts->IsMyLeader(), showNoLeaderRandom);
}

IAttack* PartsOnOffCtrl::GetAttack(bool makeIfNull) {
    if (!NeedsItem(_attackContainer.GetHudItem(), makeIfNull)) return _attackContainer.GetHudItem();
    return ViewHandler::instance()->MakeAttack(GetCachedAnchor(_attackAnchor, _unitViewData->attackAnchor),
                                               &_attackContainer);
}

void PartsOnOffCtrl::ShowAttack(bool onOff) {
    if (!onOff) return DestroyItem(_attackContainer);
    if (IAttack* attack = GetAttack(true)) attack->Show(_unitParts->IsMyLeader());
}

ICombat* PartsOnOffCtrl::GetCombat(bool makeIfNull) {
    if (!NeedsItem(_combatContainer.GetHudItem(), makeIfNull)) return _combatContainer.GetHudItem();
    return ViewHandler::instance()->MakeCombat(GetCachedAnchor(_combatAnchor, _unitViewData->combatAnchor),
                                               &_combatContainer);
}

void PartsOnOffCtrl::ShowCombat(bool onOff) {
    if (!onOff) return DestroyItem(_combatContainer);
    if (ICombat* combat = GetCombat(true)) combat->Show();
}

IIcon2dIn3d* PartsOnOffCtrl::GetExplorerIcon(bool makeIfNull) {
    IIcon2dIn3d* icon = _explorerIconContainer.GetHudItem();
    // The order matters: NeedsItem has checked _unitViewData before boxInExplorer is read. For a
    // unit without that box, icon is null here, so ShowExplorerIcon(true) shows nothing.
    if (!NeedsItem(icon, makeIfNull) || !_unitViewData->boxInExplorer) return icon;
    return ViewHandler::instance()->MakeExplorerBox(GetCachedAnchor(_explorerIconAnchor, _unitViewData->fxTop),
                                                    &_explorerIconContainer);
}

void PartsOnOffCtrl::ShowExplorerIcon(bool onOff) {
    if (!onOff) return DestroyItem(_explorerIconContainer);
    if (IIcon2dIn3d* icon = GetExplorerIcon(true)) icon->Show();
}

void PartsOnOffCtrl::ResetHudAnchors() {
    // Anchors that were never looked up are skipped, not made. The handles keep their anchors, so
    // the next item uses them again.
    for (Anchor3dTo2d* anchor :
         {_textAnchor, _headBarAnchor, _followAnchor, _attackAnchor, _combatAnchor, _explorerIconAnchor}) {
        if (anchor) anchor->Reset();
    }
}

void PartsOnOffCtrl::HideAllHuds() {
    // With false these calls return before they ask for the unit's leader state or make an item.
    ShowFollow(false, false);
    ShowAttack(false);
    ShowCombat(false);
    ShowExplorerIcon(false);
    HideSummonTime();
    HideBuildTime();
    HideHeadHp();
    // The anchors are reset last, after the items that hang on them have been told to go.
    ResetHudAnchors();
}

}  // namespace Ostrevan::Ingame::View
