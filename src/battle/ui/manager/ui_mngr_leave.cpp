// Leaving a battle, for the outgame or for another.
#include "battle/setup/scenes/scene_mngr.h"
#include "battle/ui/hud/hud_util.h"
#include "battle/ui/manager/outgame_shell.h"
#include "battle/ui/manager/ui_mngr.h"
#include "battle/ui/panels/ingame_setting.h"
#include "core/tables/db_stage_tower.h"
#include "engine/scene/time.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "player/data_mngr.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Ingame::UI {

namespace {

// The data manager, when a retry has to be asked of it.
DataMngr* RetryJudge() {
    // Null means that no one has to be asked, or that no one is there to ask. Both callers then go
    // on as if the retry were granted.
    const SceneMngr* scenes = SceneMngr::instance();
    return scenes && scenes->GetRetryType() == SceneMngr::RetryType::MultiLimited ? DataMngr::instance() : nullptr;
}

}  // namespace

// The tower and the sprint ask through the shell first, and leave at once if there is none.
// Elsewhere the model is told directly. Choosing to stay clears the clicked exit in the settings.
void UIMngr::Withdraw() {
    IOutgameShell* shell = IOutgameShell::instance;
    const Action stay = ForThisBattle(&UIMngr::ClearWithdrawClicked);
    if (IsOnTower()) {
        const int level = SceneMngr::instance()->GetSceneLevel();
        if (level < 2 || !shell) return Quit();
        // The floor being left is not won, so the start is worked out from the one below: leaving
        // floor 8 passes 7, while OnClickQuit after a win there passes 8.
        shell->ShowTowerExit(SceneMngr::GetNextTowerStartLevel(level - 1), ForThisBattle(&UIMngr::Quit), stay);
    } else if (IsOnSprint()) {
        if (!shell) return SprintWithdraw();
        shell->ShowSprintExit(ForThisBattle(&UIMngr::SprintWithdraw), stay);
    } else if (_iModel) {
        _gaveUp = true;
        _iModel->Withdraw();
    }
}

void UIMngr::SprintWithdraw() {
    SetActive(ingameSettingRoot, false);
    // Set before the model is told, so that whatever runs inside its Withdraw already finds it.
    _gaveUp = true;
    if (_iModel) _iModel->Withdraw();
}

void UIMngr::ClearWithdrawClicked() {
    for (IngameSetting* setting : settings()) {
        if (setting) setting->ClearExitClicked();
    }
}

// Where the rank needs a refresh, leaving waits for the answer. The answer's success is ignored,
// so a failed request does not hold the player in the battle.
void UIMngr::Quit() {
    ClockStop();
    const SceneMngr* scenes = SceneMngr::instance();
    DataMngr* data = DataMngr::instance();
    if (!scenes || !scenes->NeedUpdateRank() || !data) return DoQuit();
    data->GetRank(scenes->GetSceneType(), [quit = ForThisBattle(&UIMngr::DoQuit)](bool) { quit(); });
}

void UIMngr::DoQuit() {
    LeaveBattleSound();
    Reset();
    // The exchange hands the win over and clears it in one step, so a later leave cannot report it
    // again.
    LoadOutgame(false, std::exchange(_win, false), false);
    // The time scale is global, so a slowed or halted battle would otherwise pass its pace on.
    Time::SetScale(1);
}

// The sound manager's listener is switched on even without a view. Only the battle's own music and
// listener need one.
void UIMngr::LeaveBattleSound() {
    if (auto* sound = Outgame::SoundMngr::instance()) sound->SetListenerOn(true);
    if (!_iView) return;
    _iView->StopMusic();
    _iView->StopListener();
}

void UIMngr::OnClickQuit() {
    SceneMngr* scenes = SceneMngr::instance();
    if (IOutgameShell* shell = IOutgameShell::instance; shell && _win && IsOnTower()) {
        const int level = SceneMngr::GetNextTowerStartLevel(scenes->GetSceneLevel());
        // The exit question is asked only where the table has a record for that level. Otherwise
        // the code goes on to the plain ways out.
        if (DbStageTower::instance()->GetLevelRecord(level)) {
            return shell->ShowTowerExit(level, ForThisBattle(&UIMngr::Quit),
                                        ForThisBattle(&UIMngr::ClearResultWaitOnExit));
        }
    }
    // A test of the player's own map goes back to the editor.
    if (scenes && scenes->SetMyMapPlay(false)) return Reload();
    Quit();
}

void UIMngr::QuitTo(Outgame::Mode mode) {
    // Stored first, because Quit can run through DoQuit before it returns.
    _outgameMode = mode;
    Quit();
}

// With no one to ask, the stage restarts right away. Otherwise the clock stops and RetryResponse
// decides.
void UIMngr::OnClickRetry() {
    DataMngr* data = RetryJudge();
    if (!data) {
        RestartSingleStage();
        return Reload();
    }
    ClockStop();
    data->MultiplayRetry(ForThisBattle(&UIMngr::RetryResponse));
}

// A stage of the main line played again is a new run, with chests of its own.
void UIMngr::RestartSingleStage() {
    const SceneMngr* scenes = SceneMngr::instance();
    DataMngr* data = DataMngr::instance();
    if (!scenes || !data || scenes->GetUiType() != SceneMngr::UiType::Single) return;
    data->StageRetry(scenes->GetSceneType(), scenes->GetSceneLevel());
}

// A refusal ends the battle here, while MultiRetryResponse returns to it.
void UIMngr::RetryResponse(bool success) {
    if (success) return Reload();
    Quit();
}

void UIMngr::OnClickMultiRetry() {
    DataMngr* data = RetryJudge();
    // Taken as granted through the same handler, so that the deck can still be offered for a
    // change.
    if (!data) return MultiRetryResponse(true);
    ClockStop();
    data->MultiplayRetry(ForThisBattle(&UIMngr::MultiRetryResponse));
}

void UIMngr::MultiRetryResponse(bool success) {
    if (success) {
        const SceneMngr* scenes = SceneMngr::instance();
        // Opening the deck ends this step without a reload, and the battle stays loaded behind it.
        if (ingameDeckRoot && scenes && scenes->CanChangeRetryDeck()) return ingameDeckRoot->SetActive(true);
        return Reload();
    }
    // Undoes the ClockStop made before asking, then refreshes the settings panels that are still
    // open.
    if (_iModel) _iModel->ResumeClock();
    ShowClock(true);
    for (IngameSetting* setting : settings()) {
        if (IsShown(setting)) setting->ShowSetting();
    }
}

void UIMngr::ShowLoadingForNextBattle() {
    Reset();
    _win = false;
    LoadOutgame(true, false, false);
    if (IOutgameShell* shell = IOutgameShell::instance) shell->ShowLoading(true);
}

// The loading screen goes up before the stage is reloaded, so that it covers the change.
void UIMngr::Reload() {
    ClockStop();
    LeaveBattleSound();
    ShowLoadingForNextBattle();
    if (SceneMngr* scenes = SceneMngr::instance()) scenes->ReloadStage();
    Time::SetScale(1);
}

void UIMngr::OnClickNextStage() {
    if (!IsOnTower()) return Quit();
    ClockStop();
    SendTowerNextStageStart();
}

void UIMngr::SendTowerNextStageStart() {
    DataMngr* data = DataMngr::instance();
    if (!data || !data->user()) return ShowTowerNextStageStartFailRetry();
    // The season can end while a floor is being fought, so it is checked before each start,
    // retries included.
    if (!data->user()->IsOnInfiniteTowerSeason()) return ShowSeasonEnd();
    data->InfiniteTowerStart(ForThisBattle(&UIMngr::OnTowerNextStageStartResponse), true);
}

void UIMngr::OnTowerNextStageStartResponse(bool success, int level) {
    if (success) return ChangeTowerScene(level);
    ShowTowerNextStageStartFailRetry();
}

void UIMngr::ShowTowerNextStageStartFailRetry() {
    IOutgameShell* shell = IOutgameShell::instance;
    if (!shell) return ClearResultWaitOnExit();
    // Trying again comes back through SendTowerNextStageStart and so repeats its checks. Giving up
    // frees the result screen's wait.
    shell->ShowNetworkFailRetry(ForThisBattle(&UIMngr::SendTowerNextStageStart),
                                ForThisBattle(&UIMngr::ClearResultWaitOnExit));
}

void UIMngr::ChangeTowerScene(int level) {
    ClockStop();
    // The model's updates are switched off before the sound and the scene are taken from under it.
    if (_iModel) _iModel->SetUpdateOnOff(false);
    LeaveBattleSound();
    ShowLoadingForNextBattle();
    if (SceneMngr* scenes = SceneMngr::instance()) scenes->ChangeTowerScene(level);
    Time::SetScale(1);
}

void UIMngr::ChangeRacingScene(int mapTier) {
    ShowLoadingForNextBattle();
    if (SceneMngr::instance() && DataMngr::instance()) SceneMngr::instance()->ChangeRacingScene(mapTier);
}

void UIMngr::ShowSeasonEnd() {
    IOutgameShell* shell = IOutgameShell::instance;
    if (!shell) return Quit();
    ClockStop();
    // The notice's only way on is Quit, which is also taken directly when there is no shell to
    // show it.
    shell->ShowSeasonEnd(ForThisBattle(&UIMngr::Quit));
}

}  // namespace Ostrevan::Ingame::UI
