// The result, revival and the settings.
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "battle/setup/records/shared_system_data.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "battle/ui/hud/clock.h"
#include "battle/ui/hud/event_tween.h"
#include "battle/ui/hud/hud_util.h"
#include "battle/ui/hud/timed_msg_mngr.h"
#include "battle/ui/input/skill_button.h"
#include "battle/ui/manager/hud_pools.h"
#include "battle/ui/manager/ui_mngr.h"
#include "battle/ui/panels/defense_input_mngr.h"
#include "battle/ui/panels/ingame_scene_explorer.h"
#include "battle/ui/panels/ingame_setting_explore.h"
#include "battle/ui/panels/ingame_setting_multi.h"
#include "battle/ui/results/ingame_result_v2.h"
#include "battle/ui/results/revival_popup.h"
#include "battle/view/camera/cam_mngr.h"
#include "core/tables/db_stage.h"
#include "engine/ui/panel.h"
#include "player/data_mngr.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Ingame::UI {

namespace {

// The model adds as much to its clock.
constexpr int kSecondsPerRevive = 30;
constexpr int kReviveStart = 2;

int GetStageStarFlag(const SceneMngr& scenes) {
    const User* user = CurrentUser();
    if (!user) return 0;
    for (const Stage& record : user->stages) {
        if (record.type == scenes.GetSceneType() && record.level == scenes.GetSceneLevel()) return record.flag();
    }
    return 0;
}

}  // namespace

void UIMngr::UpdateStarTime() {
    if (!starTimeRoot) return;
    const SceneMngr* scenes = SceneMngr::instance();
    const int starTime = scenes && _iModel && IsShown(clock.get())
                             ? DbStage::instance()->GetInt(scenes->GetSceneLevel(), DbStage::Int::starTime)
                             : 0;
    SetActive(starTimeRoot, starTime > 0);
    if (starTime <= 0) return;
    // Once the time has passed, the pill says that the star is lost rather than leave without a word. A revival puts
    // time back on it, as on the clock.
    const float left = static_cast<float>(starTime + kSecondsPerRevive * _revivals) - _iModel->GetPlayTime();
    const int shown = left > 0 ? ToInt(std::ceil(left)) : 0;
    SetActive(starTimeLive, shown > 0);
    SetActive(starTimeOver, shown <= 0);
    if (shown > 0) SetText(starTimeLeft, fmt::format("{:02}:{:02}", shown / 60, shown % 60));
}

std::array<IngameResultV2*, 5> UIMngr::results() const {
    return {resultSingleReward, resultSingleNoReward, resultMulti, resultTower, resultSprint};
}

std::array<IngameSetting*, 2> UIMngr::settings() const {
    return {ingameSettingSingle.get(), ingameSettingMulti.get()};
}

void UIMngr::WireScreens() {
    const auto bind = [this](auto operation) { return std::bind_front(operation, this); };
    if (ingameExplorer) {
        ingameExplorer->Init(bind(&UIMngr::ShowCamDist), ingameSettingSingle, ingameSettingMulti, ingameSettingExplore);
    }
    for (IngameSetting* setting : settings()) {
        if (!setting) continue;
        const auto retry = setting == ingameSettingSingle ? &UIMngr::OnClickRetry : &UIMngr::OnClickMultiRetry;
        setting->SetHandlers(bind(&UIMngr::Withdraw), bind(retry), bind(&UIMngr::BgmToggle), bind(&UIMngr::SoundToggle),
                             bind(&UIMngr::ChangeCamDist));
    }
    for (IngameResultV2* result : results()) {
        if (!result) continue;
        result->SetButtonHandlers(bind(&UIMngr::OnClickQuit), bind(&UIMngr::OnClickRetry), bind(&UIMngr::ReviveLeader),
                                  bind(&UIMngr::OnClickNextStage), bind(&UIMngr::OnClickQuitToCard),
                                  bind(&UIMngr::OnClickQuitToItem), bind(&UIMngr::OnClickQuitToCompose),
                                  bind(&UIMngr::OnClickQuitToShop));
    }
}

bool UIMngr::ShowRevivalPopup(int playTime, bool withAd, bool withGem, Action revivalYesHandler,
                              Action revivalNoHandler) {
    if (!revivalPopup) return false;
    using Cause = RevivalPopup::Cause;
    // A defence battle's leader is its castle.
    revivalPopup->ShowCause(_timeUp                           ? Cause::TimeUp
                            : IsShown(defenseInputMngr.get()) ? Cause::CastleFallen
                                                              : Cause::Fallen);
    return revivalPopup->Show(playTime, withAd, withGem, std::move(revivalYesHandler), std::move(revivalNoHandler));
}

void UIMngr::ShowResult(bool win, const std::vector<int>& boxGolds, const std::vector<int>& boxOpenTimes,
                        int revivedCount, bool canRevive, bool isGoldLimited, int pointChange) {
    _win = win;
    ClearParticles();
    ClockStop();
    const SceneMngr* scenes = SceneMngr::instance();
    if (!scenes) return;
    if (_iView) _iView->StopMusic();
    ResetJoysticks();

    const DbStage& stages = *DbStage::instance();
    const int extraTime = kSecondsPerRevive * revivedCount;
    const int playTime = _iModel ? ToInt(_iModel->GetPlayTime()) : 0;
    const int starTime = stages.GetInt(scenes->GetSceneLevel(), DbStage::Int::starTime) + extraTime;
    // The time left is counted from all that the clock was given, the boss room's own time with the rest, less what
    // the fall of the wave base paid out as SP, so that it reads as the clock did at the end; the star asks for as
    // much less time played as ever.
    const int bossRoomTime = _iModel ? ToInt(_iModel->GetBossRoomTime() + 0.5f) : 0;
    const int reservedTime = _iModel ? ToInt(_iModel->GetReservedTime() + 0.5f) : 0;
    const int timeLimit =
        stages.GetInt(scenes->GetSceneLevel(), DbStage::Int::limit_time) + extraTime + bossRoomTime - reservedTime;
    const int boxMax = static_cast<int>(boxOpenTimes.size());
    const int boxCount = static_cast<int>(std::ranges::count_if(boxOpenTimes, [](int time) { return time > 0; }));
    // The screen's own revive button spends an item, and without one would do nothing.
    canRevive = canRevive && CurrentUser() && CurrentUser()->revival > 0;
    using Loss = IngameResultV2::Loss;
    // A defence battle's leader is its castle.
    const Loss loss = _leaderFell                       ? Loss::Fell
                      : _timeUp                         ? Loss::TimeUp
                      : _gaveUp                         ? Loss::GaveUp
                      : !_leaderDown                    ? Loss::Unknown
                      : IsShown(defenseInputMngr.get()) ? Loss::CastleFallen
                                                        : Loss::Fallen;
    // A race ends on the screen of a win however the player's run went; one that ended short of the goal says what
    // ended it all the same.
    const bool lossSaid = !win || scenes->GetUiType() == SceneMngr::UiType::Sprint;
    const auto show = [&](IngameResultV2* screen, auto fill, const auto&... rest) {
        if (screen) (screen->*fill)(win, playTime, starTime, timeLimit, boxCount, boxMax, rest...);
        if (screen) screen->ShowLoss(lossSaid ? loss : Loss::Unknown);
        SetActive(screen, true);
    };
    switch (scenes->GetUiType()) {
        case SceneMngr::UiType::Sprint:
            show(resultSprint, &IngameResultV2::ShowSprintResult, canRevive, isGoldLimited, pointChange);
            break;
        case SceneMngr::UiType::Tower:
            show(resultTower, &IngameResultV2::ShowTowerResult, canRevive, isGoldLimited,
                 win && !scenes->NeedSaveWinData());
            break;
        case SceneMngr::UiType::Single: {
            const bool rewarded = resultSingleReward && DataMngr::instance() && DataMngr::instance()->HasReward();
            show(rewarded ? resultSingleReward : resultSingleNoReward, &IngameResultV2::ShowSingleResult, canRevive,
                 isGoldLimited, GetStageStarFlag(*scenes));
            break;
        }
        default: show(resultMulti, &IngameResultV2::ShowMultiResult, boxGolds, boxOpenTimes, isGoldLimited);
    }

    SetActive(ingameDeckRoot, false);
    SetActive(ingameExplorer, false);
    SetActive(ingameSettingRoot, false);
    SetActive(ingameSettingExplore, false);
    // Or a battle given up during its opening would start behind the result.
    SetActive(stageStarter, false);
    InputOnOff(false, true);
    HideBattleHud();
    if (win) {
        for (int index = 0; index < std::ssize(_elemetals); ++index) ElementalUpdate(index, 0);
        return;
    }
    ShowLeaderUI(false);
    HideBossUI();
    if (_pools && _pools->leaderBuffs) _pools->leaderBuffs->Reset();
}

void UIMngr::HideResult() {
    // The leader has risen, with time put back on the clock: a later loss is a cause of its own.
    _timeUp = _leaderFell = _gaveUp = false;
    ShowClock(true);
    if (_iView) _iView->ResumeMusic();
    SelectStartUI(kReviveStart);
    LoadIngameUI(false);
    ShowBattleHud();
    InputOnOff(true, true);
    ShowLeaderUI(true);
    if (_bossUIWasOn) {
        SetActive(bossRoot, true);
    } else {
        HideBossUI();
    }
    if (auto* cam = View::CamMngr::instance()) cam->ClearBlackOut();
}

void UIMngr::HideBattleHud() {
    const auto hide = [this](Node* part) {
        if (!part || !part->IsActive()) return;
        part->SetActive(false);
        _hudHidden.emplace_back(part);
    };
    for (const Handle<Node>& part : battleHud) hide(part.get());
    for (const Handle<EventTween>& callOut : eventUis) hide(callOut ? callOut->node() : nullptr);
    // A message of the battle says nothing of its result, and one left over would come back with a revival.
    if (msgMngr) msgMngr->ResetMngr();
    // The defence's panel stays on, as the battle is told to be a defence by it, and is faded out instead.
    if (auto* panel = defenseInputMngr ? defenseInputMngr->node()->GetComponent<Panel>() : nullptr) panel->SetAlpha(0);
}

void UIMngr::ShowBattleHud() {
    for (const Handle<Node>& part : std::exchange(_hudHidden, {})) {
        if (part) part->SetActive(true);
    }
    if (auto* panel = defenseInputMngr ? defenseInputMngr->node()->GetComponent<Panel>() : nullptr) panel->SetAlpha(1);
}

void UIMngr::ClearResultWaitOnExit() {
    for (IngameResultV2* result : results()) {
        if (result) result->ClearWaitOnExit();
    }
}

void UIMngr::ReviveLeader() {
    DataMngr* data = DataMngr::instance();
    const SceneMngr* scenes = SceneMngr::instance();
    if (!data || !scenes || !_iModel) return ReviveResponse(false);
    if (scenes->IsOnTower()) return data->InfiniteTowerRevive(ForThisBattle(&UIMngr::ReviveResponse));
    data->StageRevive(scenes->GetSceneType(), scenes->GetSceneLevel(), ToInt(_iModel->GetPlayTime()), false,
                      ForThisBattle(&UIMngr::ReviveResponse));
}

void UIMngr::ReviveResponse(bool success) {
    if (!success) return ClearResultWaitOnExit();
    ++_revivals;
    if (_iModel) _iModel->ReviveLeader();
}

void UIMngr::ShowIngameSetting() {
    if (!IsShown(ingameRoot)) return;
    if (IsShown(ingameExplorer)) return SetActive(ingameSettingExplore, true);
    if (std::ranges::any_of(results(), IsShown)) return;
    if (!_iModel || _iModel->CanShowIngameSetting()) SetActive(ingameSettingRoot, true);
}

void UIMngr::BgmToggle(bool onOff) {
    if (_iView) _iView->SetMusic(onOff);
}

void UIMngr::SoundToggle(bool onOff) {
    if (_iView) _iView->SetSound(onOff);
}

void UIMngr::ChangeCamDist(float dist) {
    if (auto* cam = View::CamMngr::instance()) cam->SetCamDist(dist);
}

void UIMngr::ShowCamDist(float dist) {
    const auto* shared = Setting::SharedSystemData::instance();
    for (IngameSetting* setting : settings()) {
        if (!setting) continue;
        setting->SetCamDistText(dist);
        if (shared) setting->SetCamDistSliderValue(shared->GetCamDistRatio(dist));
    }
}

}  // namespace Ostrevan::Ingame::UI
