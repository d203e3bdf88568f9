/*
 * Sets up the panel's widgets and passes their clicks on. OnCreate runs the Init steps once; they
 * hide what must start hidden and attach handlers that hold a Handle to the panel. Many of those
 * clicks land in one-line members that look up the controller through Handler at that moment, so a
 * controller can appear or go without the buttons being wired again. OnEnable repeats only the
 * part of the reset that each new showing needs. The registered tutorial step is kept here too,
 * for the other sources to notify.
 */
#include "mapeditor/panel/map_setting_mode.h"

#include "core/sound_control.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "mapeditor/handler/use_map_setting_handler.h"
#include "mapeditor/panel/floor_button_set.h"
#include "mapeditor/panel/trap_tooltip.h"
#include "mapeditor/panel/wave_base_card_select.h"
#include "mapeditor/tutorial/map_tutorial.h"
#include "mapeditor/ui/buy_card.h"
#include "mapeditor/ui/theme_select.h"
#include "mapeditor/ui/trap_area.h"
#include "mapeditor/ui/trap_button.h"
#include "outgame/shell/widgets/popup.h"
#include "outgame/shell/widgets/press_effects.h"
#include "outgame/shell/widgets/trap_popup.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

// Adds a click that reaches the panel only while it lives.
void OnClick(Button* button, MapSettingMode* mode, void (MapSettingMode::*operation)()) {
    // Widget fields are optional, so a missing button is skipped here and the Init steps can pass
    // their fields unchecked.
    if (!button) return;
    // The lambda captures a Handle and not the raw pointer, so a click that comes after the panel
    // is gone finds null and does nothing.
    button->onClick.Add(mode, [handle = Handle<MapSettingMode>(mode), operation] {
        if (MapSettingMode* target = handle) (target->*operation)();
    });
}

// Gathered once at setup so that ShowCostWarning can restart the effects without searching the
// tree each time. A missing node gives an empty list, which restarts nothing.
std::vector<Handle<ParticleSystem>> ParticlesUnder(const Node* node) {
    std::vector<Handle<ParticleSystem>> particles;
    if (!node) return particles;
    for (ParticleSystem* particle : node->GetComponentsInChildren<ParticleSystem>(true))
        particles.emplace_back(particle);
    return particles;
}

// A selector is opened and closed through the pop-up that encloses it, so the search goes upwards.
// The result is null when the component is missing or has no such parent.
Outgame::Popup* PopupOf(const Component* component) {
    return component ? component->node()->GetComponentInParent<Outgame::Popup>() : nullptr;
}

// For setup and enabling, where the pop-up must not be left over from before. Ordinary closing
// during editing calls Hide alone.
void HideAtOnce(Outgame::TrapPopup* popup) {
    if (!popup) return;
    popup->Hide();
    popup->Off();
}

}  // namespace

// Asked for on each use and not cached, so the panel follows whichever controller is published
// now. Callers must test for null.
IUseMapSettingHandler* MapSettingMode::Handler() {
    return UseMapSettingHandler::instance();
}

Widget* MapSettingMode::GetBtnDragRegion() const {
    return buttonDragRegion;
}

// Replaces an earlier step without telling it; null leaves no step registered.
void MapSettingMode::SetMapTutorial(Outgame::OutgameTutorial* step) {
    _mapTutorial = step;
}

// Clears only the step that is still registered. If step A is replaced by B and A then signs off,
// B stays in place.
void MapSettingMode::ClearMapTutorial(Outgame::OutgameTutorial* step) {
    if (step && _mapTutorial.get() == step) _mapTutorial = nullptr;
}

MapTutorial* MapSettingMode::GetMapTutorial() const {
    // The registered step may be of another tutorial type. The cast then gives null and the
    // editor's hooks are skipped, although IsOnMapTutorial still answers true.
    return dynamic_cast<MapTutorial*>(_mapTutorial.get());
}

void MapSettingMode::OnCreate() {
    // The exchange sets the flag and returns its old value: false on the first call, true later. A
    // second pass would add the click handlers again.
    if (std::exchange(_constructed, true)) return;
    _terrainCostWarningParticles = ParticlesUnder(terrainCostWarning);
    _trapCostWarningParticles = ParticlesUnder(trapCostWarning);
    InitMode();
    InitTrapPopup();
    InitWaveBasePopup();
    InitWyvelSelector();
    InitThemeSelector();
    InitBuyTrap();
    InitLevelUpPopup();
    InitNoPathPopup();
    InitUnsavedPopup();
    InitSaveCancel();
    InitChangeTierButtons();
    _curTrapPopup = nullptr;
}

// Clears what the last showing may have left. The current pop-up is forgotten together with the
// two that are hidden, or UpdatePopupPos would go on moving a pop-up that is no longer shown. The
// full-screen selectors are not touched here.
void MapSettingMode::OnEnable() {
    SetActive(costWarningLabel, false);
    HideAtOnce(trapPopup2);
    HideAtOnce(waveBasePopup);
    _curTrapPopup = nullptr;
}

void MapSettingMode::InitMode() {
    SetActive(trapMode, false);
    if (trapArea) trapArea->Clear();
    // The delete mode indicator is itself a button and sends the same request as the delete
    // button, so the controller decides what a click means in the present mode.
    OnClick(deleteMode, this, &MapSettingMode::ClickDeleteButton);
    SetActive(deleteMode, false);
    OnClick(deleteButton, this, &MapSettingMode::ClickDeleteButton);
    if (floorButtonSet) floorButtonSet->Init();
    OnClick(lvUpButton, this, &MapSettingMode::LevelUp);
    OnClick(rotateButton, this, &MapSettingMode::Rotate);
    OnClick(changeButton, this, &MapSettingMode::Change);
    OnClick(waveBaseDeckButton, this, &MapSettingMode::ChangeWaveBaseUnits);
    OnClick(bossDeckButton, this, &MapSettingMode::ChangeBossUnit);
    // The control buttons start hidden. ShowButtons compares against this state and lays out the
    // grid again only when a button changes.
    for (Button* button :
         {lvUpButton.get(), rotateButton.get(), changeButton.get(), waveBaseDeckButton.get(), bossDeckButton.get()}) {
        SetActive(button, false);
    }
}

void MapSettingMode::InitTrapPopup() {
    if (!trapPopup2) return;
    OnClick(trapPopup2->trapOk, this, &MapSettingMode::TrapOk);
    OnClick(trapPopup2->deleteButton, this, &MapSettingMode::Delete);
    HideAtOnce(trapPopup2);
}

void MapSettingMode::InitWaveBasePopup() {
    if (waveBaseButton) {
        OnClick(waveBaseButton, this, &MapSettingMode::ClickWaveBaseSelector);
        // The presser is added when the button has none, so OnPressWaveBase works without one
        // being placed in the scene.
        _waveBasePresser = waveBaseButton->node()->GetOrAddComponent<Outgame::ButtonPresser>();
    }
    if (waveBasePopup) {
        // OK goes to the same TrapOk as in trapPopup2, so the controller answers both pop-ups in
        // one place.
        OnClick(waveBasePopup->trapOk, this, &MapSettingMode::TrapOk);
        HideAtOnce(waveBasePopup);
    }
    // This exit must stay below the button and the pop-up, which are wired even when there is no
    // selector.
    if (!waveBaseSelector) return;
    waveBaseSelector->SetExitHandler([handle = Handle<MapSettingMode>(this)] {
        if (handle) handle->WaveBaseSelectorOk();
    });
    // The enclosing pop-up is kept so that the selector can be shown and hidden as a whole, with
    // its frame.
    _waveBaseSelectorPopup = PopupOf(waveBaseSelector);
    SetActive(_waveBaseSelectorPopup, false);
}

void MapSettingMode::InitWyvelSelector() {
    if (wyvelButton) {
        OnClick(wyvelButton, this, &MapSettingMode::ClickWyvelSelector);
        _wyvelPresser = wyvelButton->node()->GetOrAddComponent<Outgame::ButtonPresser>();
    }
    if (!wyvelSelector) return;
    wyvelSelector->SetExitHandler([handle = Handle<MapSettingMode>(this)] {
        if (handle) handle->WyvelSelectorOk();
    });
    _wyvelSelectorPopup = PopupOf(wyvelSelector);
    SetActive(_wyvelSelectorPopup, false);
}

void MapSettingMode::InitThemeSelector() {
    OnClick(themeButton, this, &MapSettingMode::ClickThemeSelector);
    if (!themeSelector) return;
    // One Handle is copied into all three handlers, so each of them checks on its own that the
    // panel still lives.
    const Handle<MapSettingMode> handle(this);
    themeSelector->SetHandlers(
        [handle](int themeId) {
            if (handle) handle->ChangeTheme(themeId);
        },
        [handle](bool success) {
            if (handle) handle->OnBuyThemeComplete(success);
        },
        [handle] {
            if (handle) handle->CloseThemeSelector();
        });
    _themeSelectorPopup = PopupOf(themeSelector);
    SetActive(_themeSelectorPopup, false);
}

void MapSettingMode::InitBuyTrap() {
    OnClick(buyTrapBtn, this, &MapSettingMode::ClickBuyTrap);
    if (!buyTrap) return;
    const Handle<MapSettingMode> handle(this);
    // The first callback reports how the purchase ended, the second that the player declined.
    buyTrap->SetCallback(
        [handle](bool success) {
            if (handle) handle->BuyTrapCallback(success);
        },
        [handle] {
            if (handle) handle->BuyTrap_No();
        });
}

void MapSettingMode::InitLevelUpPopup() {
    SetActive(trapTooltip, false);
    SetActive(tooltipBackground, false);
}

void MapSettingMode::InitNoPathPopup() {
    SetActive(noPathPopup, false);
    OnClick(noPath_ok, this, &MapSettingMode::NoPath_Ok);
}

void MapSettingMode::InitUnsavedPopup() {
    SetActive(unsavedPopup, false);
    OnClick(unsaved_leave, this, &MapSettingMode::Unsaved_Leave);
    OnClick(unsaved_leaveCancel, this, &MapSettingMode::Unsaved_LeaveCancel);
}

void MapSettingMode::InitSaveCancel() {
    // Unlike the pop-ups, the bar starts visible.
    SetActive(saveCancel, true);
    OnClick(save, this, &MapSettingMode::Save);
    OnClick(load, this, &MapSettingMode::Load);
    OnClick(play, this, &MapSettingMode::Play);
    // The bar's back button steps back out of a pop-up or a mode before it offers to leave.
    OnClick(cancel, this, &MapSettingMode::Back);
    OnClick(reset, this, &MapSettingMode::ResetBoard);
    OnClick(rotateCam, this, &MapSettingMode::RotateCam);
}

// The place in the list decides the tier, so the order of the buttons matters. An empty entry is
// skipped but keeps its number: with the second entry empty, the third still asks for tier 3.
void MapSettingMode::InitChangeTierButtons() {
    for (size_t index = 0; index < changeTierButtons.size(); ++index) {
        Button* button = changeTierButtons[index];
        if (!button) continue;
        const int mapTier = static_cast<int>(index) + 1;
        // OnClick takes only members without arguments, so the tier is captured in a lambda of its
        // own.
        button->onClick.Add(this, [handle = Handle<MapSettingMode>(this), mapTier] {
            if (handle) handle->ChangeTier(mapTier);
        });
    }
}

// What the buttons ask of the editor.

#define OSV_FORWARD(Operation)                                                \
    void MapSettingMode::Operation() {                                        \
        if (IUseMapSettingHandler* handler = Handler()) handler->Operation(); \
    }

// Each line defines a member that calls the controller's operation of the same name, or does
// nothing when there is no controller. The name must exist in both classes. Calls with an argument
// or a result are written out below.
OSV_FORWARD(ClickDeleteButton)
OSV_FORWARD(TrapOk)
OSV_FORWARD(Delete)
OSV_FORWARD(Rotate)
OSV_FORWARD(Change)
OSV_FORWARD(LevelUp)
OSV_FORWARD(ClickWaveBaseSelector)
OSV_FORWARD(ChangeWaveBaseUnits)
OSV_FORWARD(ClickWyvelSelector)
OSV_FORWARD(ChangeBossUnit)
OSV_FORWARD(ClickThemeSelector)
OSV_FORWARD(ClickBuyTrap)
OSV_FORWARD(Save)
OSV_FORWARD(Load)
OSV_FORWARD(Play)
OSV_FORWARD(Back)
OSV_FORWARD(Cancel)
OSV_FORWARD(ResetBoard)
OSV_FORWARD(RotateCam)
OSV_FORWARD(ClearPopupUnit)

#undef OSV_FORWARD

void MapSettingMode::ChangeTier(int mapTier) {
    if (IUseMapSettingHandler* handler = Handler()) handler->ChangeTier(mapTier);
}

// Null can mean that there is no controller or that the controller has no such node.
Node* MapSettingMode::GetBossRoomTr() {
    IUseMapSettingHandler* handler = Handler();
    return handler ? handler->GetBossRoomTr() : nullptr;
}

bool MapSettingMode::IsDraggingBossRoom() {
    IUseMapSettingHandler* handler = Handler();
    return handler && handler->IsDraggingBossRoom();
}

}  // namespace Ostrevan::Ingame::UseMap
