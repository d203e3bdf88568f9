/*
 * Fills a grid with one button for each unlocked record and reuses those buttons on later fills.
 * Refills and cool-down updates do nothing while the list is off, so ShowList switches it on
 * before it fills it.
 */
#include "battle/ui/panels/defense_summon_button_list.h"

namespace Ostrevan::Ingame::UI {

void DefenseSummonButtonList::SetClickHandler(Parts::Action onClicked) {
    _onClicked = std::move(onClicked);
    if (!_buttonGridCtrl) return;
    _buttonGridCtrl->ApplyToItems([this](DefenseSummonButton* button) { button->SetClickHandler(_onClicked); }, 0);
}

void DefenseSummonButtonList::ShowList() {
    node()->SetActive(true);
    UpdateList();
}

void DefenseSummonButtonList::UpdateList() {
    if (!IsOn()) return;
    if (_infos.empty() || !_buttonGrid || !_buttonPrefab) return HideList();
    if (!_buttonGridCtrl)
        _buttonGridCtrl = std::make_unique<Outgame::GridCtrl<DefenseSummonButton>>(_buttonGrid, _buttonPrefab, false);

    int shown = 0;
    for (DefenseSummonButton::Info* info : _infos) {
        // Skipped records take no slot: with A, a locked B and C, buttons 0 and 1 show A and C.
        if (!info || info->locked) continue;
        bool isNew = false;
        DefenseSummonButton* button = _buttonGridCtrl->MakeItem(shown++, isNew);
        if (isNew) button->SetClickHandler(_onClicked);
        button->Set(info);
    }
    // A short fill can leave buttons over from a longer one: after five, a fill of three hides 3
    // and 4.
    _buttonGridCtrl->ApplyToItems([](DefenseSummonButton* button) { button->Hide(); }, shown);
    _buttonGridCtrl->RepositionGrid();
}

void DefenseSummonButtonList::UpdateCool() {
    if (!IsOn() || !_buttonGridCtrl) return;
    _buttonGridCtrl->ApplyToItems([](DefenseSummonButton* button) { button->UpdateCool(false); }, 0);
}

}  // namespace Ostrevan::Ingame::UI
