/*
 * Fills the opponent's part of the pause pop-up from either a user record or tutorial data. Both
 * SetCardsAndTraps overloads end in the same small setters, and without a source they hide the
 * whole part. Trap icons are cloned on demand under the grid, kept in _trapIcons and reused, so a
 * refill hides them all before it shows the ones it needs. Enabling the pop-up lays the grid out
 * anew and takes the scroll view back to its start.
 */
#include "battle/ui/panels/ingame_setting_multi.h"

#include <algorithm>

#include "battle/setup/loader/res_loader.h"
#include "battle/setup/records/unit_view_data.h"
#include "battle/ui/hud/icon_level.h"
#include "core/tables/db_theme.h"
#include "core/tables/db_tier.h"
#include "engine/scene/templates.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/time_labels.h"
#include "player/user.h"

namespace Ostrevan::Ingame::UI {

using namespace Parts;

namespace {

constexpr int kFirstTierId = 1;

// The traps that those units stand for. Gold boxes are none.
std::set<int> TrapIdsOf(const std::set<int>& trapUids) {
    const ResLoader* loader = ResLoader::instance();
    if (!loader) return {};

    const std::map<int, int>& idByUid = DbTheme::instance()->GetDefaultTrapUidToIdDic();
    std::set<int> trapIds;
    // An id gets in only if the unit's prefab has view data, is no gold box and has a uid that
    // maps to a positive id. Since the result is a set, two uids with the same trap id give one
    // entry, and the ids come out in ascending order.
    for (int uid : trapUids) {
        const Node* prefab = loader->GetUnitPrefab(uid);
        const auto* viewData = prefab ? prefab->GetComponent<Setting::UnitViewData>() : nullptr;
        int trapId = 0;
        if (viewData && !viewData->unitData.IsGoldBox() && TryGetValue(idByUid, uid, trapId) && trapId > 0)
            trapIds.insert(trapId);
    }
    return trapIds;
}

}  // namespace

void IngameSettingMulti::OnCreate() {
    IngameSetting::OnCreate();
    // A scroll view set in the template wins; otherwise the nearest one at or above the grid is
    // taken, and there may be none.
    if (!_scroll && _iconGrid) _scroll = _iconGrid->node()->GetComponentInParent<ScrollView>();
}

void IngameSettingMulti::OnEnable() {
    IngameSetting::OnEnable();
    Reposition(_iconGrid);
    if (!_scroll) return;
    // The spring is stopped before the reset, since one still running would go on moving the
    // content. Position and clip offset then go back to zero together, so that the visible window
    // and the content start out aligned.
    _scroll->DisableSpring();
    _scroll->node()->SetLocalPosition({});
    if (Panel* panel = _scroll->panel()) panel->SetClipOffset({});
}

void IngameSettingMulti::SetCardsAndTraps(int bossCardDotId, const std::set<int>& usedTrapUids, const User* user,
                                          int leagueType) {
    if (!user) return HideOpponent();

    SetLevel(user->level);
    SetUserName(user->name);
    if (const League* league = user->GetLeague(leagueType)) {
        SetPoint(league->point);
        SetTier(league->tier());
    } else {
        // Without a record for this league type, tier and points are hidden so that those of an
        // earlier opponent do not linger. Level, name, boss and traps are still filled.
        HideSprite(_tierSprite);
        HideLabel(_pointLabel);
    }
    SetBoss(bossCardDotId, user->cards);
    SetTraps(usedTrapUids, user->traps);
}

void IngameSettingMulti::SetCardsAndTraps(const Setting::TutorialData* tutorialData) {
    if (!tutorialData) return HideOpponent();

    SetLevel(tutorialData->enemyLevel);
    SetUserName(tutorialData->enemyName);
    SetPoint(tutorialData->enemyPoint);
    // Tutorial data brings points but no tier, so the tier is worked out from the points, with the
    // first tier passed as the current one.
    SetTier(DbTier::instance()->UpdateTierId(kFirstTierId, tutorialData->enemyPoint));
    if (const auto& boss = tutorialData->bossIconData; boss.id > 0)
        ShowBoss(_bossIcon, boss.id, boss.level);
    else
        HideIcon(_bossIcon);
    SetTraps(tutorialData->trapIconData);
}

void IngameSettingMulti::HideOpponent() {
    HideSprite(_tierSprite);
    for (Label* label : {_pointLabel, _levelLabel, _nameLabel}) HideLabel(label);
    HideIcon(_bossIcon);
    HideAllTraps();
}

void IngameSettingMulti::SetLevel(int level) {
    Outgame::LabelUtil::SetLabel(_levelLabel, Outgame::LabelUtil::TextType::PlayerLevel, level);
    Enable(_levelLabel, true);
}

void IngameSettingMulti::SetUserName(const std::string& name) {
    ShowText(_nameLabel, name);
}

void IngameSettingMulti::SetPoint(int point) {
    DbTier::instance()->SetPointLabel(_pointLabel, point);
    Enable(_pointLabel, true);
}

void IngameSettingMulti::SetTier(int tierId) {
    SetTierIcon(_tierSprite, tierId);
}

void IngameSettingMulti::SetBoss(int bossCardDotId, const std::vector<std::shared_ptr<Card>>& cards) {
    // The search goes by the card's id, while the icon gets the found card's card_id; the two must
    // not be mixed up. Null cards are skipped, and an id that is not positive or not found hides
    // the icon.
    const auto boss = std::ranges::find_if(cards, [&](const auto& card) { return card && card->id == bossCardDotId; });
    if (bossCardDotId <= 0 || boss == cards.end()) return HideIcon(_bossIcon);
    ShowBoss(_bossIcon, (*boss)->card_id, (*boss)->level);
}

void IngameSettingMulti::ShowBoss(IconLevel* icon, int cardId, int level) {
    if (!icon) return;
    // First among its siblings, so that icons added later under the same parent come after the
    // boss.
    icon->node()->SetSiblingIndex(0);
    icon->SetCard(cardId, level);
    SetActive(icon, true);
}

void IngameSettingMulti::SetTraps(const std::set<int>& usedTrapUids, const std::vector<Trap>& traps) {
    HideAllTraps();
    if (traps.empty()) return;

    int shown = 0;
    for (int trapId : TrapIdsOf(usedTrapUids)) {
        const auto trap = std::ranges::find(traps, trapId, &Trap::trap_id);
        // The counter moves on only for a trap that the user has, so no gaps appear. With used ids
        // 3, 5 and 8 and no 5 in the user's traps, 3 takes icon 0 and 8 takes icon 1.
        if (trap != traps.end()) SetTrap(shown++, trapId, trap->level);
    }
}

void IngameSettingMulti::SetTraps(const std::vector<Setting::TutorialData::IconData>& trapIconData) {
    HideAllTraps();
    int shown = 0;
    for (const auto& trap : trapIconData) SetTrap(shown++, trap.id, trap.level);
}

void IngameSettingMulti::SetTrap(int iconIndex, int trapId, int level) {
    if (!_iconGrid || !_trapIconPrefab || iconIndex < 0) return;
    // Clones as many icons as the index needs: with two in the list and index 2, one more is made.
    while (iconIndex >= std::ssize(_trapIcons))
        _trapIcons.push_back(Instantiate(_trapIconPrefab->node(), _iconGrid->node())->GetComponent<IconLevel>());
    _trapIcons[iconIndex]->SetTrap(trapId, level);
    SetActive(_trapIcons[iconIndex], true);
}

void IngameSettingMulti::HideAllTraps() {
    // The icons are only switched off and stay in the list for the next fill.
    for (IconLevel* icon : _trapIcons) HideIcon(icon);
}

void IngameSettingMulti::HideSprite(Sprite* sprite) {
    Enable(sprite, false);
}

void IngameSettingMulti::HideLabel(Label* label) {
    Enable(label, false);
}

void IngameSettingMulti::HideIcon(IconLevel* icon) {
    SetActive(icon, false);
}

}  // namespace Ostrevan::Ingame::UI
