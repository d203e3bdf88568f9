/*
 * Drives the character screen's child views: a command is passed on to the deck, the lists, the
 * details or the pop-ups it concerns, and clicks travel back up to the handlers given in
 * SetClickHandlers. Equipping returns the resulting deck or item to the caller instead of sending
 * it anywhere. The card held by the card detail is the shared state: the skill list, the level-up
 * views and the item details look it up through GetDetailCard, so ShowCardDetail has to come
 * before them. Child views may be absent; calls on them are then skipped, and the calls that open
 * a detail return false.
 */
#include "outgame/collection/character/character_view_v2.h"

#include "core/tables/db_lv_ability.h"
#include "engine/ui/grid.h"
#include "engine/ui/tween.h"
#include "outgame/collection/cards/abil_level_up_view_v2.h"
#include "outgame/collection/cards/card_detail_view_v2.h"
#include "outgame/collection/cards/card_level_up_view_v2.h"
#include "outgame/collection/cards/card_set_view_v2.h"
#include "outgame/collection/cards/card_skill_list_detail_v2.h"
#include "outgame/collection/items/item_decompose_reward_view_v2.h"
#include "outgame/collection/items/item_decompose_view_v2.h"
#include "outgame/collection/items/item_detail_view_v2.h"
#include "outgame/collection/lists/card_list_v2.h"
#include "outgame/collection/lists/card_view_v2.h"
#include "outgame/collection/lists/item_list_v2.h"
#include "outgame/collection/lists/item_view_v2.h"
#include "outgame/screens/screen_util.h"
#include "player/card.h"
#include "player/data_mngr.h"
#include "player/deck.h"
#include "player/item.h"

namespace Ostrevan::Outgame {

namespace {

// Either the data manager or its UI may be absent; the redraw is then skipped, so an answer can
// still be handled without them.
void UpdateUserDisplay() {
    if (DataMngr* data = DataMngr::instance(); data && data->ui()) data->ui()->UpdateUser(false);
}

}  // namespace

// Looks up the scale tweens of the two item details once. A detail without a tween is allowed: it
// still opens, only with no scaling to restart.
void CharacterViewV2::OnCreate() {
    if (_cardItemDetail) _cardItemDetailSc = _cardItemDetail->node()->GetComponent<TweenScale>();
    if (_invenItemDetail) _invenItemDetailSc = _invenItemDetail->node()->GetComponent<TweenScale>();
}

// Handlers are added to what the child views have already, never put in their place: an inactive view may have been
// filled, and wired, before this one was created.
void CharacterViewV2::SetClickHandlers(const ClickHandlers& handlers) {
    // One back and one background callback are shared by the child views, so a click does not tell
    // which view it came from; the receiver has to know what lies on top.
    const Callback& back = handlers.backClick;
    const Callback& bg = handlers.bgClick;
    SetClickHandler(_back, back);
    SetClickHandler(_background, bg);
    SetClickHandler(_itemDetailBg, bg);
    if (_cardSet)
        _cardSet->SetClickHandlers(handlers.deckSlotClick, handlers.cardInfoClick, handlers.equipClick,
                                   handlers.unequipClick);
    if (_cardList)
        _cardList->SetClickHandlers(handlers.cardClick, handlers.cardFilterClick, bg, handlers.cardInfoClick,
                                    handlers.equipClick, handlers.unequipClick);
    if (_cardDetail)
        _cardDetail->SetClickHandlers(nullptr, back, bg, handlers.cardItemClick, handlers.cardLevelDetailClick,
                                      handlers.abilLevelDetailClick, handlers.cardSkillDetailClick);
    if (_itemList)
        _itemList->SetClickHandlers(handlers.invenItemClick, handlers.itemFilterClick, bg, handlers.itemComposeClick);

    // The buttons of the item details carry no item. They are wired to wrappers that read these
    // members at the time of the click and call them with the item the detail then holds.
    _itemEquipUnequipHandler = handlers.itemEquipUnequipClick;
    _itemLevelUpHandler = handlers.itemLevelUpClick;
    _itemDecomposeClickHandler = handlers.itemDecomposeClick;
    // The wrappers hold a handle and test it when the click comes, so a click that arrives after
    // this view has gone does nothing.
    const Handle<CharacterViewV2> self = this;
    const auto wrap = [self](void (CharacterViewV2::*wrapper)()) -> Callback {
        return [self, wrapper] {
            if (self) (self.get()->*wrapper)();
        };
    };
    if (_cardItemDetail)
        _cardItemDetail->SetClickHandlers(wrap(&CharacterViewV2::OnCardItemEquipUnequipClicked),
                                          wrap(&CharacterViewV2::OnCardItemLevelUpClicked), back, bg,
                                          wrap(&CharacterViewV2::OnCardItemDecomposeClicked));
    if (_invenItemDetail)
        _invenItemDetail->SetClickHandlers(wrap(&CharacterViewV2::OnInvenItemEquipUnequipClicked),
                                           wrap(&CharacterViewV2::OnInvenItemLevelUpClicked), back, bg,
                                           wrap(&CharacterViewV2::OnInvenItemDecomposeClicked));
    // ShowCardLevelDetail may open either of the two level-up views, so both get the same
    // handlers.
    for (CardLevelUpViewV2* levelUp : {_cardLevelUp.get(), _cardLevelUp_AbilOpen.get()}) {
        if (levelUp) levelUp->SetClickHandlers(handlers.cardLevelUpClick, back, bg);
    }
    // The card detail is wired to the same ability handler. The click carries only the ability
    // number, not which of the two views it came from.
    if (_cardSkillListDetail) _cardSkillListDetail->SetClickHandlers(handlers.abilLevelDetailClick, back, bg);
    if (_abilLevelUp) _abilLevelUp->SetClickHandlers(handlers.abilLevelUpClick, back, bg);
    if (_itemDecompose) _itemDecompose->SetClickHandlers(wrap(&CharacterViewV2::OnItemDecomposeClicked), back, bg);
    if (_itemDecomposeReward) _itemDecomposeReward->SetClickHandlers(back, bg);
}

// Whole screen. Leaving by the top bar must not leave a pop-up behind that nothing on the screen can close, so these
// also close the skill list and the break-up question and its result.

void CharacterViewV2::Show() {
    // Pop-ups are closed before the node is switched on, so none left from an earlier visit comes
    // up with the screen. HideCardDetail puts the inventory away as well.
    HideAbilLevelDetail();
    HideCardLevelDetail();
    HideItemDetail();
    HideCardDetail();
    HideCardSkillDetail();
    HideItemDecompse();
    HideItemDecompseReward();
    node()->SetActive(true);
    UpdateDeck();
    if (_cardList) _cardList->ShowList();
}

// The node is switched off last, so the child views do their own hiding while the screen is still
// active.
void CharacterViewV2::Hide() {
    HideAbilLevelDetail();
    HideCardLevelDetail();
    HideItemDetail();
    HideCardDetail();
    HideCardSkillDetail();
    HideItemDecompse();
    HideItemDecompseReward();
    if (_cardList) _cardList->HideList();
    node()->SetActive(false);
}

// The card detail is refreshed only when the inventory keeps its scroll position: with
// resetItemListScroll true, Refresh gets cardDetail false, and the card level-up and ability
// arguments have no effect.
void CharacterViewV2::UpdateAll(bool resetItemListScroll, bool playCardItemLevelUp, bool playInvenItemLevelUp,
                                bool playCardLevelUp, int playCardSkillLevelUpIndex) {
    Refresh(resetItemListScroll, playCardItemLevelUp, playInvenItemLevelUp, !resetItemListScroll, playCardLevelUp,
            playCardSkillLevelUpIndex);
}

// Sends the update to the child views without asking which of them are open. The card list always
// keeps its scroll position here; the inventory does so unless resetItemListScroll is set. An
// ability index of -1 means that no ability level-up is played.
void CharacterViewV2::Refresh(bool resetItemListScroll, bool playCardItemLevelUp, bool playInvenItemLevelUp,
                              bool cardDetail, bool playCardLevelUp, int playCardSkillLevelUpIndex) {
    UpdateAbilLevelDetail();
    UpdateCardLevelDetail();
    UpdateItemDetail(playCardItemLevelUp, playInvenItemLevelUp);
    // A level-up of the worn item counts as an item change for the card detail, so one flag serves
    // both the item detail above and this call.
    if (cardDetail) UpdateCardDetail(playCardItemLevelUp, playCardLevelUp, playCardSkillLevelUpIndex);
    UpdateItemList(resetItemListScroll);
    UpdateDeck();
    UpdateCardList(false);
}

// Deck

void CharacterViewV2::UpdateDeck() {
    if (_cardSet) _cardSet->UpdateDeck();
}

CardSlotV2* CharacterViewV2::GetSlot(int slotIndex) const {
    return _cardSet ? _cardSet->GetSlot(slotIndex) : nullptr;
}

CardViewV2* CharacterViewV2::GetCardViewInSlot(int slotIndex) const {
    return _cardSet ? _cardSet->GetCardViewInSlot(slotIndex) : nullptr;
}

void CharacterViewV2::Rocking(int cardType) {
    if (_cardSet) _cardSet->Rocking(cardType);
}

void CharacterViewV2::StopRockingDeckSlot() {
    if (_cardSet) _cardSet->StopRocking();
}

// The card set works out the new deck; this only redraws and hands it back. The redraw runs even
// if the card set returns no deck, so the caller must check the result before using it.
std::optional<Deck> CharacterViewV2::EquipCard(int slotIndex, int toId) {
    if (!_cardSet) return std::nullopt;
    std::optional<Deck> deck = _cardSet->EquipCard(slotIndex, toId);
    UpdateDeck();
    UpdateCardList(false);
    return deck;
}

std::optional<Deck> CharacterViewV2::UnequipCard(int id) {
    if (!_cardSet) return std::nullopt;
    std::optional<Deck> deck = _cardSet->UnequipCard(id);
    UpdateDeck();
    UpdateCardList(false);
    return deck;
}

// Card list

void CharacterViewV2::UpdateCardList(bool resetScroll) {
    if (_cardList) _cardList->UpdateList(resetScroll);
}

// The buttons are shown before the list scrolls to the card. Without updateScroll the list stays
// where it is.
void CharacterViewV2::ShowCardButtons(CardViewV2* cardView, bool updateScroll) {
    if (!cardView) return;
    cardView->ShowButtons();
    if (updateScroll && _cardList) _cardList->MoveTo(cardView);
}

void CharacterViewV2::HideCardButtons(CardViewV2* cardView) {
    if (cardView) cardView->HideButtons();
}

// Card detail

bool CharacterViewV2::ShowCardDetail(const std::shared_ptr<Card>& card) {
    if (!_cardDetail) return false;
    // Without a card the detail is closed along with the inventory, so a false result does not
    // leave the previous card on the screen.
    if (!card) {
        HideCardDetail();
        return false;
    }
    // The detail is handed the card list's own set of new cards, not a copy. The list is redrawn
    // after this call, so that a change made to the set shows at once.
    _cardDetail->Set(card, _cardList ? &_cardList->GetNewCardSet() : nullptr, false, false, 0);
    if (_itemList) _itemList->ShowList(false);
    UpdateCardList(false);
    return true;
}

bool CharacterViewV2::ShowCardDetail(CardViewV2* cardView) {
    if (!_cardDetail) return false;
    if (!cardView) {
        HideCardDetail();
        return false;
    }
    if (const std::shared_ptr<Card> card = cardView->GetData()) return ShowCardDetail(card);
    // A view without card data opens the detail by card id alone. ShowCardSkillDetail has a
    // matching branch by id, while the card and ability level-up views need a real card and refuse
    // to open without one.
    _cardDetail->SetCardId(cardView->card_id(), false, false, 0);
    if (_itemList) _itemList->ShowList(false);
    UpdateCardList(false);
    return true;
}

// The inventory belongs to the card detail: ShowCardDetail opens the two together and they are
// closed together here.
void CharacterViewV2::HideCardDetail() {
    if (_itemList) _itemList->HideList();
    if (_cardDetail) _cardDetail->Hide();
}

void CharacterViewV2::UpdateCardDetail(bool itemChanged, bool playCardLevelUp, int playCardSkillLevelUpIndex) {
    if (_cardDetail) _cardDetail->UpdateView(itemChanged, playCardLevelUp, playCardSkillLevelUpIndex);
}

void CharacterViewV2::UpdateCardItemSlots() {
    if (_cardDetail) _cardDetail->UpdateItemSlots();
}

ItemViewV2* CharacterViewV2::GetCardItemViewInSlot(int slotIndex) const {
    return _cardDetail ? _cardDetail->GetItemViewInSlot(slotIndex) : nullptr;
}

ItemSlotV2* CharacterViewV2::GetCardItemSlot(int slotIndex) const {
    return _cardDetail ? _cardDetail->GetItemSlot(slotIndex) : nullptr;
}

void CharacterViewV2::RockingCardItemSlots(int itemType) {
    if (_cardDetail) _cardDetail->Rocking(itemType);
}

void CharacterViewV2::StopRockingCardItemSlots() {
    if (_cardDetail) _cardDetail->StopRocking();
}

// The card detail has just been filled with the item change; filling it once more as unchanged would close its stat
// list and lose the colours of what rose and fell, so everything else refreshes.
void CharacterViewV2::RefreshAfterItemChange() {
    Refresh(false, false, false, false, false, -1);
}

// The card detail makes the change and returns the item; the other views are then redrawn. A null
// result means that there is no card detail or that it returned no item, and the caller must check
// for it.
std::shared_ptr<Item> CharacterViewV2::EquipItem(int slotIndex, int toId) {
    if (!_cardDetail) return nullptr;
    std::shared_ptr<Item> item = _cardDetail->EquipItem(slotIndex, toId);
    RefreshAfterItemChange();
    return item;
}

std::shared_ptr<Item> CharacterViewV2::UnequipItem(int id) {
    if (!_cardDetail) return nullptr;
    std::shared_ptr<Item> item = _cardDetail->UnequipItem(id);
    RefreshAfterItemChange();
    return item;
}

std::shared_ptr<Card> CharacterViewV2::GetDetailCard() const {
    return _cardDetail ? _cardDetail->GetData() : nullptr;
}

// Items

void CharacterViewV2::UpdateItemList(bool resetScroll) {
    if (_itemList) _itemList->UpdateList(resetScroll);
}

ItemViewV2* CharacterViewV2::GetItemViewInList(int indexInList) const {
    return _itemList ? _itemList->GetItemView(indexInList) : nullptr;
}

// Opens the detail of an inventory item and, if cardItemView holds an item, the worn one beside it
// for comparison. Returns whether the inventory detail opened; a missing worn item is no failure.
bool CharacterViewV2::ShowItemDetail(ItemViewV2* itemView, ItemViewV2* cardItemView) {
    if (!_invenItemDetail) return false;
    const std::shared_ptr<Item> item = itemView ? itemView->GetData() : nullptr;
    if (!item) {
        HideInvenItemDetail();
        return false;
    }
    // Switched on here for both details, since ShowCardItemDetail leaves the background and the
    // root alone in compare mode.
    SetActive(_itemDetailBg, true);
    SetActive(_itemDetailRoot, true);
    // True only if the worn item's detail really opened. Otherwise that detail is closed, as it
    // may still be open from an earlier click, and the inventory item gets the default size.
    const bool compared = cardItemView && cardItemView->GetData() && ShowCardItemDetail(cardItemView, true);
    if (!compared) HideCardItemDetail();
    // The target size must be set before the restart, so that the tween runs to the size for this
    // mode and not to that of the previous opening.
    if (_invenItemDetailSc) _invenItemDetailSc->to = compared ? _compareItemDetailSize : _defaultItemDetailSize;
    if (_invenItemDetailSc) _invenItemDetailSc->Restart();
    _invenItemDetail->Set(item, _itemList ? &_itemList->GetNewItemSet() : nullptr, GetDetailCard() != nullptr, false);
    // Laid out only now, when it is settled whether one or two details are in the grid.
    Reposition(_itemDetailGrid);
    UpdateItemList(false);
    return true;
}

// Serves two callers: alone, it opens the worn item's detail as the only one; in compare mode it
// fills just its own half and ShowItemDetail does the rest.
bool CharacterViewV2::ShowCardItemDetail(ItemViewV2* itemView, bool isCompareMode) {
    if (!_cardItemDetail) return false;
    const std::shared_ptr<Item> item = itemView ? itemView->GetData() : nullptr;
    if (!item) {
        HideCardItemDetail();
        return false;
    }
    if (!isCompareMode) {
        HideInvenItemDetail();
        SetActive(_itemDetailBg, true);
        SetActive(_itemDetailRoot, true);
    }
    if (_cardItemDetailSc) _cardItemDetailSc->to = isCompareMode ? _compareItemDetailSize : _defaultItemDetailSize;
    if (_cardItemDetailSc) _cardItemDetailSc->Restart();
    _cardItemDetail->Set(item, _itemList ? &_itemList->GetNewItemSet() : nullptr, GetDetailCard() != nullptr, false);
    // In compare mode the back button of this detail is off, and the inventory detail beside it is
    // left to provide one.
    _cardItemDetail->BackButtonOnOff(!isCompareMode);
    // ShowItemDetail lays out the grid and redraws the inventory itself once both details are
    // filled, so doing it here would be too early and done twice.
    if (isCompareMode) return true;
    Reposition(_itemDetailGrid);
    UpdateItemList(false);
    return true;
}

// Closes the details together with their background and root. HideCardItemDetail and
// HideInvenItemDetail close one detail only and leave the background on, which lets the other stay
// open.
void CharacterViewV2::HideItemDetail() {
    HideCardItemDetail();
    HideInvenItemDetail();
    SetActive(_itemDetailRoot, false);
    SetActive(_itemDetailBg, false);
}

void CharacterViewV2::HideCardItemDetail() {
    if (_cardItemDetail) _cardItemDetail->Hide();
}

void CharacterViewV2::HideInvenItemDetail() {
    if (_invenItemDetail) _invenItemDetail->Hide();
}

// Two flags, because both details can be open in a comparison while only one of the items has
// gained a level.
void CharacterViewV2::UpdateItemDetail(bool playCardItemLevelUp, bool palyInvenItemLevelUp) {
    if (_cardItemDetail) _cardItemDetail->UpdateView(playCardItemLevelUp);
    if (_invenItemDetail) _invenItemDetail->UpdateView(palyInvenItemLevelUp);
}

// Skill, level and ability

bool CharacterViewV2::ShowCardSkillDetail() {
    if (!_cardSkillListDetail) return false;
    if (const std::shared_ptr<Card> card = GetDetailCard()) {
        _cardSkillListDetail->Show(card.get());
        return true;
    }
    // The detail may have been opened by id, with no card behind it; the skill list can then still
    // be shown from that id. An id of zero or less counts as no card.
    if (_cardDetail && _cardDetail->card_id() > 0) {
        _cardSkillListDetail->Show(_cardDetail->card_id());
        return true;
    }
    HideCardSkillDetail();
    return false;
}

void CharacterViewV2::HideCardSkillDetail() {
    if (_cardSkillListDetail) _cardSkillListDetail->Hide();
}

bool CharacterViewV2::ShowCardLevelDetail() {
    if (!_cardLevelUp && !_cardLevelUp_AbilOpen) return false;
    const std::shared_ptr<Card> card = GetDetailCard();
    if (!card) {
        HideCardLevelDetail();
        return false;
    }
    // TryGetAbilOpenNumber needs somewhere to write the number, but only its yes or no is used
    // here.
    int opened = 0;
    // Asks about the level the card would reach, not the one it has: a card at level 4 is looked
    // up as 5.
    const bool opensAbility = DbLvAbility::TryGetAbilOpenNumber(card->level + 1, opened);
    // With both views present, the ability one is taken only if the next level opens an ability.
    // With a single view present, that one is taken whatever the table says, so shown is never
    // null after the check at the top.
    const bool useAbilOpen = _cardLevelUp_AbilOpen && (!_cardLevelUp || opensAbility);
    CardLevelUpViewV2* shown = useAbilOpen ? _cardLevelUp_AbilOpen.get() : _cardLevelUp.get();
    CardLevelUpViewV2* other = useAbilOpen ? _cardLevelUp.get() : _cardLevelUp_AbilOpen.get();
    // The choice can differ from the last opening, so the view not chosen is closed, or both could
    // be on the screen at once.
    if (other) other->Hide();
    shown->Set(card, false);
    return true;
}

void CharacterViewV2::HideCardLevelDetail() {
    if (_cardLevelUp) _cardLevelUp->Hide();
    if (_cardLevelUp_AbilOpen) _cardLevelUp_AbilOpen->Hide();
}

void CharacterViewV2::UpdateCardLevelDetail() {
    if (_cardLevelUp) _cardLevelUp->UpdateView();
    if (_cardLevelUp_AbilOpen) _cardLevelUp_AbilOpen->UpdateView();
}

bool CharacterViewV2::ShowAbilLevelDetail(int abilNumber) {
    if (!_abilLevelUp) return false;
    const std::shared_ptr<Card> card = GetDetailCard();
    // A detail opened by card id alone may have no card to level, so the pop-up is closed and the
    // caller told that nothing opened.
    if (!card) {
        HideAbilLevelDetail();
        return false;
    }
    _abilLevelUp->Set(card, abilNumber, false);
    return true;
}

void CharacterViewV2::HideAbilLevelDetail() {
    if (_abilLevelUp) _abilLevelUp->Hide();
}

void CharacterViewV2::UpdateAbilLevelDetail() {
    if (_abilLevelUp) _abilLevelUp->UpdateView();
}

// Break-up

bool CharacterViewV2::ShowItemDecompose(const std::shared_ptr<Item>& item) {
    // False if there is no break-up view or if the view itself declines the item, so the caller
    // should enter its break-up state only on true.
    return _itemDecompose && _itemDecompose->Show(item);
}

void CharacterViewV2::HideItemDecompse() {
    if (_itemDecompose) _itemDecompose->Hide();
}

// The broken-up item may have been worn, so the card's slots, the deck and the card list are redrawn as well as the
// inventory: else it would still show, and open, in the card's item slot.
void CharacterViewV2::ShowItemDecomposeReward(int scrollType, int scrollCount, int gold) {
    // The question is closed first, so that it does not stay open together with its result.
    HideItemDecompse();
    UpdateAll(false, false, false, false, -1);
    if (_itemDecomposeReward) _itemDecomposeReward->Show(scrollType, scrollCount, gold);
}

void CharacterViewV2::HideItemDecompseReward() {
    if (_itemDecomposeReward) _itemDecomposeReward->Hide();
}

// Answers. A failure plays no sound, but the views are redrawn all the same.

void CharacterViewV2::PlayLevelUpSound(bool success) const {
    // The answer may come after the screen has been hidden, and then the sound is left out too.
    // The user display is refreshed in either case.
    if (success && node()->IsActiveInTree()) SoundMngr::Play(SoundType::ItemLevelUp);
    UpdateUserDisplay();
}

void CharacterViewV2::OnLevelUpItemResponse(bool success, int itemId) {
    PlayLevelUpSound(success);
    // An id of zero or less never plays a level-up, so it cannot match a detail that holds no item
    // and reports such an id.
    const bool play = success && itemId > 0;
    const bool onCardItem = play && _cardItemDetail && _cardItemDetail->id() == itemId;
    const bool onInvenItem = play && _invenItemDetail && _invenItemDetail->id() == itemId;
    // For example, if item 7 gained a level while the worn detail holds 7 and the inventory detail
    // 9, onCardItem is true and onInvenItem false: the worn detail plays the level-up, the card
    // detail is told of an item change, and the inventory detail is just redrawn.
    UpdateAll(false, onCardItem, onInvenItem, false, -1);
}

void CharacterViewV2::OnLevelUpCardResponse(bool success, int /*cardDotId*/) {
    PlayLevelUpSound(success);
    UpdateCardDetail(false, success, -1);
    UpdateDeck();
    UpdateCardList(false);
}

void CharacterViewV2::OnLevelUpAbilResponse(bool success, int /*cardDotId*/, int abilNumber) {
    PlayLevelUpSound(success);
    // After a failure -1 is passed, so the card detail is redrawn without playing an ability
    // level-up.
    UpdateCardDetail(false, false, success ? abilNumber : -1);
    UpdateDeck();
    UpdateCardList(false);
}

// The item buttons

void CharacterViewV2::CallWith(const ItemHandler& handler, const ItemDetailViewV2* detail) {
    if (!handler) return;
    // The call may lead to SetClickHandlers and replace the stored handler while it is still
    // running; the copy keeps the running one alive.
    const ItemHandler copy = handler;
    // Without a detail the handler is still called, with a null item, so it must be able to take
    // one.
    copy(detail ? detail->GetData() : nullptr);
}

void CharacterViewV2::OnCardItemEquipUnequipClicked() {
    CallWith(_itemEquipUnequipHandler, _cardItemDetail);
}

void CharacterViewV2::OnInvenItemEquipUnequipClicked() {
    CallWith(_itemEquipUnequipHandler, _invenItemDetail);
}

void CharacterViewV2::OnCardItemLevelUpClicked() {
    CallWith(_itemLevelUpHandler, _cardItemDetail);
}

void CharacterViewV2::OnInvenItemLevelUpClicked() {
    CallWith(_itemLevelUpHandler, _invenItemDetail);
}

void CharacterViewV2::OnCardItemDecomposeClicked() {
    CallWith(_itemDecomposeClickHandler, _cardItemDetail);
}

void CharacterViewV2::OnInvenItemDecomposeClicked() {
    CallWith(_itemDecomposeClickHandler, _invenItemDetail);
}

// The button of the break-up question ends in the same handler as the break-up buttons of the item
// details. The receiver has to tell from its own mode whether the click asks for the question or
// answers it.
void CharacterViewV2::OnItemDecomposeClicked() {
    if (!_itemDecomposeClickHandler) return;
    const ItemHandler copy = _itemDecomposeClickHandler;
    copy(_itemDecompose ? _itemDecompose->GetData() : nullptr);
}

}  // namespace Ostrevan::Outgame
