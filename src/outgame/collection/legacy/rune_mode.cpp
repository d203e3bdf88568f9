/*
 * Runs the rune panel: a scrolling inventory in rows of buttons, and the shown card's rune slots.
 * The user's free runes become a sorted list, rows are made to cover it, and each row draws its
 * own slice. Taps choose either an inventory rune or a slot, and that choice is what the equip,
 * sell, upgrade and unequip pop-ups work on. The pop-ups report back through callbacks: a start
 * takes the rune out of view at once, a finish rebuilds the inventory from the user's data.
 */
#include "outgame/collection/legacy/rune_mode.h"

#include <fmt/format.h>

#include "core/tables/db_ingame_rule.h"
#include "engine/scene/templates.h"
#include "outgame/collection/lists/change_tab_grid.h"
#include "outgame/shell/tutorial/path_tutorials.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "outgame/shell/widgets/scroll_ctrl.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame::Legacy {

// ---- The rows' list

bool RuneMode::RuneGroupGridCtrl::TryGetScrollMoveToBottom(const Node* node, float& localOffsetY) {
    localOffsetY = 0;
    ScrollView* scroll = GetScroll();
    RuneButton* bottom = UpdateBottomEndRune();
    // The last visible row needs no correction of its own, and with no visible row there is
    // nothing to line up with.
    if (!scroll || !bottom || node == bottom->GetGroupTr()) return false;
    const RuneButtonGroup* first = GetItem(0);
    const RuneButton* top = first ? first->GetFirstActiveButton() : nullptr;
    return UiScrollUtil::TryGetScrollMoveToBottom(scroll, bottom->node(), top ? top->node() : nullptr, localOffsetY);
}

// The remembered button is stale once the rows are refilled, so UpdateRuneButtons calls this after
// each refill.
void RuneMode::RuneGroupGridCtrl::ClearBottomEndRune() {
    _hasBottomEndRune = false;
    _bottomEndRune = nullptr;
}

RuneButton* RuneMode::RuneGroupGridCtrl::UpdateBottomEndRune() {
    // The flag is separate from the pointer so that finding nothing is remembered too, and an
    // empty inventory is not searched again at each request.
    if (_hasBottomEndRune) return _bottomEndRune;
    _hasBottomEndRune = true;
    _bottomEndRune = nullptr;
    // Rows fill from the front, and those beyond the list are hidden. The first visible one from
    // the back is therefore the bottom row, represented by its first button.
    for (int index = GetItemCount() - 1; index >= 0; --index) {
        const RuneButtonGroup* group = GetItem(index);
        if (RuneButton* button = group ? group->GetFirstActiveButton() : nullptr) {
            _bottomEndRune = button;
            break;
        }
    }
    return _bottomEndRune;
}

// ---- Creation

void RuneMode::OnCreate() {
    if (_backKey) _backKey->AddHandler(Handle<IBackKeyHandler>(this));
    FindCardRunes();
    if (_runeGrid) _runeGroupGridCtrl.emplace(_runeGrid, _runeGroupPrefab, false);
    if (_runeOfCardUpgrade) _runeOfCardUpgrade->onClick.Add(this, [this] { OnClickRuneOfCardUpgrade(); });
    if (_runeOfCardUnequip) _runeOfCardUnequip->onClick.Add(this, [this] { OnClickRuneOfCardUnequip(); });
    WirePopups();
}

void RuneMode::FindCardRunes() {
    // SetCard can get here before OnCreate does; the flag keeps the slots from being collected,
    // and their click handlers added, a second time.
    if (_hasCardRunes) return;
    _hasCardRunes = true;
    _cardRunes.clear();
    if (!_cardRuneGrid) return;
    for (const Node* child : _cardRuneGrid->node()->Children()) {
        if (!child->IsActive()) continue;
        RuneOfCard* slot = child->GetComponent<RuneOfCard>();
        if (!slot) continue;
        // The index counts collected slots, not grid children: with a hidden child between two
        // active ones, the second active slot gets index 1. SetCard reads the card's runes by the
        // same index.
        const int index = static_cast<int>(_cardRunes.size());
        _cardRunes.emplace_back(slot);
        if (slot->button) slot->button->onClick.Add(this, [this, index] { OnClickCardRune(index); });
    }
}

const std::vector<Handle<RuneOfCard>>& RuneMode::GetCardRunes() {
    FindCardRunes();
    return _cardRunes;
}

void RuneMode::WirePopups() {
    // The callbacks are stored in the pop-ups, which may outlast this panel, so they hold a handle
    // and check it before each call.
    const Handle<RuneMode> self(this);
    if (_runeEquip) {
        _runeEquip->_onStarted = [self](RuneButton* button) {
            if (self) self->OnEquipStarted(button);
        };
        _runeEquip->_onFinished = [self] {
            if (self) self->OnEquipFinished();
        };
    }
    if (_runeSell) {
        _runeSell->_onStarted = [self](RuneButton* button) {
            if (self) self->OnSellStarted(button);
        };
        _runeSell->_onFinished = [self] {
            if (self) self->OnSellFinished();
        };
        if (Button* deleteButton = _runeSell->deleteButton())
            deleteButton->onClick.Add(this, [this] { OnClickRecycleBin(); });
    }
    if (_runeUpgrade) {
        _runeUpgrade->_onClosed = [self] {
            if (self) self->OnUpgradeClosed();
        };
        _runeUpgrade->_onUpgraded = [self] {
            if (self) self->OnUpgraded();
        };
    }
    if (_runeUnequip) {
        _runeUnequip->_onStarted = [self](RuneOfCard* slot) {
            if (self) self->OnUnequipStarted(slot);
        };
        _runeUnequip->_onFinished = [self] {
            if (self) self->OnUnequipFinished();
        };
    }
}

void RuneMode::OnEnable() {
    SetActive(_runeTooltip, false);
    _tooltipCaller = nullptr;
    UpdateRuneInven();
    if (!_runeGroupGridCtrl) return;
    // Layout follows the filling, which decides what rows are visible. The scroll reset comes
    // last, as the filling also moves the scroll.
    _runeGroupGridCtrl->RepositionGrid();
    if (ChangeTabGrid* tabAnimation = _runeGrid ? _runeGrid->node()->GetComponent<ChangeTabGrid>() : nullptr)
        tabAnimation->Show(0);
    _runeGroupGridCtrl->ResetScrollPosition();
}

void RuneMode::SetHandlers(Callback onCardRuneChanged, Callback hideOtherTooltips) {
    _onCardRuneChanged = std::move(onCardRuneChanged);
    _hideOtherTooltips = std::move(hideOtherTooltips);
}

void RuneMode::SetCharacterTutorial(OutgameTutorialCharacter* tutorial) {
    _characterTutorial = tutorial;
}

void RuneMode::ClearCharacterTutorial(const OutgameTutorialCharacter* tutorial) {
    // Only the step that is set can clear itself, so a late call from an earlier step leaves its
    // successor in place.
    if (_characterTutorial.get() == tutorial) _characterTutorial = nullptr;
}

void RuneMode::SetTutorial(TutorialRole role, Component* step) {
    // A step of another type casts to null, which clears the current tutorial.
    if (role == TutorialRole::Character) SetCharacterTutorial(dynamic_cast<OutgameTutorialCharacter*>(step));
}

void RuneMode::ClearTutorial(TutorialRole role, const Component* step) {
    if (role == TutorialRole::Character) ClearCharacterTutorial(dynamic_cast<const OutgameTutorialCharacter*>(step));
}

// ---- The card and the inventory

void RuneMode::SetCard(const std::shared_ptr<Card>& cardInfo) {
    _cardInfo = cardInfo;
    const std::vector<Handle<RuneOfCard>>& slots = GetCardRunes();
    for (int index = 0; index < std::ssize(slots); ++index) {
        // Without a card each slot gets -1 and so shows as empty.
        if (slots[index]) slots[index]->Set(cardInfo ? cardInfo->GetRune(index) : -1);
    }
}

void RuneMode::UpdateRuneInven() {
    // The order matters. Choices go first, because buttons are about to be given other runes; the
    // list comes before the rows, whose number depends on it; and the rows exist before they are
    // filled.
    SelectRune(nullptr, false, false);
    SelectRuneOfCard(nullptr);
    UpdateRuneIds();
    MakeRuneButtonGroups();
    UpdateRuneButtons(true);
    UpdateRuneCount();
}

void RuneMode::UpdateRuneIds() {
    _runeDatas.clear();
    const DataMngr* data = DataMngr::instance();
    const User* user = data ? data->user() : nullptr;
    // Leaving before the store is touched keeps its ids; saving an empty list here would make each
    // rune look new next time.
    if (!user) return;

    IntStore* shown = _newRuneFxPlayed;
    if (shown) shown->Load();
    std::set<int> listed;
    for (const Rune& rune : user->runes) {
        // A rune with a card id of 1 or more sits in a card and is not part of the free inventory.
        if (rune.card_id >= 1) continue;
        // Without a store each rune counts as new. With one, the ids listed now replace the old
        // ones at the end: if 7 and 9 were stored and 9 moves into a card, only 7 is saved, and 9
        // is new on its return.
        const bool isNew = !shown || !shown->Contains(rune.id);
        listed.insert(rune.id);
        RuneButtonGroup::RuneData(rune, isNew).AddToSortedList(_runeDatas);
    }
    // A rune is new the first time it is listed, and again when it comes back after leaving the inventory.
    if (shown) shown->Save(listed);
}

void RuneMode::MakeRuneButtonGroups() {
    if (!_runeGroupGridCtrl || !_runeGrid || !_runeGroupPrefab) return;
    const RuneButtonGroup::RuneButtonMaker maker = [self = Handle(this)](Grid* grid, Node* groupTr) {
        return self ? self->MakeRuneButton(grid, groupTr) : nullptr;
    };
    int groupIndex = 0;
    // With 4 buttons a row, 10 runes give rows starting at 0, 4 and 8. Rows left from a longer
    // list are not removed here: they keep their old start, lie past the end of the list, and hide
    // when they are filled.
    for (int start = 0; start < std::ssize(_runeDatas);) {
        bool isNew = false;
        RuneButtonGroup* group = _runeGroupGridCtrl->MakeItem(groupIndex, isNew);
        if (!group) break;
        group->Set(start, maker);
        // The new buttons still look like the template, so the row stays hidden until
        // UpdateRuneButtons fills it.
        if (isNew) group->HideRunes();
        ++groupIndex;
        // A row that got no buttons would hold the walk on the same start for ever.
        const int step = group->GetRuneButtonCount();
        if (step < 1) break;
        start += step;
    }
}

RuneButton* RuneMode::MakeRuneButton(Grid* runeGrid, Node* groupTr) {
    if (!runeGrid || !_runePrefab) return nullptr;
    RuneButton* button = Instantiate(_runePrefab, runeGrid->node());
    if (!button) return nullptr;
    // The button remembers its row, because scrolling aims at rows and not at single buttons.
    button->SetGroupTr(groupTr);
    MakeRuneButton(button);
    return button;
}

void RuneMode::MakeRuneButton(RuneButton* runeButton) {
    if (!runeButton) return;
    const Handle<RuneButton> handle(runeButton);
    if (runeButton->button) {
        runeButton->button->onClick.Add(this, [this, handle] {
            if (handle) OnClickRune(handle);
        });
    }
    if (runeButton->upgradeButton) {
        runeButton->upgradeButton->onClick.Add(this, [this, handle] {
            if (handle) OnClickRuneUpgrade(handle);
        });
    }
}

void RuneMode::UpdateRuneButtons(bool reset) {
    if (_runeGroupGridCtrl) {
        // With `reset` each button is set afresh, even for the same id, since the rune behind it
        // may have changed. Without it only buttons whose id differs are set, enough when an entry
        // has merely been removed.
        _runeGroupGridCtrl->ApplyToItems([&](RuneButtonGroup* group) { group->ShowRunes(_runeDatas, reset); });
        _runeGroupGridCtrl->ClearBottomEndRune();
    }
    // Ends at the chosen rune's row, or passes no target when nothing is chosen.
    MoveToRune(_selectedRune);
}

void RuneMode::UpdateRuneCount() {
    if (!_runeCount) return;
    const DataMngr* data = DataMngr::instance();
    if (!data) return _runeCount->SetText("");
    int count = 0;
    int max = 0;
    const bool tooMany = data->IsTooMany(IngameRule::MaxItemCount, count, max);
    _runeCount->SetText(fmt::format("{} / {}", count, max));
    _runeCount->SetColor(tooMany ? _runeCountNotOkColor : _runeCountOkColor);
}

void RuneMode::HideRune(RuneButton* runeButton) {
    if (!runeButton) return;
    for (auto entry = _runeDatas.rbegin(); entry != _runeDatas.rend(); ++entry) {
        // The id is read while the button still holds it; the refill below may give the button the
        // next rune.
        if (entry->id != runeButton->id()) continue;
        // A reverse iterator's base lies one past its element, so the step is needed to erase the
        // match: for the entry at index 1, `entry.base()` is at index 2 and the next one's base at
        // index 1.
        _runeDatas.erase(std::next(entry).base());
        break;
    }
    // The later entries close the gap by one place, and a row left without entries hides.
    UpdateRuneButtons(false);
}

void RuneMode::MoveToRune(RuneButton* runeButton) {
    if (_runeGroupGridCtrl)
        _runeGroupGridCtrl->ScrollTo_y(runeButton ? runeButton->GetGroupTr() : nullptr, kScrollStrength);
}

// ---- Choosing

void RuneMode::SelectRune(RuneButton* runeButton, bool skipHideRecycleBin, bool skipUpdateScroll) {
    // The scroll moves back only when a rune was chosen before and none is chosen now. Callers
    // that refresh the rows right afterwards skip it, since the refresh scrolls anyway.
    bool scrollBack = false;
    if (_selectedRune) {
        _selectedRune->SetSelected(false);
        scrollBack = !skipUpdateScroll;
    }
    // A second tap on the chosen rune lets it go.
    if (runeButton && (runeButton == _selectedRune.get() || !runeButton->rune())) runeButton = nullptr;
    _selectedRune = runeButton;
    if (runeButton) {
        runeButton->SetSelected(true);
        MoveToRune(runeButton);
        if (_runeSell) _runeSell->ShowRecycleBin(runeButton);
    } else {
        if (!skipHideRecycleBin && _runeSell) _runeSell->HideRecycleBin();
        if (scrollBack) MoveToRune(nullptr);
    }
    const std::vector<Handle<RuneOfCard>>& slots = GetCardRunes();
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
        // The slots rock as long as an inventory rune is chosen, to show where it can go.
        if (*slot) (*slot)->Rocking(_selectedRune != nullptr);
    }
}

void RuneMode::SelectRuneOfCard(RuneOfCard* runeOfCard) {
    // As in SelectRune, a repeated tap lets go; an empty slot cannot be chosen and also drops the
    // earlier choice.
    if (runeOfCard && (runeOfCard == _selectedRuneOfCard.get() || !runeOfCard->HasRune())) runeOfCard = nullptr;
    _selectedRuneOfCard = runeOfCard;
    if (!_runeOfCardCursor) return;
    if (runeOfCard) _runeOfCardCursor->SetPosition(runeOfCard->node()->Position());
    _runeOfCardCursor->SetActive(runeOfCard != nullptr);
}

void RuneMode::ClearSelection() {
    SelectRune(nullptr, false, false);
    SelectRuneOfCard(nullptr);
}

void RuneMode::OnClickRune(RuneButton* runeButton) {
    HideAllTooltips();
    // Taps keep at most one of the two choices: a rune tap drops the slot here, and
    // OnClickCardRune chooses a slot only when no rune is chosen.
    SelectRuneOfCard(nullptr);
    SelectRune(runeButton, false, false);
}

void RuneMode::OnClickCardRune(int index) {
    const std::vector<Handle<RuneOfCard>>& slots = GetCardRunes();
    RuneOfCard* slot = index >= 0 && index < std::ssize(slots) ? slots[index].get() : nullptr;
    if (!slot) {
        HideAllTooltips();
        return ClearSelection();
    }
    // With a rune in hand, a tap on a slot means putting it there. The choice is kept meanwhile,
    // so declining the question leaves the rune chosen.
    if (_selectedRune) {
        HideAllTooltips();
        if (_runeEquip) _runeEquip->TryEquipRune(_cardInfo, index, slot, _selectedRune);
        return;
    }
    SelectRuneOfCard(slot);
    // A template without a cursor explains the slot by tooltip instead. After a repeated tap the
    // choice is null, and ShowTooltip then just hides everything.
    _runeOfCardCursor ? HideAllTooltips() : ShowTooltip(_selectedRuneOfCard);
}

bool RuneMode::OnClickBackKey() {
    // The key counts as used only when the panel is visible and there was a choice to drop.
    if (!node()->IsActiveInTree() || (!_selectedRune && !_selectedRuneOfCard)) return false;
    ClearSelection();
    return true;
}

// ---- The tooltip

void RuneMode::ShowTooltip(RuneOfCard* cardRune) {
    // Asking again for the slot whose tooltip is open closes it.
    if (_runeTooltip && _runeTooltip->IsOn() && cardRune && _tooltipCaller.get() == cardRune->node())
        return HideAllTooltips();
    if (!_runeTooltip || !cardRune || !cardRune->HasRune()) return HideAllTooltips();
    // Other tooltips close before this one opens, so that only one is up.
    if (const Callback hideOthers = _hideOtherTooltips) hideOthers();
    _tooltipCaller = cardRune->node();
    const Rune* rune = cardRune->rune();
    // The slot can hold an id that the user's list no longer has; the tooltip then gets -1.
    _runeTooltip->Set(rune ? rune->rune_id : -1);
    _runeTooltip->SetPos(cardRune->node()->Position(), true, false, false, 0);
    _runeTooltip->Show(false);
}

void RuneMode::HideTooltip() {
    if (_runeTooltip) _runeTooltip->Hide();
    _tooltipCaller = nullptr;
}

void RuneMode::HideAllTooltips() {
    HideTooltip();
    if (const Callback hideOthers = _hideOtherTooltips) hideOthers();
}

// ---- Actions

void RuneMode::OnClickRecycleBin() {
    HideAllTooltips();
    if (_runeSell) _runeSell->SellRune(_selectedRune);
}

void RuneMode::OnClickRuneUpgrade(RuneButton* runeButton) {
    HideAllTooltips();
    if (_runeUpgrade) _runeUpgrade->Set(runeButton);
}

void RuneMode::OnClickRuneOfCardUpgrade() {
    HideAllTooltips();
    // The slot stays chosen while the pop-up is open, and OnUpgraded relies on that to refresh it.
    if (_runeUpgrade && _selectedRuneOfCard) _runeUpgrade->Set(_selectedRuneOfCard.get());
}

void RuneMode::OnClickRuneOfCardUnequip() {
    HideAllTooltips();
    if (_runeUnequip && _selectedRuneOfCard) _runeUnequip->Set(_selectedRuneOfCard.get());
}

// ---- What the pop-ups report

void RuneMode::OnEquipStarted(RuneButton* runeButton) {
    // The choice goes first, while the button still holds the rune. Its scroll is skipped because
    // HideRune refreshes the rows and scrolls by itself.
    SelectRune(nullptr, false, true);
    HideRune(runeButton);
}

void RuneMode::OnEquipFinished() {
    // The inventory is rebuilt before the outside is told, so a listener finds no old choice left
    // here.
    UpdateRuneInven();
    if (const Callback changed = _onCardRuneChanged) changed();
}

void RuneMode::OnSellStarted(RuneButton* runeButton) {
    // The bin stays for the sale's effect.
    SelectRune(nullptr, true, true);
    HideRune(runeButton);
}

void RuneMode::OnSellFinished() {
    UpdateRuneInven();
    if (!_selectedRune && _runeSell) _runeSell->HideRecycleBin();
}

void RuneMode::OnUpgradeClosed() {}

void RuneMode::OnUpgraded() {
    // Choosing the chosen rune lets it go, so two calls refresh it: the first clears the mark and
    // hides the bin, the second sets both up again for the upgraded rune. The pointer is copied
    // first, since the first call empties the member.
    if (RuneButton* rune = _selectedRune) {
        SelectRune(rune, false, false);
        SelectRune(rune, false, false);
    }
    RuneOfCard* slot = _selectedRuneOfCard;
    // An upgraded inventory rune does not alter the card, so the change is reported only when a
    // slot was chosen.
    if (!slot) return;
    SelectRuneOfCard(slot);
    SelectRuneOfCard(slot);
    if (const Callback changed = _onCardRuneChanged) changed();
}

void RuneMode::OnUnequipStarted(RuneOfCard* runeOfCard) {
    // Empties the slot straight away, without waiting for the result.
    if (runeOfCard) runeOfCard->Set(-1);
}

void RuneMode::OnUnequipFinished() {
    // Reads the slots from the card again, so a rune that the card still holds reappears in the
    // slot emptied at the start.
    SetCard(_cardInfo);
    UpdateRuneInven();
    if (IOutgameHub* hub = IOutgameHub::instance) hub->UpdateGold();
    if (const Callback changed = _onCardRuneChanged) changed();
}

}  // namespace Ostrevan::Outgame::Legacy
