/*
 * Guides the player through picking traps in the purchase pop-up. The number of picks comes from
 * the user's data, and the pop-up is opened through the panel if it is not already up.
 * SetSelectedCount feeds the counter, which decides both when cancel is unlocked and when the
 * arrow appears. BuyCompleted ends the step and plays the next; StopTutorial undoes the same links
 * without playing on.
 */
#include "mapeditor/tutorial/map_tutorial_buy_trap.h"

#include "engine/base/json.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/tutorial/listed_field.h"
#include "mapeditor/ui/buy_card.h"
#include "player/data_mngr.h"
#include "player/user.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

// The pop-up keeps its buttons to itself; its template binds them.
Button* ButtonOf(Outgame::Legacy::BuyCard* buyTrap, std::string_view field) {
    if (!buyTrap) return nullptr;
    ListedField<Handle<Button>> button(field);
    buyTrap->ListFields(button);
    // Null when no field of that name and type is listed, and also when the field is there but
    // unbound.
    return button.Get() ? button.Get()->get() : nullptr;
}

int TrapSelectCount() {
    DataMngr* dataMngr = DataMngr::instance();
    const User* user = dataMngr ? dataMngr->user() : nullptr;
    // Without a user, -1 fails the test for at least one pick, so PlayTutorial skips the step just
    // as it does for 0.
    return user ? user->trapSelect : -1;
}

}  // namespace

Node* MapTutorialBuyTrap::PopupNode() const {
    return _buyTrap ? _buyTrap->node() : nullptr;
}

void MapTutorialBuyTrap::CancelOnOff(bool onOff) {
    if (Button* cancel = ButtonOf(_buyTrap, "_cancel")) cancel->SetEnabled(onOff);
}

void MapTutorialBuyTrap::InitTutorial() {
    OutgameTutorial::InitTutorial();
    // PlayTutorial relies on this lock and does not set it again.
    if (_mode && _buyTrap) CancelOnOff(false);
}

void MapTutorialBuyTrap::PlayTutorial() {
    OutgameTutorial::PlayTutorial();
    const int trapSelect = TrapSelectCount();
    if (!_buyTrap || trapSelect < 1) {
        _on = false;
        ClearCurrent(_mode);
        return PlayNextTutorial();
    }
    _on = true;
    // Must be cleared before PopupChanged is called below: a leftover true with no pop-up open
    // would end the step at once.
    _popupSeen = false;
    SetCurrent(_mode);
    _buyTrap->SetMapTutorial(this);
    if (_tutorialUi) _tutorialUi->InitCount(trapSelect);
    // Replays the current state, as the step was not listening when it was announced. If the
    // pop-up is already open this marks it as seen, and the click below is left out.
    PopupChanged(_mode ? _mode->GetOnPopup() : nullptr);
    if (_mode && _mode->GetOnPopup() != PopupNode()) _mode->ClickBuyTrap();
}

void MapTutorialBuyTrap::PopupChanged(Node* onPopup) {
    if (!_on) return;
    if (onPopup && onPopup == PopupNode()) _popupSeen = true;
    // The selection request may never be answered, and the cancel button is then the way out: the pop-up closing
    // after it was open ends the step as an answer would.
    if (_popupSeen && !onPopup && !(PopupNode() && PopupNode()->IsActiveInTree())) return BuyCompleted();
    if (!_tutorialUi) return;
    // The message also shows while no pop-up is open; only a different pop-up hides it.
    if (!onPopup || onPopup == PopupNode()) {
        _tutorialUi->ShowMessage(_messageLocalId, "Buy trap");
        UpdateArrow();
    } else {
        _tutorialUi->HideMessage();
        _tutorialUi->HideArrow();
    }
}

void MapTutorialBuyTrap::UpdateArrow() {
    if (!_tutorialUi) return;
    Button* selectEnd = ButtonOf(_buyTrap, "_selectEnd");
    if (_tutorialUi->IsCountEnd() && selectEnd) {
        _tutorialUi->ShowArrow(selectEnd->node(), Vec3(0));
    } else {
        _tutorialUi->HideArrow();
    }
}

void MapTutorialBuyTrap::SetSelectedCount(int count) {
    if (_tutorialUi) _tutorialUi->SetCount(count);
    // Once the picks are made the request goes out, and may never be answered: the player may then cancel.
    CancelOnOff(_tutorialUi && _tutorialUi->IsCountEnd());
    UpdateArrow();
}

void MapTutorialBuyTrap::BuyCompleted() {
    // Several routes lead here, and the flag lets only the first one play the next step.
    if (!_on) return;
    _on = false;
    ClearCurrent(_mode);
    CancelOnOff(true);
    // The link is cut only while it still points at this step, so one set by another step
    // survives.
    if (_buyTrap && _buyTrap->GetMapTutorial() == this) _buyTrap->SetMapTutorial(nullptr);
    PlayNextTutorial();
}

void MapTutorialBuyTrap::Skip_Tutorial() {
    if (!_on) return;
    if (_buyTrap) {
        // The method is found by name; if it is missing, the step still ends below. If cancelling
        // closes the pop-up and that already ended the step, the call below does nothing.
        if (const ComponentType::Method cancel = FindMethod(*_buyTrap, "ClickCancel")) cancel(*_buyTrap, Json());
    }
    BuyCompleted();
}

void MapTutorialBuyTrap::StopTutorial() {
    OutgameTutorial::StopTutorial();
    _on = false;
    ClearCurrent(_mode);
    CancelOnOff(true);
    if (_buyTrap && _buyTrap->GetMapTutorial() == this) _buyTrap->SetMapTutorial(nullptr);
}

}  // namespace Ostrevan::Ingame::UseMap
