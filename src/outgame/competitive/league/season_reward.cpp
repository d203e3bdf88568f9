/*
 * Lists the season gems of the tiers by walking the tier table and placing each id in a group and
 * a slot computed from the id alone. Groups are made on first need and reused by later refreshes,
 * which overwrite their rows. The list is rebuilt on enable and again when the league points
 * change while the screen is visible.
 */
#include "outgame/competitive/league/season_reward.h"

#include "core/tables/db_tier.h"
#include "engine/base/format.h"
#include "player/data_mngr.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

void TierReward::Set(int tierNumber, int minPoint, int reward, bool checkOn) {
    SetText(_name, fmt::format("Tier{}", tierNumber));
    SetText(_minPoint, FormatNumber(minPoint, "N0") + "+");
    SetText(_gem, FormatNumber(reward, "N0"));
    Ostrevan::SetActive(_check, checkOn);
}

void TierRewardGroup::Set(int tierId) {
    const DbTier& tiers = *DbTier::instance();
    tiers.SetStrSprite(_icon, tierId, DbTier::Str::icon);
    tiers.SetNoNumberedNameLabel(_name, tierId);
    node()->SetActive(true);
}

void TierRewardGroup::SetReward(int index, int tierNumber, int minPoint, int reward, bool checkOn) {
    // An index without a row on the template is ignored, so a group may carry fewer rows than
    // tiers.
    if (index < 0 || index >= static_cast<int>(_rewards.size()) || !_rewards[index]) return;
    _rewards[index]->Set(tierNumber, minPoint, reward, checkOn);
    _rewards[index]->node()->SetActive(true);
}

void TierRewardGroup::HideRewards() {
    for (TierReward* reward : _rewards) Ostrevan::SetActive(reward, false);
}

void TierRewardGroup::Hide() {
    HideRewards();
    node()->SetActive(false);
}

int SeasonReward::GetTierSeasonGem(LeagueType leagueType, int tierId) {
    return leagueType == LeagueType::Racing ? DbTier::instance()->GetInt(tierId, DbTier::Int::L1_reward) : 0;
}

void SeasonReward::Show(Callback onHide) {
    _onHide = std::move(onHide);
    if (_popup) {
        _popup->Show();
    } else {
        node()->SetActive(true);
    }
}

void SeasonReward::Hide() {
    if (_popup) {
        _popup->Hide();
    } else {
        node()->SetActive(false);
    }
    Fire(_onHide);
}

bool SeasonReward::IsOn() const {
    return (_popup ? _popup->node() : node())->IsActive();
}

void SeasonReward::OnEnable() {
    // Off during the first fill, so a point update that arrives within it cannot start a second
    // rebuild.
    _canUpdateLeaguePoint = false;
    UpdateTiers();
    _canUpdateLeaguePoint = true;
}

void SeasonReward::OnLeaguePointUpdated() {
    if (_canUpdateLeaguePoint && node()->IsActiveInTree()) UpdateTiers();
}

GridCtrl<TierRewardGroup>* SeasonReward::GetGridCtrl() {
    // Built on first use and kept, since it owns the list of groups that later refreshes look up.
    // Without a grid or a template it stays null, and callers must check for that.
    if (!_gridCtrl && _tierGrid && _groupTemplate) {
        _gridCtrl = std::make_unique<GridCtrl<TierRewardGroup>>(_tierGrid, _groupTemplate, false);
    }
    return _gridCtrl.get();
}

void SeasonReward::UpdateTiers() {
    DataMngr* data = DataMngr::instance();
    const User* user = data ? data->user() : nullptr;
    const League* league = user ? user->GetLeague(static_cast<int>(_leagueType)) : nullptr;
    // No league gives -1, which matches none of the positive ids below, so no row is marked.
    const int currentTier = league ? league->tier() : -1;

    // A tier is added once the next is known, for only the last one is the top.
    int pending = 0;
    // Each id waits one turn in `pending`. With ids 1 to 26, tiers 1 to 25 are added inside the
    // loop and 26 after it as the top, so the key order decides which tier counts as the top.
    for (const int tierId : DbTier::instance()->GetKeys()) {
        if (tierId <= 0) continue;
        if (pending > 0) AddTier(pending, false, pending == currentTier);
        pending = tierId;
    }
    if (pending <= 0) return;
    AddTier(pending, true, pending == currentTier);

    GridCtrl<TierRewardGroup>* gridCtrl = GetGridCtrl();
    if (!gridCtrl) return;
    // Hides groups left from a longer list: with 26 as the last tier its group is 5, so hiding
    // starts at 6.
    gridCtrl->ApplyToItems([](TierRewardGroup* group) { group->Hide(); }, GetGroupIndex(pending) + 1);
    gridCtrl->RepositionGrid();
    gridCtrl->ResetScroll();
}

void SeasonReward::AddTier(int tierId, bool isTop, bool checkOn) {
    GridCtrl<TierRewardGroup>* gridCtrl = GetGridCtrl();
    if (!gridCtrl) return;
    const int groupIndex = GetGroupIndex(tierId);
    const int slot = GetSlotIndex(tierId);
    TierRewardGroup* group = gridCtrl->GetItem(groupIndex);
    if (!group) {
        // The top template is considered only when the top tier opens a new group, as 26 does. A
        // top tier of 25 would join the group already made for 21 and keep the usual look.
        group = gridCtrl->MakeItem(isTop && _topGroupTemplate ? _topGroupTemplate.get() : nullptr);
        if (!group) return;
        // Starts with its rows hidden, so slots that get no tier stay out of sight; SetReward
        // turns on each row it fills.
        group->Hide();
    }
    // The group's lowest tier supplies the icon and name, and this call also makes the group
    // visible.
    if (slot == 0) group->Set(tierId);
    // Numbers fall as tiers rise: tier 6 has slot 0 and shows 5, tier 7 has slot 1 and shows 4,
    // tier 10 shows 1. The top tier shows 1 whatever its slot.
    const int tierNumber = isTop ? 1 : TierCountPerGroup - slot;
    group->SetReward(slot, tierNumber, DbTier::instance()->GetInt(tierId, DbTier::Int::min),
                     GetTierSeasonGem(_leagueType, tierId), checkOn);
}

}  // namespace Ostrevan::Outgame
