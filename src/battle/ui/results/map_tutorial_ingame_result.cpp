#include "battle/ui/results/map_tutorial_ingame_result.h"

#include "battle/ui/results/ingame_result_v2.h"

namespace Ostrevan::Ingame::UI {

void MapTutorialIngameResult::PlayTutorial() {
    OutgameTutorial::PlayTutorial();
    _on = _resultMulti != nullptr;
    _on ? _resultMulti->SetTutorial(this) : PlayNextTutorial();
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
    if (!_on) return;
    Detach();
    PlayNextTutorial();
}

void MapTutorialIngameResult::Detach() {
    StopAllSteps();
    _on = false;
    if (_resultMulti) _resultMulti->SetTutorial(nullptr);
}

}  // namespace Ostrevan::Ingame::UI
