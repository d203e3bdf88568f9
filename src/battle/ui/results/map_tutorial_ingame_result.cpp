/*
 * Keeps one tutorial step open from PlayTutorial until the result screen closes or the tutorial is
 * stopped, with _on marking that span. The screen reports its buttons, which brings up the arrow
 * after a short delay, and then its closing, which starts the next step.
 */
#include "battle/ui/results/map_tutorial_ingame_result.h"

#include "battle/ui/panels/map_setting_panel.h"
#include "battle/ui/results/ingame_result_v2.h"

namespace Ostrevan::Ingame::UI {

void MapTutorialIngameResult::PlayTutorial() {
    OutgameTutorial::PlayTutorial();
    _on = _resultMulti != nullptr;
    // Without a result screen no closing would ever be reported, so the step is skipped instead of
    // waiting.
    if (!_on) {
        if (_mode) _mode->ClearMapTutorial(this);
        return PlayNextTutorial();
    }
    if (_mode) _mode->SetMapTutorial(this);
    _resultMulti->SetTutorial(this);
}

void MapTutorialIngameResult::StopTutorial() {
    OutgameTutorial::StopTutorial();
    Detach();
}

void MapTutorialIngameResult::ResultOkEnabled() {
    if (_on) StartStep(DelayedArrow());
}

Task MapTutorialIngameResult::DelayedArrow() {
    co_await Seconds(kArrowDelay);
    if (_on) UpdateArrow();
}

void MapTutorialIngameResult::UpdateArrow() {
    if (!_tutorialUi) return;
    _resultMulti ? _tutorialUi->ShowArrow(_resultMulti->GetActiveOkButton(), {}) : _tutorialUi->HideArrow();
}

void MapTutorialIngameResult::ResultDisabled() {
    // After StopTutorial a late report must not start the next step.
    if (!_on) return;
    Detach();
    PlayNextTutorial();
}

void MapTutorialIngameResult::Detach() {
    StopAllSteps();
    _on = false;
    if (_mode) _mode->ClearMapTutorial(this);
    if (_resultMulti) _resultMulti->SetTutorial(nullptr);
}

}  // namespace Ostrevan::Ingame::UI
