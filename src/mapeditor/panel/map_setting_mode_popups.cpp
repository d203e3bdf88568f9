/*
 * Opens and closes the map editor's pop-ups and passes the player's answers to the handler that
 * Handler() returns. Opening a pop-up shows it and then reports its node through PopupChanged;
 * closing reports nullptr, so each way of closing has to make that second call as well. Pop-ups,
 * buttons and the handler may be absent, and the step that needs one is then skipped. One tooltip
 * serves both for buying a trap and for levelling it up, and its answers come back through
 * callbacks that hold a Handle to this object.
 */
#include "engine/ui/button.h"
#include "mapeditor/handler/use_map_setting_handler.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/panel/trap_tooltip.h"
#include "mapeditor/panel/wave_base_card_select.h"
#include "mapeditor/tutorial/map_tutorial.h"
#include "mapeditor/tutorial/map_tutorial_start.h"
#include "mapeditor/ui/buy_card.h"
#include "mapeditor/ui/theme_select.h"
#include "outgame/shell/widgets/popup.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

// A missing button does not count as disabled, so a layout without the button can still open the
// pop-up from code.
bool IsDisabled(const Button* button) {
    return button && !button->IsEnabled();
}

}  // namespace

// The card selectors.

void MapSettingMode::SetWaveBaseCardIds(const std::vector<int>* cardIds, int waveInterval, int maxSp) {
    if (waveBaseSelector) waveBaseSelector->SetWaveCardIds(cardIds, false, waveInterval, maxSp);
}

void MapSettingMode::SetWyvelCardId(const std::vector<int>* cardIds) {
    // The true selects the boss kind. The zero SP limit bars no card, because the selector skips
    // its SP checks for bosses.
    if (wyvelSelector) wyvelSelector->SetWaveCardIds(cardIds, true, 0, 0);
}

std::vector<int> MapSettingMode::GetWaveBaseCardIds() {
    // The selector tells "no list set" from "empty list"; here both become an empty vector, so
    // callers cannot tell them apart.
    return waveBaseSelector ? waveBaseSelector->GetWaveCardIds(false).value_or(std::vector<int>{}) : std::vector<int>{};
}

std::vector<int> MapSettingMode::GetWyvelIds() {
    // Asking with true makes the selector fall back to the first boss card the user owns when
    // nothing is chosen. The result is still empty when there is no user or no boss card.
    return wyvelSelector ? wyvelSelector->GetWaveCardIds(true).value_or(std::vector<int>{}) : std::vector<int>{};
}

// The button is tested here and not just at the click, so a button that the tutorial has switched
// off also blocks its pop-up when the call comes from code.
void MapSettingMode::ShowSelector(Button* button, Outgame::Popup* popup) {
    if (IsDisabled(button) || !popup) return;
    popup->Show();
    PopupChanged(popup->node());
}

// PopupChanged(nullptr) runs even without a pop-up, so the panel never goes on reporting one as
// open.
void MapSettingMode::HideSelector(Outgame::Popup* popup) {
    if (popup) popup->Hide();
    PopupChanged(nullptr);
}

void MapSettingMode::ShowWaveBaseSelector() {
    ShowSelector(waveBaseButton, _waveBaseSelectorPopup);
}

void MapSettingMode::WaveBaseSelectorOk() {
    HideSelector(_waveBaseSelectorPopup);
    // The handler is told after the pop-up is reported closed. The other way round, a pop-up that
    // the handler opens in response would be wiped out by the PopupChanged(nullptr).
    if (IUseMapSettingHandler* handler = Handler()) handler->WaveBaseSelectorOk();
}

void MapSettingMode::ShowWyvelSelector() {
    ShowSelector(wyvelButton, _wyvelSelectorPopup);
}

void MapSettingMode::WyvelSelectorOk() {
    HideSelector(_wyvelSelectorPopup);
    if (IUseMapSettingHandler* handler = Handler()) handler->WyvelSelectorOk();
}

// The theme selector.

void MapSettingMode::ShowThemeSelector(int curThemeId) {
    if (IsDisabled(themeButton) || !_themeSelectorPopup) return;
    // The current theme is set before Show, so the selector already has it when it appears.
    if (themeSelector) themeSelector->SetCurTheme(curThemeId);
    _themeSelectorPopup->Show();
    PopupChanged(_themeSelectorPopup->node());
}

void MapSettingMode::ChangeTheme(int themeId) {
    HideSelector(_themeSelectorPopup);
    if (IUseMapSettingHandler* handler = Handler()) handler->ChangeTheme(themeId);
}

void MapSettingMode::OnBuyThemeComplete(bool success) {
    // A failed purchase changes nothing here: the selector stays as it is and the handler is not
    // told.
    if (!success) return;
    if (IUseMapSettingHandler* handler = Handler()) handler->BuyThemeComplete();
}

// Leaves the selector without a choice; the handler gets CloseThemeSelector in place of
// ChangeTheme, and no theme id.
void MapSettingMode::CloseThemeSelector() {
    HideSelector(_themeSelectorPopup);
    if (IUseMapSettingHandler* handler = Handler()) handler->CloseThemeSelector();
}

// The trap purchase.

void MapSettingMode::ShowBuyTrap() {
    if (!buyTrap) return;
    buyTrap->Show();
    PopupChanged(buyTrap->node());
}

// Called with false, this does the same as BuyTrap_No.
void MapSettingMode::BuyTrapCallback(bool success) {
    if (IUseMapSettingHandler* handler = Handler()) success ? handler->BuyTrap_Yes() : handler->BuyTrap_No();
    PopupChanged(nullptr);
}

void MapSettingMode::BuyTrap_No() {
    if (IUseMapSettingHandler* handler = Handler()) handler->BuyTrap_No();
    PopupChanged(nullptr);
}

// The trap tooltip.

void MapSettingMode::ShowTooltip(int trapId, const UseMapUnitData* useMapUnitData, const UnitData* unitData,
                                 bool canLevelUp) {
    if (!trapTooltip) return;
    // The background is switched separately from the tooltip, so both OnBuyTrapOnTooltipComplete
    // and LevelUp_No have to switch it off again.
    SetActive(tooltipBackground, true);
    // The tooltip's callbacks can run after this object is gone. They capture a Handle and test it
    // instead of capturing this.
    const Handle<MapSettingMode> handle(this);
    // Stays an empty function when canLevelUp is false, and is passed on in that state, so no
    // level-up can come back to this object.
    TrapTooltip::SuccessCallback onLevelUp;
    if (canLevelUp) {
        onLevelUp = [handle](bool success) {
            if (handle) handle->OnTrapLevelUpComplete(success);
        };
    }
    trapTooltip->Set(
        trapId, useMapUnitData, unitData,
        [handle](bool success) {
            if (handle) handle->OnBuyTrapOnTooltipComplete(success);
        },
        std::move(onLevelUp),
        [handle] {
            // Closing the tooltip counts as declining the level-up, so the handler hears
            // LevelUp_No even if the tooltip was opened to buy the trap.
            if (handle) handle->LevelUp_No();
        });
    trapTooltip->Show(false);
    PopupChanged(trapTooltip->node());
}

// While the tutorial runs its own steps lead the level-up, so a tooltip opened from the palette cannot confirm one.
void MapSettingMode::ShowTrapTooltip(int trapId, const UseMapUnitData* useMapUnitData, const UnitData* unitData) {
    // The tutorial object may exist without running, so its node must also be active in the tree.
    const bool tutorialOn = _tutorial && _tutorial->node()->IsActiveInTree();
    ShowTooltip(trapId, useMapUnitData, unitData, !tutorialOn);
}

// Allows the level-up whether or not the tutorial is running, unlike ShowTrapTooltip.
void MapSettingMode::ShowLevelUpPopup(int trapId, const UseMapUnitData* useMapUnitData, const UnitData* unitData) {
    ShowTooltip(trapId, useMapUnitData, unitData, true);
}

// Closes the tooltip and its background for both answers before the handler hears which one it
// was.
void MapSettingMode::OnBuyTrapOnTooltipComplete(bool success) {
    if (trapTooltip) trapTooltip->Hide();
    PopupChanged(nullptr);
    SetActive(tooltipBackground, false);
    if (IUseMapSettingHandler* handler = Handler()) success ? handler->BuyTrap_Yes() : handler->BuyTrap_No();
}

// A failure closes everything through LevelUp_No. After a success this method leaves the tooltip
// and its background open, and tells the tutorial step only once the handler has dealt with the
// level-up.
void MapSettingMode::OnTrapLevelUpComplete(bool success) {
    if (!success) return LevelUp_No();
    if (IUseMapSettingHandler* handler = Handler()) handler->LevelUp_Yes();
    TrapLevelChanged();
}

void MapSettingMode::TrapLevelChanged() {
    if (MapTutorial* tutorial = GetMapTutorial()) tutorial->TrapLevelChanged();
}

void MapSettingMode::LevelUp_No() {
    if (trapTooltip) trapTooltip->Hide();
    PopupChanged(nullptr);
    SetActive(tooltipBackground, false);
    if (IUseMapSettingHandler* handler = Handler()) handler->LevelUp_No();
}

// The no-path and unsaved pop-ups.

void MapSettingMode::ShowNoPathPopup() {
    if (!noPathPopup) return;
    noPathPopup->Show();
    PopupChanged(noPathPopup->node());
}

void MapSettingMode::NoPath_Ok() {
    HideSelector(noPathPopup);
    if (IUseMapSettingHandler* handler = Handler()) handler->NoPath_Ok();
}

void MapSettingMode::ShowUnsavedPopup() {
    if (!unsavedPopup) return;
    unsavedPopup->Show();
    PopupChanged(unsavedPopup->node());
}

void MapSettingMode::Unsaved_Leave() {
    // The editor goes at once, so the pop-up does not wait for its closing.
    if (unsavedPopup) unsavedPopup->Off();
    PopupChanged(nullptr);
    if (IUseMapSettingHandler* handler = Handler()) handler->Unsaved_Leave();
}

// The editor stays open here, so the pop-up closes through the normal Hide and not through Off.
void MapSettingMode::Unsaved_LeaveCancel() {
    HideSelector(unsavedPopup);
    if (IUseMapSettingHandler* handler = Handler()) handler->Unsaved_LeaveCancel();
}

// The bar, and leaving the editor.

void MapSettingMode::ShowSaveCancel(bool onOff) {
    SetActive(saveCancel, onOff);
}

void MapSettingMode::EnableSaveButton(bool onOff) {
    // While the tutorial holds the save button off, requests to enable it are dropped and not
    // remembered; requests to disable it still pass. The tutorial itself enables the button
    // through TutorialButtonOnOff, which does not come through here.
    if (!save || (_saveOffInTutorial && onOff)) return;
    save->SetEnabled(onOff);
}

// With a tutorial step running, the step takes over the callback and decides when to call it.
// Otherwise a running tutorial is stopped and onQuit is called at once.
void MapSettingMode::Quit(QuitCallback onQuit) {
    if (_tutorial && _tutorial->node()->IsActiveInTree()) {
        // The return is needed because onQuit has been moved into the step and must not be called
        // again below.
        if (MapTutorial* step = GetMapTutorial()) return step->Quit(std::move(onQuit));
        _tutorial->StopTutorialAll();
    }
    if (onQuit) onQuit();
}

}  // namespace Ostrevan::Ingame::UseMap
