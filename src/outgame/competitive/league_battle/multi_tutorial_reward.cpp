/*
 * Picks one reward of a tutorial step and shows its icon. Set asks for the step's reward bundle,
 * switches off the icons of the previous step, and tries a card, then a trap, then the currencies.
 * The first that can be shown activates the node; if none can, the node is hidden.
 */
#include "outgame/competitive/league_battle/multi_tutorial_reward.h"

#include <algorithm>

#include "core/tables/db_card.h"
#include "core/tables/db_trap.h"
#include "player/data_mngr.h"
#include "player/profile_owner.h"
#include "player/reward_figure.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

namespace {

void SwitchOn(const Handle<Node>& icon, bool onOff) {
    if (icon) icon->SetActive(onOff);
}

}  // namespace

void MultiTutorialReward::Set(int tutorialId) {
    const std::shared_ptr<RewardFigure> bundle =
        DataMngr::instance() ? DataMngr::GetTutorialRewardFigure(tutorialId) : nullptr;
    if (!bundle) return Hide();

    if (_sprite) _sprite->node()->SetActive(false);
    for (const Handle<Node>* icon : {&_gem, &_gold, &_key, &_token}) SwitchOn(*icon, false);

    // Just the first card of the bundle is considered. It must pass the ownership test and also
    // get a picture, otherwise the trap is tried in the same way.
    if (!bundle->cards.empty() && CanGetCard(bundle->cards.front().card_id) && SetCard(bundle->cards.front().card_id))
        return Show();
    if (!bundle->traps.empty() && CanGetTrap(bundle->traps.front().trap_id) && SetTrap(bundle->traps.front().trap_id))
        return Show();

    // The first currency that the bundle grants and that has an icon.
    const std::pair<bool, const Handle<Node>*> currencies[] = {{bundle->gem > 0 && _gem, &_gem},
                                                               {bundle->GetTokenCount() > 0 && _token, &_token},
                                                               {bundle->boxKey > 0 && _key, &_key},
                                                               {bundle->gold >= 1 && _gold, &_gold}};
    // The order of the array decides: 5 gems and 100 gold show the gem icon, but the gold icon if
    // _gem is not set.
    for (const auto& [applies, icon] : currencies) {
        if (!applies) continue;
        SwitchOn(*icon, true);
        return Show();
    }
    Hide();
}

void MultiTutorialReward::Show() {
    node()->SetActive(true);
}

void MultiTutorialReward::Hide() {
    node()->SetActive(false);
}

bool MultiTutorialReward::CanGetCard(int card_id) {
    const User* user = CurrentUser();
    // Without a user nothing counts as obtainable, so Set falls through to the currencies.
    if (!user) return false;
    // A Wyvel or a boss can be had again; a minion only once.
    return std::ranges::none_of(user->cards, [card_id](const std::shared_ptr<Card>& card) {
        return card && card->card_id == card_id && !card->isWyvel() && !card->isBoss();
    });
}

bool MultiTutorialReward::CanGetTrap(int trap_id) {
    const User* user = CurrentUser();
    if (!user) return false;
    // Owning one trap with this id rules it out; there are no exceptions as there are for cards.
    return std::ranges::none_of(user->traps, [trap_id](const Trap& trap) { return trap.trap_id == trap_id; });
}

bool MultiTutorialReward::SetCard(int cardDotCardId) {
    if (!_sprite) return false;
    DbCard::instance()->SetStrSprite(_sprite, cardDotCardId, DbCard::Str::icon);
    // A sprite that is not enabled after the lookup counts as having no picture, and false sends
    // Set on to the next kind of reward.
    if (!_sprite->IsEnabled()) return false;
    _sprite->node()->SetActive(true);
    return true;
}

bool MultiTutorialReward::SetTrap(int trapId) {
    if (!_sprite) return false;
    DbTrap::instance()->SetStrSprite(_sprite, trapId, DbTrap::Str::icon);
    if (!_sprite->IsEnabled()) return false;
    _sprite->node()->SetActive(true);
    return true;
}

}  // namespace Ostrevan::Outgame
