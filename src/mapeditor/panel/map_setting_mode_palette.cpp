/*
 * Builds the palette, switches the mode indicators and places the pop-up and buttons that float
 * over the board. A palette id is an index into _trapButtons, which first takes in the buttons
 * already under the grid and then grows on demand. The mode setters each switch off the other
 * indicators before they notify the tutorial. _curTrapPopup names the one unit pop-up that is
 * open; the show and hide methods keep it up to date and UpdatePopupPos moves it.
 */
#include "battle/setup/records/use_map_unit_data.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/ui_root.h"
#include "mapeditor/panel/floor_button_set.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/tutorial/map_tutorial.h"
#include "mapeditor/ui/trap_area.h"
#include "mapeditor/ui/trap_button.h"
#include "outgame/shell/widgets/press_effects.h"
#include "outgame/shell/widgets/trap_popup.h"

namespace Ostrevan::Ingame::UseMap {

// The palette.

void MapSettingMode::InitTrapButtons() {
    // Runs only while the list is empty, so ids already given out stay valid.
    if (!_trapButtons.empty() || !trapGrid) return;
    for (TrapButton* button : trapGrid->node()->GetComponentsInChildren<TrapButton>(true)) {
        // The size before the append is the new entry's index, which keeps id and index equal.
        button->SetBtnId(static_cast<int>(_trapButtons.size()));
        _trapButtons.emplace_back(button);
    }
}

TrapButton* MapSettingMode::MakeTrapButton(int btnId, int trapId, const UseMapUnitData* useMapUnitData,
                                           const UnitData* unitData) {
    if (btnId < 0) return nullptr;
    InitTrapButtons();
    // Fills the list up to the id asked for, as ids may not have gaps. With three buttons and
    // btnId 5 it adds 3, 4 and 5; the first two stay unset until a call names them.
    while (btnId >= static_cast<int>(_trapButtons.size())) {
        if (!trapPrefab || !trapGrid) return nullptr;
        // Each new button gets a holder of its own under the grid, named after its trap further
        // down.
        Node* holder = Node::Create("", trapGrid->node());
        TrapButton* button = Instantiate(trapPrefab, holder);
        if (!button) return nullptr;
        button->SetBtnId(static_cast<int>(_trapButtons.size()));
        _trapButtons.emplace_back(button);
        button->Show(false, false, false);
    }
    TrapButton* button = _trapButtons[btnId];
    if (!button) return nullptr;
    button->Set(trapId, useMapUnitData, unitData);
    Node* holder = button->node()->Parent();
    // A button taken over from the scene may sit directly under the grid. Its parent is then the
    // grid itself, which must keep its name.
    if (holder && trapGrid && holder != trapGrid->node()) holder->SetName(std::to_string(trapId));
    if (useMapUnitData && useMapUnitData->IsGround()) _groundButton = button;
    return button;
}

// Kept apart from MakeTrapButton so that a caller can set many buttons and lay them out once.
void MapSettingMode::ResetTrapGrid() {
    if (trapGrid) trapGrid->Reposition();
}

// Searches from the end, so of two buttons with the same trap the later one counts. If that one is
// hidden the result is null, even when the earlier one is visible.
TrapButton* MapSettingMode::GetTrapButton(int trapId) const {
    for (auto it = _trapButtons.rbegin(); it != _trapButtons.rend(); ++it) {
        TrapButton* button = *it;
        if (!button || button->GetTrapId() != trapId) continue;
        return button->node()->IsActiveInTree() ? button : nullptr;
    }
    return nullptr;
}

// The mode indicators.

void MapSettingMode::TrapModeChanged() {
    if (MapTutorial* tutorial = GetMapTutorial()) tutorial->TrapModeChanged();
}

void MapSettingMode::SetTrapMode(TrapButton* button) {
    // No button means no trap mode, so this falls back to clearing everything.
    if (!button) return ClearTrapMode();
    SetActive(deleteMode, false);
    if (floorButtonSet) floorButtonSet->ClearAllModes();
    if (trapMode) {
        trapMode->Set(button);
        trapMode->node()->SetActive(true);
    }
    // The area display is cleared for a button without a tooltip, or it would keep showing the
    // trap chosen before.
    if (trapArea) button->HasTrapTooltip() ? trapArea->Set(button->GetTrapId()) : trapArea->Clear();
    // Comes last so that the tutorial finds the indicators in their final state.
    TrapModeChanged();
}

void MapSettingMode::SetDeleteMode() {
    SetActive(trapMode, false);
    if (trapArea) trapArea->Clear();
    if (floorButtonSet) floorButtonSet->ClearAllModes();
    SetActive(deleteMode, true);
    TrapModeChanged();
}

void MapSettingMode::SetFloorMode(FloorModeType modeType, FloorSlopeDirType dirType, FloorUpDownType upDownType) {
    SetActive(trapMode, false);
    if (trapArea) trapArea->Clear();
    SetActive(deleteMode, false);
    if (floorButtonSet) floorButtonSet->ShowMode(modeType, dirType, upDownType);
    TrapModeChanged();
}

void MapSettingMode::ClearTrapMode() {
    SetActive(trapMode, false);
    if (trapArea) trapArea->Clear();
    SetActive(deleteMode, false);
    if (floorButtonSet) floorButtonSet->ClearAllModes();
    TrapModeChanged();
}

// The unit's control buttons and pop-up.

void MapSettingMode::ShowButtons(bool canLevelUp, bool canRotate, bool canChange, bool canWaveBaseDeck,
                                 bool canBossDeck) {
    // Set only when a button really switches, so repeated calls with the same flags cost no new
    // layout.
    bool changed = false;
    const auto show = [&changed](Button* button, bool onOff) {
        if (!button || button->node()->IsActive() == onOff) return;
        button->node()->SetActive(onOff);
        changed = true;
    };
    show(lvUpButton, canLevelUp);
    show(rotateButton, canRotate);
    show(changeButton, canChange);
    show(waveBaseDeckButton, canWaveBaseDeck);
    show(bossDeckButton, canBossDeck);
    if (changed && buttonGrid) buttonGrid->Reposition();
}

void MapSettingMode::ShowTrapPopup(int targetButtonCount, Outgame::TrapPopup* popup, int popupButtonCount,
                                   bool canTrapOk, bool canDelete, bool canLevelUp) {
    if (!popup) return;
    // The count selects the pop-up: it opens when its own number of buttons is asked for and
    // closes otherwise. trapPopup2 has 2, so a call with 2 shows it and any other number hides it.
    if (targetButtonCount != popupButtonCount) {
        popup->Hide();
        // Forgets the pop-up only if it is the current one; another that is open stays recorded.
        if (_curTrapPopup.get() == popup) _curTrapPopup = nullptr;
    } else {
        popup->Show(canTrapOk, canDelete, canLevelUp);
        _curTrapPopup = popup;
    }
    PopupChanged();
}

void MapSettingMode::ShowTrapPopup(int buttonCount, bool canTrapOk, bool canDelete, bool canLevelUp) {
    HideWaveBasePopup();
    ShowTrapPopup(buttonCount, trapPopup2, TrapPopupButtonCount, canTrapOk, canDelete, canLevelUp);
}

void MapSettingMode::ShowWaveBasePopup(bool canTrapOk, bool canDelete, bool canLevelUp) {
    // Another unit pop-up is closed first, even when the tutorial then keeps this one from
    // opening.
    if (_curTrapPopup.get() != waveBasePopup.get()) HideTrapPopup();
    if (!waveBasePopup || _bossRoomOffInTutorial) return;
    waveBasePopup->Show(canTrapOk, canDelete, canLevelUp);
    // Passing the recorded pop-up back in checks it again, so one that has since been closed is
    // dropped from the record.
    PopupChanged(_onPopup);
    _curTrapPopup = waveBasePopup;
}

void MapSettingMode::HideWaveBasePopup() {
    if (!waveBasePopup) return;
    if (_curTrapPopup.get() == waveBasePopup.get()) _curTrapPopup = nullptr;
    waveBasePopup->Hide();
    PopupChanged(_onPopup);
}

void MapSettingMode::HideTrapPopup() {
    // The field is emptied before Hide runs, so nothing called from there still finds this pop-up
    // current. With none open nothing happens.
    if (Outgame::TrapPopup* popup = std::exchange(_curTrapPopup, nullptr)) popup->Hide();
}

void MapSettingMode::UpdatePopupPos(const Camera* camWorld, const Vec3& posWorld) {
    if (_curTrapPopup) MoveToWorldPos(_curTrapPopup->node(), camWorld, posWorld);
}

// Places a UI node over a point of the board. The position is worked out once, so the caller must
// repeat the call whenever the camera or the point moves.
void MapSettingMode::MoveToWorldPos(Node* tr, const Camera* camWorld, const Vec3& posWorld) {
    if (!tr || !camWorld) return;
    const Camera* uiCamera = UiRoot::camera();
    if (!uiCamera) return;
    const Vec3 screen = camWorld->WorldToScreenPoint(posWorld);
    // The point goes to the screen through the board's camera and back through the UI camera. Its
    // depth is replaced by 0, as it was measured from the other camera.
    tr->SetPosition(uiCamera->ScreenToWorldPoint({screen.x, screen.y, 0}));
}

// The floating buttons.

void MapSettingMode::SetWaveBaseButtonOnOff(bool onOff) {
    SetActive(waveBaseButton, onOff);
}

void MapSettingMode::SetWyvelButtonOnOff(bool onOff) {
    SetActive(wyvelButton, onOff);
}

void MapSettingMode::SetThemeButtonOnOff(bool onOff) {
    SetActive(themeButton, onOff);
}

void MapSettingMode::ButtonPosChanged(Button* button) {
    if (MapTutorial* tutorial = GetMapTutorial()) tutorial->ButtonPosChanged(button);
}

void MapSettingMode::UpdateWaveBaseButtonPos(const Camera* camWorld, const Vec3& posWorld) {
    if (!waveBaseButton) return;
    MoveToWorldPos(waveBaseButton->node(), camWorld, posWorld);
    // Told after the move, so the tutorial reads the button's new place.
    ButtonPosChanged(waveBaseButton);
}

void MapSettingMode::UpdateWyvelButtonPos(const Camera* camWorld, const Vec3& posWorld) {
    if (!wyvelButton) return;
    MoveToWorldPos(wyvelButton->node(), camWorld, posWorld);
    ButtonPosChanged(wyvelButton);
}

void MapSettingMode::UpdateThemeButtonPos(const Camera* camWorld, const Vec3& posWorld) {
    if (!themeButton) return;
    MoveToWorldPos(themeButton->node(), camWorld, posWorld);
    ButtonPosChanged(themeButton);
}

void MapSettingMode::OnPressWaveBase(bool isPressed) {
    // The presser is set at setup only if the button was there, hence the test.
    if (_waveBasePresser) _waveBasePresser->Press(isPressed);
}

void MapSettingMode::OnPressWyvel(bool isPressed) {
    if (_wyvelPresser) _wyvelPresser->Press(isPressed);
}

}  // namespace Ostrevan::Ingame::UseMap
