/*
 * Fills the cells of the purchase strip from the card or trap table and runs the buy button of the
 * card detail panel. A cell is filled, hidden and reset through Set alone, so a reused cell starts
 * from a known state. The detail button gets its card and callbacks from SetCardDotCardId;
 * BuyConfirmYes then sends the purchase, and BuyCardResponse passes the result on to the UI and
 * the callback.
 */
#include "core/tables/db_card.h"
#include "core/tables/db_trap.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "mapeditor/ui/buy_card.h"
#include "outgame/collection/cards/card_skill.h"
#include "outgame/collection/legacy/card_get.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "player/data_mngr.h"
#include "player/data_mngr_ui.h"
#include "player/user.h"

namespace Ostrevan::Outgame::Legacy {

void CardBuyButton::Set(bool forTrap, int cardId) {
    _cardId = cardId;
    // Comes before the early return, so that a hidden cell is unmarked too.
    SetSelected(false);
    if (cardId < 1) return node()->SetActive(false);
    node()->SetName(std::to_string(cardId));
    if (forTrap) {
        const DbTrap* table = DbTrap::instance();
        if (buttonIcon) buttonIcon->SetNormalSprite(table->GetStr(cardId, DbTrap_Str::icon));
        table->SetLocalLabel(nameLabel, cardId, DbTrap_Local::name);
        if (spLabel) spLabel->SetText(std::to_string(table->GetInt(cardId, DbTrap_Int::cost)));
    } else {
        const DbCard* table = DbCard::instance();
        if (buttonIcon) buttonIcon->SetNormalSprite(table->GetStr(cardId, DbCard_Str::icon));
        table->SetLocalLabel(nameLabel, cardId, DbCard_Local::name);
        if (spLabel) spLabel->SetText(std::to_string(table->GetInt(cardId, DbCard_Int::sp)));
        SetSpecialties(cardId);
    }
    node()->SetActive(true);
}

void CardBuyButton::SetSpecialties(int cardId) {
    if (!specialtyGrid) return;
    // The marks are gathered on the first call and kept, so marks added to the grid later are not
    // picked up.
    if (!_hasSpecialties) {
        for (CardSpecialty* mark : specialtyGrid->node()->GetComponentsInChildren<CardSpecialty>(true)) {
            _specialties.emplace_back(mark);
        }
        _hasSpecialties = true;
    }
    const std::vector<int>& shopIcon = DbCard::instance()->GetIntArr(cardId, DbCard_IntArr::shopIcon);
    // Marks beyond the list get -1 and icons beyond the marks are dropped: 4 marks with the icons
    // 3 and 8 receive 3, 8, -1, -1.
    const size_t shown = std::min(_specialties.size(), shopIcon.size());
    for (size_t index = 0; index < _specialties.size(); ++index) {
        if (CardSpecialty* mark = _specialties[index].get()) mark->Set(index < shown ? shopIcon[index] : -1);
    }
    specialtyGrid->Reposition();
}

void CardBuyButton::SetSelected(bool onOff) {
    _selected = onOff;
    SetActive(selectedFx.get(), onOff);
}

void CardDetailBuyButton::OnCreate() {
    if (_button) _button->onClick.Add(this, [this] { OnClickButton(); });
}

void CardDetailBuyButton::OnEnable() {
    if (_cardGet) _cardGet->Hide();
}

void CardDetailBuyButton::SetCardDotCardId(int cardDotCardId, Callback onClickBuy, SuccessCallback onBuyComplete) {
    // Valid ids start at 1. Hide leaves the earlier callbacks in place but sets the id to -1,
    // which BuyConfirmYes refuses.
    if (cardDotCardId < 1) return Hide();
    _cardDotCardId = cardDotCardId;
    _onClickBuy = std::move(onClickBuy);
    _onBuyComplete = std::move(onBuyComplete);
    ShowCost();
    node()->SetActive(true);
}

void CardDetailBuyButton::ShowCost() {
    if (!_costLabel) return;
    const DataMngr* dataMngr = DataMngr::instance();
    const User* user = dataMngr ? dataMngr->user() : nullptr;
    _costLabel->SetColor(!user || user->gold < 0 ? _cannotPayColor : _canPayColor);
}

void CardDetailBuyButton::Hide() {
    _cardDotCardId = -1;
    if (node()->IsActive()) node()->SetActive(false);
}

void CardDetailBuyButton::OnClickButton() {
    // Runs ahead of the checks below, so it is called even without a user. The copy lets the
    // callback set new handlers while it runs.
    if (const Callback onClickBuy = _onClickBuy) onClickBuy();
    const DataMngr* dataMngr = DataMngr::instance();
    if (_cardDotCardId < 0 || !dataMngr || !dataMngr->user()) return;
    if (IOutgameHub* hub = IOutgameHub::instance.get()) hub->CanChangeMode();
}

void CardDetailBuyButton::BuyConfirmYes() {
    DataMngr* dataMngr = DataMngr::instance();
    if (_cardDotCardId < 0 || !dataMngr) return;
    // The panel may be destroyed before the answer comes, so the callback holds a handle and not a
    // plain pointer.
    dataMngr->BuyCard(_cardDotCardId, [self = Handle(this)](bool success) {
        if (self) self->BuyCardResponse(success);
    });
}

void CardDetailBuyButton::BuyConfirmNo() {
    if (IOutgameHub* hub = IOutgameHub::instance.get()) hub->UnlockModeChange(this);
}

// Runs for failures as well: the mode lock is released and the callback told either way, and just
// the SetCard call depends on success.
void CardDetailBuyButton::BuyCardResponse(bool success) {
    const DataMngr* dataMngr = DataMngr::instance();
    if (IDataMngrUI* ui = dataMngr ? dataMngr->ui() : nullptr) ui->UpdateUser(success);
    if (IOutgameHub* hub = IOutgameHub::instance.get()) hub->UnlockModeChange(this);
    if (const SuccessCallback onBuyComplete = _onBuyComplete) onBuyComplete(success);
    if (success && _cardGet) _cardGet->SetCard(_cardDotCardId);
}

}  // namespace Ostrevan::Outgame::Legacy
