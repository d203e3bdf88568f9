/*
 * Connects the map editor's panel with its tutorial in both directions. Editor events go to the
 * step that GetMapTutorial() returns and are dropped when there is none, while the tutorial
 * switches the panel's buttons through the on/off methods. Two flags keep its last wish for the
 * save button and the boss room.
 */
#include "engine/ui/button.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/panel/trap_tooltip.h"
#include "mapeditor/tutorial/map_tutorial.h"
#include "mapeditor/tutorial/map_tutorial_start.h"
#include "mapeditor/ui/trap_button.h"
#include "mapeditor/ui/trap_level_up.h"

namespace Ostrevan::Ingame::UseMap {

bool MapSettingMode::CanStartTutorial() {
    return _tutorial && _tutorial->CanStart();
}

void MapSettingMode::StartTutorial() {
    if (CanStartTutorial()) _tutorial->PlayTutorial();
}

void MapSettingMode::TrapAdded(int trapId, int add) {
    if (MapTutorial* tutorial = GetMapTutorial()) tutorial->TrapAdded(trapId, add);
}

void MapSettingMode::GroundAdded(int add) {
    if (MapTutorial* tutorial = GetMapTutorial()) tutorial->GroundAdded(add);
}

void MapSettingMode::SetNextAllocableBlock(Node* blockTr) {
    if (MapTutorial* tutorial = GetMapTutorial()) tutorial->SetNextAllocableBlock(blockTr);
}

void MapSettingMode::TutorialButtonOnOff(Button* button, bool onOff) {
    if (!button) return;
    // Remembered because EnableSaveButton would otherwise switch the button back on in the middle
    // of the tutorial.
    if (button == save.get()) _saveOffInTutorial = !onOff;
    button->SetEnabled(onOff);
}

void MapSettingMode::TutorialButtonsOnOff(bool onOff) {
    for (Button* button :
         {save.get(), load.get(), play.get(), reset.get(), buyTrapBtn.get(), deleteButton.get(), cancel.get(),
          lvUpButton.get(), wyvelButton.get(), waveBaseButton.get(), themeButton.get(), toChangeTier.get()}) {
        TutorialButtonOnOff(button, onOff);
    }
    // The level-up confirm button belongs to the tooltip, not to this panel, so it is reached
    // separately.
    if (trapTooltip && trapTooltip->trapLevelUp) TutorialButtonOnOff(trapTooltip->trapLevelUp->buttonYes, onOff);
}

void MapSettingMode::TutorialTrapButtonsOnOff(bool onOff, const TrapButton* ignoreWhenOff) {
    _bossRoomOffInTutorial = !onOff;
    for (auto it = _trapButtons.rbegin(); it != _trapButtons.rend(); ++it) {
        TrapButton* entry = *it;
        if (!entry || !entry->button) continue;
        // When switching off, ignoreWhenOff alone stays usable; with nullptr no button is spared,
        // since null entries were skipped above.
        entry->button->SetEnabled(onOff || entry == ignoreWhenOff);
    }
}

void MapSettingMode::TutorialAllButtonsOnOff(bool onOff) {
    TutorialButtonsOnOff(onOff);
    TutorialTrapButtonsOnOff(onOff, nullptr);
}

}  // namespace Ostrevan::Ingame::UseMap
