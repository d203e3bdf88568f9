/*
 * Shows the panel's texts, budgets, warnings and sounds, and reports pop-up changes to the
 * tutorial. Messages about limits share one label, so a new one replaces the last, while the
 * terrain and trap budgets each have their own label, bar and warning object. The warning effects
 * are restarted from the particle lists gathered in OnCreate. Missing widgets are skipped
 * throughout.
 */
#include "core/sound_control.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/tutorial/map_tutorial.h"

namespace Ostrevan::Ingame::UseMap {

void MapSettingMode::ShowDeleteModeText(const std::string& text) {
    if (deleteModeLabel) deleteModeLabel->SetText(text);
}

void MapSettingMode::ShowWarningText(const std::string& text) {
    if (warningLabel) warningLabel->SetText(text);
}

// Switching the label off and on again plays its appearance from the start.
void MapSettingMode::ShowMessage(const std::string& text) {
    // An empty text leaves the label as it is, so a message already on show stays.
    if (!costWarningLabel || text.empty()) return;
    costWarningLabel->SetText(text);
    costWarningLabel->node()->SetActive(false);
    costWarningLabel->node()->SetActive(true);
}

// Shows one message at most, and the order of the tests is the priority: with terrainCost and
// trapCost both true, only the terrain text appears. The parameters hide the label fields of the
// same names.
void MapSettingMode::ShowCostWarningText(bool trapCount, bool terrainCost, bool trapCost, bool weatherCost) {
    if (!costWarningLabel) return;
    if (trapCount) return ShowMessage(trapCountOverText);
    if (terrainCost) return ShowMessage(terrainCostOverText);
    if (trapCost) return ShowMessage(trapCostOverText);
    if (weatherCost) return ShowMessage(weatherCostOverText);
}

void MapSettingMode::ShowCannotDeleteGoldBoxText() {
    ShowMessage(cannotDeleteGoldBoxText);
}

void MapSettingMode::RestartParticles(const std::vector<Handle<ParticleSystem>>& particles) {
    for (auto it = particles.rbegin(); it != particles.rend(); ++it) {
        ParticleSystem* particle = *it;
        if (!particle) continue;
        particle->Stop();
        // Clear removes particles that Stop may leave alive, so Play starts from an empty effect.
        particle->Clear();
        particle->Play();
    }
}

void MapSettingMode::ShowWarningObject(Node* warning, const std::vector<Handle<ParticleSystem>>& particles, bool onOff,
                                       bool restart) {
    if (!warning) return;
    // Hiding ignores `restart`. Switching on without it leaves an effect that is already running
    // undisturbed.
    if (!onOff || !restart) return warning->SetActive(onOff);
    warning->SetActive(false);
    warning->SetActive(true);
    RestartParticles(particles);
}

void MapSettingMode::ShowCostWarning(bool terrainOn, bool trapOn, bool restart) {
    ShowWarningObject(terrainCostWarning, _terrainCostWarningParticles, terrainOn, restart);
    ShowWarningObject(trapCostWarning, _trapCostWarningParticles, trapOn, restart);
}

void MapSettingMode::ShowCost(Label* label, ProgressBar* slider, int curCost, int maxCost) {
    if (label) label->SetText(std::to_string(curCost) + " / " + std::to_string(maxCost));
    if (!slider) return;
    // A budget below 1 gives an empty bar and avoids a division by zero. 30 of 40 gives 0.75; 50
    // of 40 is cut from 1.25 to 1, while the label still reads "50 / 40".
    slider->SetValue(maxCost >= 1 ? Clamp01(static_cast<float>(curCost) / static_cast<float>(maxCost)) : 0);
}

void MapSettingMode::ShowTerrainCost(int curCost, int maxCost) {
    ShowCost(terrainCost, terrainCostBar, curCost, maxCost);
}

void MapSettingMode::ShowTrapCost(int curCost, int maxCost) {
    ShowCost(trapCost, trapCostBar, curCost, maxCost);
}

void MapSettingMode::PlayTrapModeTrapSound() {
    if (trapModeTrapSound) trapModeTrapSound->Play();
}

void MapSettingMode::PlayDeleteModeTrapSound() {
    if (deleteModeTrapSound) deleteModeTrapSound->Play();
}

// Can be called after opening as well as after closing: a pop-up that is not active in the tree,
// or null, clears the record.
void MapSettingMode::PopupChanged(Node* popup) {
    _onPopup = popup && popup->IsActiveInTree() ? popup : nullptr;
    PopupChanged();
}

// Tells the tutorial again without changing the record, for changes to the small unit pop-up.
void MapSettingMode::PopupChanged() {
    if (MapTutorial* tutorial = GetMapTutorial()) tutorial->PopupChanged(_onPopup);
}

}  // namespace Ostrevan::Ingame::UseMap
