// The deck, character, talent and compose screens, and the requests they make.
//
// A request runs its checks first; one that fails answers the screen at once and takes no lock. Otherwise the lock is
// taken before the data manager is asked, since it often answers inside the call, and the answer clears it. The
// answer goes to whichever controller the field holds when it comes: a cloud load may have rebuilt them.
#include "core/tables/db_grade.h"
#include "outgame/collection/character/character_ctrl_v2.h"
#include "outgame/collection/deck/deck_ctrl_v2.h"
#include "outgame/collection/items/compose_ctrl_v2.h"
#include "outgame/progression/suggest/suggest_ctrl_v2.h"
#include "outgame/progression/talent/talent_mode_ctrl_v2.h"
#include "outgame/shell/loaded_user.h"
#include "outgame/shell/outgame_ctrl_v2.h"
#include "outgame/shell/outgame_ui.h"
#include "player/data_mngr.h"
#include "player/deck.h"
#include "player/item.h"

namespace Ostrevan::Outgame {

namespace {

// GetComposedWyvelId looks for this type among the rewards that a card mix leaves behind.
constexpr RewardType kWyvelReward = RewardType::Wyvel;

}  // namespace

// The raw pointer does not own the controller: the local shared pointer ends with this call, so
// the deck controller lives on only through what SetModeCtrl is given. Running this again replaces
// both, which is why the answers below read the field when they come instead of capturing the
// pointer.
void OutgameCtrlV2::InitDeck() {
    DeckCtrlV2::Args args;
    args.view = _deckView;
    args.onExit = Bind(this, &Self::OnDeckClosed);
    // The handle is tested first, so a screen that outlives this object reads as not locked
    // instead of touching freed memory.
    args.isLocked = [self = Handle<Self>(this)] { return self && self->IsLocked(); };
    args.setDeck = Bind(this, &Self::SetDeck);
    // The screen passes a shared item, but UnequipDeckItem takes a reference, so a null item is
    // dropped here before it is dereferenced.
    args.unequipItem = [self = Handle<Self>(this)](const std::shared_ptr<Item>& item) {
        if (self && item) self->UnequipDeckItem(*item);
    };
    args.levelUpItem = Bind(this, &Self::LevelUpDeckItem);
    const auto deck = std::make_shared<DeckCtrlV2>(std::move(args));
    _deckCtrl = deck.get();
    SetModeCtrl(Mode::Deck, deck);
}

// Built like the deck screen. Both share SetDeck, which tells them apart by the current mode when
// the answer comes.
void OutgameCtrlV2::InitCharacter() {
    CharacterCtrlV2::Args args;
    args.view = _characterView;
    args.onExit = Bind(this, &Self::OnCharacterClosed);
    args.isLocked = [self = Handle<Self>(this)] { return self && self->IsLocked(); };
    args.setDeck = Bind(this, &Self::SetDeck);
    args.equipItem = Bind(this, &Self::EquipItem);
    args.unequipItem = Bind(this, &Self::UnequipItem);
    args.levelUpItem = Bind(this, &Self::LevelUpItem);
    args.levelUpCard = Bind(this, &Self::LevelUpCard);
    args.levelUpAbil = Bind(this, &Self::LevelUpAbil);
    // This is the one callback here that leaves the screen. ShowItemCompose keeps the function
    // that the screen passes and runs it once the player is back from composing.
    args.showItemCompose = Bind(this, &Self::ShowItemCompose);
    args.decomposeItem = Bind(this, &Self::DecomposeItem);
    const auto character = std::make_shared<CharacterCtrlV2>(std::move(args));
    _characterCtrl = character.get();
    SetModeCtrl(Mode::Character, character);
}

void OutgameCtrlV2::InitTalent() {
    TalentModeCtrlV2::Args args;
    args.view = _talentModeView;
    args.onExit = Bind(this, &Self::OnTalentClosed);
    args.isLocked = [self = Handle<Self>(this)] { return self && self->IsLocked(); };
    args.talentUp = Bind(this, &Self::TalentUp);
    const auto talent = std::make_shared<TalentModeCtrlV2>(std::move(args));
    _talentCtrl = talent.get();
    SetModeCtrl(Mode::Talent, talent);
}

// One controller serves both faces, items and cards, and gets a view for each. The face to show is
// chosen on Enter.
void OutgameCtrlV2::InitCompose() {
    ComposeCtrlV2::Args args;
    args.viewForItem = _itemComposeView;
    args.viewForCard = _cardComposeView;
    args.onExit = Bind(this, &Self::OnComposeClosed);
    args.isLocked = [self = Handle<Self>(this)] { return self && self->IsLocked(); };
    args.composeItem = Bind(this, &Self::ComposeItem);
    args.composeCard = Bind(this, &Self::ComposeCard);
    const auto compose = std::make_shared<ComposeCtrlV2>(std::move(args));
    _composeCtrl = compose.get();
    SetModeCtrl(Mode::Compose, compose);
}

// Entering the compose screen

void OutgameCtrlV2::OnItemComposeClicked() {
    // The menu is hidden even when the lock then keeps the screen from changing.
    MenuHide();
    if (!_lock) ChangeToComposeMode(static_cast<int>(ComposeCtrlV2::Mode::Item));
}

void OutgameCtrlV2::OnCardComposeClicked() {
    MenuHide();
    if (!_lock) ChangeToComposeMode(static_cast<int>(ComposeCtrlV2::Mode::Card));
}

// An open compose screen only turns to its other face.
void OutgameCtrlV2::ChangeToComposeMode(int composeMode) {
    // The old screen is left while _curMode still names it. A close handler such as OnDeckClosed
    // returns early when the mode differs, so setting the new mode first would make it skip its
    // save. The forced flag keeps those handlers from entering the lobby on the way.
    if (_curMode != Mode::Compose) {
        if (IModeCtrlV2* current = GetModeCtrl(_curMode)) current->Exit(true);
    }
    // The mode changes only once the compose controller has agreed to open. On a refusal the old
    // screen is already gone, so the lobby is tried instead of leaving the player on nothing. A
    // screen that opens under a priority overlay starts paused.
    if (_composeCtrl && _composeCtrl->Enter(static_cast<ComposeCtrlV2::Mode>(composeMode))) {
        _curMode = Mode::Compose;
        if (_curPriorityMode != PriorityMode::None) _composeCtrl->Pause();
    } else {
        TryEnter(Mode::Lobby);
    }
    // These run on both paths, since the mode may have changed either way.
    UpdateUser();
    UpdateModeUI();
    UpdateUI();
}

// The way back is stored before the screen is opened and withdrawn if it did not open, because of
// the lock or a refusal. Left in place, it would send the player to the character screen after a
// later compose that was opened from somewhere else.
void OutgameCtrlV2::ShowItemCompose(std::function<void()> composeCloseCallback) {
    _composeCloseCallback = [this, back = std::move(composeCloseCallback)] { ReturnToCharacterMode(back); };
    OnItemComposeClicked();
    if (_curMode != Mode::Compose) _composeCloseCallback = nullptr;
}

void OutgameCtrlV2::ReturnToCharacterMode(const std::function<void()>& composeCloseCallback) {
    EnterMode(Mode::Character);
    // The callback belongs to the character screen, so it is skipped when that mode could not be
    // entered.
    if (composeCloseCallback && _curMode == Mode::Character) composeCloseCallback();
}

// Closing the screens

void OutgameCtrlV2::OnDeckClosed(bool forced) {
    if (_curMode != Mode::Deck) return;
    if (!forced) EnterMode(Mode::Lobby);
    if (DataMngr* data = DataMngr::instance()) data->SaveGame(false);
}

// Setting the deck saves nothing and marks nothing changed, so after a change a save only when changed would skip it
// once the cloud copy is up to date, and the new deck would be lost at quit.
void OutgameCtrlV2::OnCharacterClosed(bool forced) {
    if (_curMode != Mode::Character) return;
    if (!forced) EnterMode(Mode::Lobby);
    // The exchange reads the mark and clears it in one step. After a deck change the mark is true,
    // so SaveGame gets false and saves regardless; at the next close without a change it gets true
    // and saves only when something else has changed.
    if (DataMngr* data = DataMngr::instance()) data->SaveGame(!std::exchange(_deckChanged, false));
}

void OutgameCtrlV2::OnTalentClosed(bool forced) {
    if (_curMode != Mode::Talent) return;
    if (!forced) EnterMode(Mode::Lobby);
    if (DataMngr* data = DataMngr::instance()) data->SaveGame(true);
}

void OutgameCtrlV2::OnComposeClosed(bool forced) {
    if (_curMode != Mode::Compose) return;
    // The way back is taken out of the field before anything else. A forced close thus forgets it
    // as well, it runs at most once, and the local copy stays valid while it runs, even if the
    // character screen stores a new one meanwhile.
    const std::function<void()> back = std::exchange(_composeCloseCallback, nullptr);
    if (forced) return;
    if (back) return back();
    EnterMode(Mode::Lobby);
}

// Requests without an answer to the screen, which reads the profile again itself

void OutgameCtrlV2::SetDeck(const Deck& deck) {
    DataMngr* data = DataMngr::instance();
    if (!data) return;
    _lock = true;
    data->SetDeck(deck, WhileAlive([this](bool success) {
                      // Only the character screen needs the mark, since closing the deck screen
                      // saves in any case. The mode is the one current when the answer comes.
                      if (success && _curMode == Mode::Character) _deckChanged = true;
                      _lock = false;
                  }));
}

void OutgameCtrlV2::UnequipDeckItem(const Item& item) {
    DataMngr* data = DataMngr::instance();
    if (!data) return;
    _lock = true;
    data->UnequipItem(item.id, WhileAlive([this](bool) { _lock = false; }));
}

void OutgameCtrlV2::EquipItem(const Item& item) {
    DataMngr* data = DataMngr::instance();
    if (!data) return;
    // The target card and slot are read from the item itself, so the caller must have set them on
    // it before calling.
    const int itemId = item.id, cardId = item.card_id, slot = item.card_slot;
    _lock = true;
    data->EquipItem(itemId, cardId, slot, WhileAlive([this](bool) { _lock = false; }));
}

// Both screens unequip in the same way, as neither gets an answer.
void OutgameCtrlV2::UnequipItem(const Item& item) {
    UnequipDeckItem(item);
}

// Requests with an answer

void OutgameCtrlV2::LevelUpDeckItem(int itemId) {
    if (!CanLevelUpItem(itemId)) {
        if (_deckCtrl) _deckCtrl->OnLevelUpItemResponse(false);
        return;
    }
    _lock = true;
    DataMngr::instance()->LevelUpItem(itemId, WhileAlive([this](bool success) {
                                          // The screen hears while the lock is still on, and the
                                          // lock is cleared afterwards. A request made from inside
                                          // this answer would therefore lose its own lock on the
                                          // next line; DecomposeItem uses the other order.
                                          if (_deckCtrl) _deckCtrl->OnLevelUpItemResponse(success);
                                          _lock = false;
                                      }));
}

void OutgameCtrlV2::LevelUpItem(int itemId) {
    if (!CanLevelUpItem(itemId)) {
        // A refused check answers with -1 in place of the item, while a request that was sent
        // returns the item's id even when it fails.
        if (_characterCtrl) _characterCtrl->OnLevelUpItemResponse(false, -1);
        return;
    }
    _lock = true;
    DataMngr::instance()->LevelUpItem(itemId, WhileAlive([this, itemId](bool success) {
                                          if (_characterCtrl) _characterCtrl->OnLevelUpItemResponse(success, itemId);
                                          _lock = false;
                                      }));
}

// The card's id is returned with a refusal as well as with the answer, so the screen can tell
// which card is meant in both cases.
void OutgameCtrlV2::LevelUpCard(int cardDotId) {
    if (!CanLevelUpCard(cardDotId)) {
        if (_characterCtrl) _characterCtrl->OnLevelUpCardResponse(false, cardDotId);
        return;
    }
    _lock = true;
    DataMngr::instance()->LevelUpCard(cardDotId, WhileAlive([this, cardDotId](bool success) {
                                          if (_characterCtrl) _characterCtrl->OnLevelUpCardResponse(success, cardDotId);
                                          _lock = false;
                                      }));
}

// The ability number travels with the card's id in each answer, since the two together name what
// was raised.
void OutgameCtrlV2::LevelUpAbil(int cardDotId, int abilNumber) {
    if (!CanLevelUpAbil(cardDotId, abilNumber)) {
        if (_characterCtrl) _characterCtrl->OnLevelUpAbilResponse(false, cardDotId, abilNumber);
        return;
    }
    _lock = true;
    DataMngr::instance()->LevelUpAbil(cardDotId, abilNumber, WhileAlive([this, cardDotId, abilNumber](bool success) {
                                          if (_characterCtrl)
                                              _characterCtrl->OnLevelUpAbilResponse(success, cardDotId, abilNumber);
                                          _lock = false;
                                      }));
}

// The lock is cleared before the screen hears, so that the screen may ask again from its answer.
void OutgameCtrlV2::DecomposeItem(int item_id) {
    DataMngr* data = DataMngr::instance();
    if (!data) {
        // A refusal reports no scrolls and no gold, so there is nothing for the screen to show as
        // gained.
        if (_characterCtrl) _characterCtrl->OnDecomposeItemResponse(false, 0, 0, 0);
        return;
    }
    _lock = true;
    data->DecomposeItem(item_id, WhileAlive([this](bool success, int scrollType, int scrollCount, int gold) {
                            _lock = false;
                            if (_characterCtrl)
                                _characterCtrl->OnDecomposeItemResponse(success, scrollType, scrollCount, gold);
                        }));
}

void OutgameCtrlV2::TalentUp() {
    if (!CanTalentUp()) {
        if (_talentCtrl) _talentCtrl->OnTalentUpResponse(false);
        return;
    }
    _lock = true;
    DataMngr::instance()->TalentUp(WhileAlive([this](bool success) {
        if (_talentCtrl) _talentCtrl->OnTalentUpResponse(success);
        _lock = false;
    }));
}

// The first item stands for the whole request: its grade sets the price and its id goes back with
// the answer. The other two are passed on to the data manager as they are.
void OutgameCtrlV2::ComposeItem(int itemId1, int itemId2, int itemId3) {
    DataMngr* data = DataMngr::instance();
    const std::shared_ptr<Item> item = data ? data->GetUserItem(itemId1) : nullptr;
    // This captures by reference, so it may be used only inside this call; the answer further down
    // copies the id instead.
    const auto refuse = [&] {
        if (_composeCtrl) _composeCtrl->OnComposeItemResponse(false, itemId1);
    };
    if (!item) return refuse();
    const int cost = DbGrade::instance()->GetInt(item->grade, DbGrade_Int::composeCost);
    // Gold equal to the price is enough: at a price of 500, a player with 499 is sent to the shop
    // and one with 500 goes on.
    if (cost <= 0 || !data->user() || data->user()->gold < cost) {
        ShowGoToShopGold();
        return refuse();
    }
    _lock = true;
    data->UpgradeItem(itemId1, itemId2, itemId3, WhileAlive([this, itemId1](bool success) {
                          if (_composeCtrl) _composeCtrl->OnComposeItemResponse(success, itemId1);
                          _lock = false;
                      }));
}

void OutgameCtrlV2::ComposeCard(int cardId1, int cardId2) {
    DataMngr* data = DataMngr::instance();
    if (!data) {
        if (_composeCtrl) _composeCtrl->OnComposeCardResponse(false, cardId1);
        return;
    }
    _lock = true;
    data->MixCards(cardId1, cardId2, WhileAlive([this](bool success) {
                       if (_composeCtrl)
                           _composeCtrl->OnComposeCardResponse(success, success ? GetComposedWyvelId() : 0);
                       _lock = false;
                   }));
}

// Checks

bool OutgameCtrlV2::CanLevelUpItem(int itemId) {
    DataMngr* data = DataMngr::instance();
    const std::shared_ptr<Item> item = itemId >= 1 && data ? data->GetUserItem(itemId) : nullptr;
    if (!item || !item->hasLevelUpScroll() || item->needUpgradeToLevelup() || item->isMaxLevel()) return false;
    if (item->hasLevelUpCost()) return true;
    ShowGoToShopGold();
    return false;
}

bool OutgameCtrlV2::CanLevelUpCard(int cardDotId) {
    DataMngr* data = DataMngr::instance();
    const std::shared_ptr<Card> card = cardDotId >= 1 && data ? data->GetUserCard(cardDotId) : nullptr;
    if (!card || !card->hasLevelUpToken() || card->isMaxLevel()) return false;
    if (card->hasLevelUpCost()) return true;
    ShowGoToShopGold();
    return false;
}

// Abilities count from 0, so 0 is accepted here while a card id must be at least 1. The token and
// the maximum are tested before the cost, as for cards.
bool OutgameCtrlV2::CanLevelUpAbil(int cardDotId, int abilNumber) {
    DataMngr* data = DataMngr::instance();
    const std::shared_ptr<Card> card =
        cardDotId >= 1 && abilNumber >= 0 && data ? data->GetUserCard(cardDotId) : nullptr;
    if (!card || !card->HasAbilLevelUpToken(abilNumber) || card->IsAbilMaxLevel(abilNumber)) return false;
    if (card->HasAbilLevelUpCost(abilNumber)) return true;
    ShowGoToShopGold();
    return false;
}

bool OutgameCtrlV2::CanTalentUp() {
    const User* user = DataMngr::instance() ? DataMngr::instance()->user() : nullptr;
    // Talent may not pass the player's level: at level 10, talent 9 may rise to 10, and talent 10
    // is refused without offering the shop.
    if (!user || user->talent >= user->level) return false;
    const int cost = user->talentUpCost();
    // A cost of zero or less is refused silently, so it never counts as affordable.
    if (cost <= 0) return false;
    if (user->gold >= cost) return true;
    ShowGoToShopGold();
    return false;
}

// The suggestion overlay tells the player that the gold is short and offers the shop.
void OutgameCtrlV2::ShowGoToShopGold() {
    // The overlay is recorded as open only when its controller agreed to enter.
    if (_suggestCtrl && _suggestCtrl->Enter(SuggestCtrlV2::Mode::Gold)) OnPriorityModeOpened(PriorityMode::Suggest);
}

// Takes rewards off the queue until the first one of the wanted type and returns its id. Those
// popped before it are dropped and those after it stay: from gold, Wyvel 12, gold it returns 12
// and leaves the last gold. An empty queue, or one without a match, gives 0 and ends up empty.
int OutgameCtrlV2::GetComposedWyvelId() {
    DataMngr* data = DataMngr::instance();
    if (!data) return 0;
    while (const std::optional<Reward> reward = data->PopReward()) {
        if (reward->type == kWyvelReward) return reward->id;
    }
    return 0;
}

}  // namespace Ostrevan::Outgame
