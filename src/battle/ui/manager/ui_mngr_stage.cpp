// The set-up and the start of a stage.
#include <fmt/format.h>

#include "battle/ui/hud/clock.h"
#include "battle/ui/hud/event_tween.h"
#include "battle/ui/hud/hud_util.h"
#include "battle/ui/hud/timed_msg_mngr.h"
#include "battle/ui/manager/ui_mngr.h"
#include "battle/ui/panels/ingame_scene_explorer.h"
#include "battle/ui/panels/ingame_setting_multi.h"
#include "battle/ui/results/ingame_result_v2.h"
#include "battle/ui/results/league_player.h"
#include "engine/ui/panel.h"

namespace Ostrevan::Ingame::UI {

namespace {

// SelectStartUI gives the same index to both start selectors, so their entries must stand in the
// same order.
constexpr int kSingleStart = 0;
constexpr int kLeagueStart = 1;

// Setting a banner active that is already up would replay nothing, so the tweens in its tree are
// restarted instead. A hidden banner is just shown.
void ShowBanner(Label* banner) {
    if (!banner) return;
    if (IsShown(banner)) return RestartAll(TweensInTree(banner->node()));
    SetActive(banner, true);
}

}  // namespace

void UIMngr::SetSingleMode() {
    SelectStartUI(kSingleStart);
    SetActive(ingameSettingMulti, false);
    SetActive(ingameSettingSingle, true);
}

void UIMngr::SetMultiMode() {
    SelectStartUI(kLeagueStart);
    SetActive(ingameSettingSingle, false);
    SetActive(ingameSettingMulti, true);
}

void UIMngr::SelectStartUI(int index) {
    for (EventTweenSelector* selector : {startSelector, startGroupSelector}) {
        if (selector) selector->Select(index);
    }
}

void UIMngr::SetStageName(const std::string& stageName) {
    SetText(startStageName, stageName);
    if (ingameSettingSingle) ingameSettingSingle->SetStageName(stageName);
    for (IngameResultV2* result : results()) {
        if (result) result->SetStageName(stageName);
    }
}

// 0 stands for no limit: the number is hidden with its old text left in place, while 30 writes
// "30" and shows it. The settings panel is handed the 0 too.
void UIMngr::SetStageLevelLimit(int level) {
    if (level != 0) SetText(startLevelLimitNum, std::to_string(level));
    SetActive(startLevelLimitNum, level != 0);
    if (ingameSettingSingle) ingameSettingSingle->SetStageLevelLimit(level);
}

void UIMngr::SetLeaguePlayerInfo(const std::string& userName, int tierId, int point, const std::string& enemyName,
                                 int enemyTierId, int enemyPoint) {
    if (myLeagueInfo) myLeagueInfo->Set(userName, tierId, point);
    if (enemyLeagueInfo) enemyLeagueInfo->Set(enemyName, enemyTierId, enemyPoint);
    for (IngameResultV2* result : results()) {
        if (result) result->SetUser(tierId, point, 0);
    }
}

void UIMngr::SetCardsAndTraps(int bossCardDotId, const std::set<int>& usedTrapUids, const User* user, int leagueType) {
    if (ingameSettingMulti) ingameSettingMulti->SetCardsAndTraps(bossCardDotId, usedTrapUids, user, leagueType);
}

void UIMngr::SetCardsAndTraps(const Setting::TutorialData& tutorialData) {
    if (ingameSettingMulti) ingameSettingMulti->SetCardsAndTraps(&tutorialData);
}

void UIMngr::ClearMapOwner() {
    if (ingameExplorer) ingameExplorer->ClearMapOwner();
}

void UIMngr::SetMapOwner(const std::string& name, int tierId, int gold, int key) {
    if (ingameExplorer) ingameExplorer->SetMapOwner(name, tierId, gold, key);
}

void UIMngr::StartExplorer(Setting::MapSetting* map, Setting::UseMapSettingData* settingData, Action startHandler,
                           Action exitHandler, bool hasUnitRange, float unitPosMin_x, float unitPosMax_x,
                           float unitPosMin_z, float unitPosMax_z) {
    // Without an explorer both handlers are dropped uncalled, so a caller must not count on
    // either.
    if (!ingameExplorer) return;
    ingameExplorer->StartExplorer(map, settingData, std::move(startHandler), std::move(exitHandler), hasUnitRange,
                                  unitPosMin_x, unitPosMax_x, unitPosMin_z, unitPosMax_z);
}

void UIMngr::SetHudEnabled(bool onOff) {
    UI::SetEnabled(hud, onOff);
}

void UIMngr::StartStage(const std::string& stageName) {
    SetText(stage, stageName);
    ShowBanner(stage);
}

void UIMngr::ShowStart() {
    ShowBanner(start);
    InputOnOff(true, true);
}

void UIMngr::ShowClock(bool onOff) {
    // A request to show is turned down during a sprint, but one to hide goes through.
    SetActive(clock, onOff && !IsOnSprint());
}

void UIMngr::ClockStart() {
    // Reset before it is shown, so that no time from an earlier run appears.
    if (clock) clock->ResetClock();
    ShowClock(true);
    if (_iModel) _iModel->StartClock();
}

// Unlike ClockStart, this leaves the clock shown or hidden as it was; the view is reset at once
// and the delay is left to the model.
void UIMngr::ClockStartIn(float seconds) {
    if (clock) clock->ResetClock();
    if (_iModel) _iModel->StartClockIn(seconds);
}

void UIMngr::ClockStop() {
    if (_iModel) _iModel->PauseClock();
    ShowClock(false);
}

View::IClock* UIMngr::GetPlayTimeClock() {
    return clock;
}

View::IClockWave* UIMngr::GetWaveClock() {
    return clockWave;
}

void UIMngr::UpdateIngameView() {
    if (clock) clock->UpdateView();
    if (clockWave) clockWave->UpdateView();
    UpdateStarTime();
    UpdateSigns();
}

// At 2 of 3 the label reads "2/3" and the tween plays; at 3 of 3 the box lessons are taken away as
// well. At 0 of 0 the text is written but fully transparent.
void UIMngr::UpdateGoal(int count, int max) {
    SetText(goalCount, fmt::format("{}/{}", count, max));
    if (goalCount) goalCount->SetAlpha(max > 0 ? 1 : 0);
    // Without the test on max, a stage with 0 of 0 would count as having every box open.
    _allBoxesOpen = max > 0 && count >= max;
    if (_allBoxesOpen && msgMngr) {
        // Messages are withdrawn by their text, so it must be built here as it was when they were
        // shown.
        for (const int lesson : boxLessonMsgs) msgMngr->TakeAway(MessageText(lesson, {}));
    }
    if (!_goalTS) return;
    if (count >= 1) return _goalTS->Restart();
    // With nothing counted yet the tween is set to 1 and switched off, so that a goal of 0 plays
    // nothing.
    _goalTS->Sample(1);
    _goalTS->SetEnabled(false);
}

void UIMngr::TestMaxLevel() {
    // Set first, so that the flag already holds while Reload runs.
    _testMaxLevel = true;
    Reload();
}

}  // namespace Ostrevan::Ingame::UI
