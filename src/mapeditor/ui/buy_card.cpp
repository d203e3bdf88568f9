/*
 * Fills a strip with the cards or traps that the shop offers and the player lacks, and sends the
 * purchase or trap-selection requests. Enabling the pop-up resets its state and runs UpdateCards,
 * which builds the cells that later taps address by index. Scrolling enlarges the cell at the
 * centre; in purchase mode ClickOk buys that cell, while in selection mode ClickCard marks cells
 * and RequestSelectTrap sends them one by one. Both modes end in BuyCardResponse, and both share
 * _clicked, which is set when a request starts or the pop-up cancels and is cleared at the next
 * OnEnable.
 */
#include "mapeditor/ui/buy_card.h"

#include <algorithm>
#include <set>

#include "core/tables/db_card.h"
#include "core/tables/db_trap.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "mapeditor/panel/trap_tooltip.h"
#include "mapeditor/tutorial/map_tutorial_buy_trap.h"
#include "outgame/collection/legacy/card_detail_mode.h"
#include "outgame/collection/legacy/card_get.h"
#include "outgame/shell/widgets/grid_ctrl.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "outgame/shell/widgets/popup.h"
#include "player/data_mngr.h"
#include "player/user.h"

namespace Ostrevan::Outgame::Legacy {
namespace {

constexpr float kScrollStrength = 8;

IOutgameHub* Hub() {
    return IOutgameHub::instance.get();
}

}  // namespace

// Both are defined here because _gridCtrl is a unique_ptr to GridCtrl, which the header only
// forward-declares; destroying it needs the full type from grid_ctrl.h.
BuyCard::BuyCard() = default;
BuyCard::~BuyCard() = default;

void BuyCard::OnCreate() {
    // Without a table or a cell template there is no strip, and the pop-up cancels itself when it opens.
    if (_table && _prefab) _gridCtrl = std::make_unique<GridCtrl<CardBuyButton>>(_table.get(), _prefab.get(), false);
    if (ScrollView* scroll = _gridCtrl ? _gridCtrl->GetScroll() : nullptr) {
        // Drag and momentum both raise _scrolling, so OnLateUpdate keeps following the centre
        // until the strip stops moving.
        scroll->onDragStarted.Add(this, [this] { OnScrollStart(); });
        scroll->onMomentumMove.Add(this, [this] { OnScrollStart(); });
        scroll->onStoppedMoving.Add(this, [this] { OnScrollEnd(); });
    }
    if (_cancel) _cancel->onClick.Add(this, [this] { ClickCancel(); });
    if (_selectEnd) _selectEnd->onClick.Add(this, [this] { OnClickSelectEnd(); });
    // MoveToCard scrolls to this empty node, a sibling of the table, so that a target position can
    // be computed without touching the cells.
    Node* target = Node::Create("ScrollTarget");
    if (_table) {
        target->SetParent(_table->node()->Parent(), false);
        target->SetPosition(_table->node()->Position());
    }
    target->SetLocalScale(kOne3);
    _scrollTarget = target;
    SetActive(_countWarning.get(), false);
}

void BuyCard::OnEnable() {
    SetActive(_cardDetail.get(), false);
    SetActive(_trapTooltip.get(), false);
    SetActive(_countWarning.get(), false);
    // Must be cleared before UpdateCards, which may cancel the pop-up at once and set it again.
    _clicked = false;
    _selectedCount = 0;
    // Forces UpdateScroll to enlarge the centre cell even when its index equals the one from the
    // last opening.
    _badCenterIndex = true;
    UpdateCards();
    // UpdateScroll, called through UpdateCards, may just have started this sound; stopping it
    // keeps the opening silent.
    if (_selectedSound) _selectedSound->Stop();
}

void BuyCard::OnLateUpdate() {
    if (_scrolling) UpdateScroll();
}

void BuyCard::SetCallback(SuccessCallback buyCallback, Callback cancelCallback) {
    _buyCardCallback = std::move(buyCallback);
    _onClickCancel = std::move(cancelCallback);
}

void BuyCard::SetMapTutorial(Ingame::UseMap::MapTutorialBuyTrap* tutorial) {
    _mapTutorial = tutorial;
}

// The mode lock is taken in this component's name and released by Hide with the same pointer, so a
// way of closing the pop-up has to go through Hide.
void BuyCard::Show() {
    if (IOutgameHub* hub = Hub()) hub->LockModeChange(this);
    if (_popup) return _popup->Show();
    node()->SetActive(true);
}

void BuyCard::Hide() {
    if (IOutgameHub* hub = Hub()) hub->UnlockModeChange(this);
    if (!_popup) return node()->SetActive(false);
    // An inactive pop-up is left alone, so an answer that arrives after a cancel does not close it
    // a second time.
    if (_popup->node()->IsActiveInTree()) _popup->Hide();
}

// Callers must test the result: there may be no grid, and _centerIndex may still be -1.
CardBuyButton* BuyCard::CellAt(int index) const {
    return _gridCtrl ? _gridCtrl->GetItem(index) : nullptr;
}

// Needs a DataMngr with a user, which UpdateCards checks first. The offer keeps the order of the
// table's keys, and that order becomes the cell index.
std::vector<int> BuyCard::CollectOffer() const {
    const User* user = DataMngr::instance()->user();
    std::set<int> owned;
    if (_forTrap) {
        for (const Trap& trap : user->traps) owned.insert(trap.trap_id);
    } else {
        for (const auto& card : user->cards) {
            if (card) owned.insert(card->card_id);
        }
    }
    std::vector<int> offer;
    if (_forTrap) {
        const DbTrap* table = DbTrap::instance();
        for (const int id : table->GetKeys()) {
            if (table->IsTrapInShop(id) && !owned.contains(id)) offer.push_back(id);
        }
        return offer;
    }
    const DbCard* table = DbCard::instance();
    for (const int id : table->GetKeys()) {
        // Only leader and normal cards are sold; the unsigned compare keeps out negative types too.
        if (static_cast<unsigned>(table->GetInt(id, DbCard_Int::type)) <= 1u && !owned.contains(id)) {
            offer.push_back(id);
        }
    }
    return offer;
}

void BuyCard::UpdateCards() {
    DataMngr* dataMngr = DataMngr::instance();
    if (!_gridCtrl || !_table || !_prefab || !dataMngr || !dataMngr->user()) return ClickCancel();

    int index = 0;
    for (const int id : CollectOffer()) {
        bool isNew = false;
        CardBuyButton* cell = _gridCtrl->MakeItem(index, isNew);
        if (!cell) break;
        // A reused cell already has its click handlers, bound to the same index, so just a new one
        // is wired.
        if (isNew) {
            // Measured once, from the first new cell that has a Widget; _minPosX and MoveToCard
            // build on it.
            if (!_hasWidgetWidth) {
                if (const Widget* widget = cell->node()->GetComponent<Widget>()) {
                    _widgetWidth = widget->width();
                    _hasWidgetWidth = true;
                }
            }
            MakeCardButton(cell, index);
        }
        cell->Set(_forTrap, id);
        ++index;
    }
    // Cells left from a longer fill are hidden, not removed: with 7 cells and 5 offers, 6 and 5
    // go. Hiding also clears their selection, so RequestSelectTrap passes over them.
    for (int rest = _gridCtrl->GetItemCount() - 1; rest >= index; --rest) HideCardButton(CellAt(rest));

    if (index == 0) {
        // An empty offer ends the tutorial step as well, which would otherwise wait for a purchase
        // that cannot happen.
        TellTutorialBuyCompleted();
        ClickCancel();
        if (IOutgameHub* hub = Hub()) hub->ShowError(Text_FullMinion);
        return;
    }
    const int last = index - 1;
    _gridCtrl->RepositionGrid();
    // Left edge of the strip around 0, with one cell counted at its enlarged width. For 5 cells of
    // width 100 and a scale of 1.5 it is (1.5 + 4) * 100 * -0.5 = -275.
    _minPosX = (_centerScale + static_cast<float>(last)) * static_cast<float>(_widgetWidth) * -0.5f;
    // Returns to the last centre if that index is still in use, otherwise to the middle: 5 cells
    // give last = 4 and index 2.
    _gridCtrl->JumpTo_x(_centerIndex < 0 || _centerIndex > last ? last / 2 : _centerIndex);
    if (_scrollBg) _gridCtrl->SetBackgroundWidth(_scrollBg.get(), 0, last);
    UpdateScroll();
    if (_byTrapSelect) return UpdateSelectedCount();
    if (_count) _count->SetEnabled(false);
}

void BuyCard::UpdateScroll() {
    if (!_gridCtrl) return;
    const int center = _gridCtrl->GetCenterItemIndex_x();
    // Repeated calls stop here until another cell reaches the centre, so the sound plays once per
    // change and not once per frame.
    if (!_badCenterIndex && center == _centerIndex) return;
    _badCenterIndex = false;
    if (CardBuyButton* old = CellAt(_centerIndex)) old->node()->SetLocalScale(kOne3);
    _centerIndex = center;
    if (CardBuyButton* cell = CellAt(center)) cell->node()->SetLocalScale(Vec3(_centerScale));
    _gridCtrl->RepositionGrid();
    if (_selectedSound) _selectedSound->Play();
}

void BuyCard::MoveToCard(int index) {
    if (!_gridCtrl || !_centerOnChild || !_centerOnChild->IsEnabled() || !_scrollTarget) return;
    if (!CellAt(index) || index == _centerIndex) return;
    // Raised by hand because this scroll does not begin with a drag; OnScrollEnd lowers it.
    _scrolling = true;
    Vec3 pos = _scrollTarget->LocalPosition();
    // The middle of the target cell as if it were already enlarged. With the numbers used for
    // _minPosX, index 2 gives -275 + (0.75 + 2) * 100 = 0, the middle of the strip.
    pos.x = _minPosX + (_centerScale * 0.5f + static_cast<float>(index)) * static_cast<float>(_widgetWidth);
    _scrollTarget->SetLocalPosition(pos);
    _gridCtrl->GetScrollCtrl().ScrollToCenter(_scrollTarget.get(), kScrollStrength);
}

void BuyCard::MakeCardButton(CardBuyButton* button, int index) {
    if (!button) return;
    if (button->buttonOk) button->buttonOk->onClick.Add(this, [this, index] { ClickOk(index); });
    if (button->buttonIcon) button->buttonIcon->onClick.Add(this, [this, index] { ClickCard(index); });
}

void BuyCard::HideCardButton(CardBuyButton* button) {
    if (button) button->Set(false, -1);
}

// The cell must not be null; both callers have tested it.
void BuyCard::ShowTrapTooltip(const CardBuyButton* cell) {
    if (!_trapTooltip) return;
    _trapTooltip->Set(cell->cardId());
    _trapTooltip->Show(true);
}

void BuyCard::ClickCard(int index) {
    CardBuyButton* cell = CellAt(index);
    if (!cell) return;
    if (_byTrapSelect) {
        if (cell->IsSelected()) {
            --_selectedCount;
        } else {
            const User* user = DataMngr::instance() ? DataMngr::instance()->user() : nullptr;
            // Refuses a pick beyond the grant: with trapSelect 3 and 3 cells marked, 3 < 4 shows
            // the warning. Unmarking needs no such test.
            if (!user || user->trapSelect < _selectedCount + 1) {
                // Restarts the warning's animation.
                SetActive(_countWarning.get(), false);
                SetActive(_countWarning.get(), true);
                return;
            }
            ++_selectedCount;
        }
        cell->SwitchSelected();
        UpdateSelectedCount();
        SetActive(_countWarning.get(), false);
        return;
    }
    if (_cardDetail) {
        if (_cardDetailPos && _cardDetail->cardInfoRoot) {
            _cardDetail->cardInfoRoot->SetPosition(_cardDetailPos->Position());
        }
        _cardDetail->SetNotHaveCardId(cell->cardId());
    }
    ShowTrapTooltip(cell);
}

// The first tap on a cell away from the centre brings it there; the tap on the centred cell buys it.
void BuyCard::ClickOk(int index) {
    CardBuyButton* cell = CellAt(index);
    if (_clicked || !cell) return;
    // In selection mode this button only explains the trap; ClickCard does the marking.
    if (_byTrapSelect) return ShowTrapTooltip(cell);
    if (index != _centerIndex) return MoveToCard(index);
    DataMngr* dataMngr = DataMngr::instance();
    if (!dataMngr) return;
    _clicked = true;
    _buyCardId = cell->cardId();
    // The handle tests false once the component is gone, so a late answer is dropped.
    auto answer = [self = Handle(this)](bool success) {
        if (self) self->BuyCardResponse(success);
    };
    if (_forTrap) return dataMngr->BuyTrap(_buyCardId, answer);
    dataMngr->BuyCard(_buyCardId, answer);
}

void BuyCard::UpdateSelectedCount() {
    const DataMngr* dataMngr = DataMngr::instance();
    const User* user = dataMngr ? dataMngr->user() : nullptr;
    if (_count) {
        std::string text = std::to_string(_selectedCount);
        if (user) text += " / " + std::to_string(user->trapSelect);
        _count->SetText(text);
        _count->SetEnabled(true);
    }
    // The count must match the grant exactly: at 2 / 3 the button is off, at 3 / 3 it is on.
    // Without a user it stays off.
    if (_selectEnd) _selectEnd->SetEnabled(user && _selectedCount == user->trapSelect);
    if (Ingame::UseMap::MapTutorialBuyTrap* tutorial = _mapTutorial.get()) tutorial->SetSelectedCount(_selectedCount);
}

void BuyCard::OnClickSelectEnd() {
    if (_clicked) return;
    _clicked = true;
    RequestSelectTrap(true, 0);
}

// One request at a time, each after the answer to the one before; the first failure ends the chain.
void BuyCard::RequestSelectTrap(bool success, int nextCardBtnIndex) {
    DataMngr* dataMngr = DataMngr::instance();
    if (!success || !_gridCtrl || !dataMngr) return BuyCardResponse(false);
    // Resumes behind the cell just answered. With cells 1 and 4 marked, the calls start at 0, 2
    // and 5; the last finds none and reports success.
    for (int index = std::max(nextCardBtnIndex, 0); index < _gridCtrl->GetItemCount(); ++index) {
        const CardBuyButton* cell = CellAt(index);
        if (!cell || !cell->IsSelected()) continue;
        dataMngr->SelectTrap(cell->cardId(), [self = Handle(this), index](bool answer) {
            if (self) self->RequestSelectTrap(answer, index + 1);
        });
        return;
    }
    BuyCardResponse(true);
}

void BuyCard::BuyCardResponse(bool success) {
    if (success && _cardGet) {
        if (_forTrap) {
            _cardGet->SetTrap(_buyCardId);
        } else {
            _cardGet->SetCard(_buyCardId);
        }
    }
    // The copy keeps the function alive if the callback replaces it through SetCallback. It is
    // told of failures too.
    if (const SuccessCallback callback = _buyCardCallback) callback(success);
    TellTutorialBuyCompleted();
    _scrolling = false;
    if (CardBuyButton* cell = CellAt(_centerIndex)) cell->node()->SetLocalScale(kOne3);
    // Forgetting the centre makes the next opening start in the middle; a cancel keeps it.
    _centerIndex = -1;
    Hide();
}

void BuyCard::TellTutorialBuyCompleted() {
    Ingame::UseMap::MapTutorialBuyTrap* tutorial = _mapTutorial.get();
    // Cleared before the call, so that the step is told once even if BuyCompleted leads back here.
    _mapTutorial = nullptr;
    if (tutorial) tutorial->BuyCompleted();
}

// Cancel always closes, even while a purchase or selection is out: those may never answer.
void BuyCard::ClickCancel() {
    _clicked = true;
    if (const Callback onCancel = _onClickCancel) onCancel();
    Hide();
}

}  // namespace Ostrevan::Outgame::Legacy
