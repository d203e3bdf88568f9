/*
 * Runs the two seasonal modes, tower and sprint, from the lobby button to the return from battle.
 * Entering either one takes the lock, asks the server for season data, and then opens the mode or
 * tells how long the season is away. Starting a stage checks with the data manager, tells the
 * screen whether a battle will follow, and keeps the lock on while the scene loads. When the
 * battle closes, the screen is reset before its mode is entered again. Where a method finds no
 * data manager, it mostly calls its own answer with a failure, so the screen hears in the same
 * way.
 */
#include "battle/setup/scenes/scene_mngr.h"
#include "core/tables/db_stage_sprint.h"
#include "core/tables/db_stage_tower.h"
#include "outgame/screens/mode_answers.h"
#include "outgame/shell/outgame_ctrl_v2.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

namespace {

constexpr int kChooseNameFirstText = 4177;

}  // namespace

// Gives null when the mode has no controller or one of another kind, so callers test the result.
// It is looked up each time and not stored, since controllers may be rebuilt.
ITowerCtrl* OutgameCtrlV2::TowerCtrl() const {
    return dynamic_cast<ITowerCtrl*>(GetModeCtrl(Mode::Tower));
}

ISprintCtrl* OutgameCtrlV2::SprintCtrl() const {
    return dynamic_cast<ISprintCtrl*>(GetModeCtrl(Mode::Sprint));
}

// Both modes show the player's name to others.
bool OutgameCtrlV2::LockForSeason() {
    MenuHide();
    if (_lock || !CurrentUser()) return false;
    if (CurrentUser()->nameChanged) return _lock = true;
    ShowMsg(kChooseNameFirstText);
    return false;
}

void OutgameCtrlV2::ChangeToTowerMode() {
    if (!LockForSeason()) return;
    DataMngr::instance()->GetInfiniteTowerLeagueDataCheck(Bind(this, &Self::OnChangeToTowerModeResponse));
}

void OutgameCtrlV2::OnChangeToTowerModeResponse(bool success) {
    // Released first, so that each way out below leaves the shell unlocked, including the one that
    // changes mode.
    _lock = false;
    const User* user = CurrentUser();
    if (!success || !user || !DataMngr::instance()->VersionCheck(user->infiniteTower.app_version)) return;
    int restTime = 0;
    // The season test also fills in restTime, which is used only when the season is not on.
    if (user->IsOnInfiniteTowerSeason(restTime)) return ChangeMode(Mode::Tower);
    ShowOffSeason(restTime);
}

// The screen knows the season's dates from the server's last answer. Once the next season's start has passed as well,
// those dates tell nothing: the server is asked again, and the tower opens on the new season or the dialog tells the
// time that the server gives.
void OutgameCtrlV2::ShowTowerOffSeason(int restTime) {
    if (restTime > 0) return ShowOffSeason(restTime);
    ChangeToTowerMode();
}

void OutgameCtrlV2::StartTowerStage(int stageType, bool toContinue) {
    // The failed answer is called directly with level 0. It finds no floor, tells the screen, and
    // leaves the lock off.
    if (!DataMngr::instance() || !SceneMngr::instance())
        return OnStartTowerStageResponse(false, stageType, 0, toContinue);
    _lock = true;
    SceneMngr::instance()->UpdateBuffed();
    // The stage type and the continue flag are copied, because the data manager returns only the
    // result and the level.
    const auto answer = [=, this](bool success, int level) {
        OnStartTowerStageResponse(success, stageType, level, toContinue);
    };
    DataMngr::instance()->InfiniteTowerStartDataCheck(WhileAlive(answer), false);
}

// The screen pays the energy on success, so it hears of one only when a battle will follow.
void OutgameCtrlV2::OnStartTowerStageResponse(bool success, int stageType, int level, bool toContinue) {
    SceneMngr* scenes = SceneMngr::instance();
    // The floor is null when the check failed, when there is no scene manager, or when the table
    // has no such level. A successful check for level 12 with no record for 12 thus reaches the
    // screen as a failure.
    const DbStageTower_Record* floor = success && scenes ? DbStageTower::instance()->GetLevelRecord(level) : nullptr;
    if (ITowerCtrl* tower = TowerCtrl()) tower->OnStartPlayResponse(floor != nullptr, stageType, toContinue);
    // With a floor the lock stays on while the battle loads, so nothing else can be started;
    // without one it is released here.
    _lock = floor != nullptr;
    if (!floor) return;
    scenes->LoadTowerScene(floor->GetKey(), stageType, level, Bind(this, &Self::OnIngameLoaded),
                           Bind(this, &Self::OnTowerIngameClosed));
}

// The result of the battle is not needed here. Settings that were opened in battle are closed
// first, and the view is reset before the mode is entered, so the screen does not open in its
// earlier state.
void OutgameCtrlV2::OnTowerIngameClosed(bool /*win*/) {
    ShowSetting(false);
    if (ITowerCtrl* tower = TowerCtrl()) tower->ResetView();
    EnterMode(Mode::Tower);
    ShowAfterBattle(BgmType::Default);
}

void OutgameCtrlV2::GetTowerSeasonReward() {
    if (!DataMngr::instance()) return OnGetTowerSeasonRewardResponse(false);
    _lock = true;
    DataMngr::instance()->GetInfiniteTowerSeasonReward(Bind(this, &Self::OnGetTowerSeasonRewardResponse));
}

void OutgameCtrlV2::OnGetTowerSeasonRewardResponse(bool success) {
    if (ITowerCtrl* tower = TowerCtrl()) tower->OnGetSeasonRewardResponse(success);
    _lock = false;
}

void OutgameCtrlV2::GetTowerFloorReward(int level) {
    if (!DataMngr::instance()) return OnGetTowerFloorRewardResponse(false, level);
    _lock = true;
    // The level is captured with the answer, because the data manager reports only success, and
    // the screen needs to know which floor was claimed.
    DataMngr::instance()->GetInfiniteTowerReward(
        level, WhileAlive([this, level](bool success) { OnGetTowerFloorRewardResponse(success, level); }));
}

void OutgameCtrlV2::OnGetTowerFloorRewardResponse(bool success, int level) {
    if (ITowerCtrl* tower = TowerCtrl()) tower->OnGetFloorRewardResponse(success, level);
    _lock = false;
}

void OutgameCtrlV2::SetTowerTierUpEnd() {
    if (DataMngr* data = DataMngr::instance()) data->ClearPendingInfiniteTowerTierUp();
}

// Unlike the sprint, the tower has no music of its own to put back, so a forced close does nothing
// here.
void OutgameCtrlV2::OnTowerClosed(bool forced) {
    if (_curMode == Mode::Tower && !forced) EnterMode(Mode::Lobby);
}

void OutgameCtrlV2::ChangeToSprintMode() {
    if (!LockForSeason()) return;
    DataMngr::instance()->GetSprintLeagueDataCheck(Bind(this, &Self::OnChangeToSprintModeResponse));
}

// Follows the tower's path with the sprint's own data: unlock, check the version, then open the
// mode or show the time left.
void OutgameCtrlV2::OnChangeToSprintModeResponse(bool success) {
    _lock = false;
    const User* user = CurrentUser();
    if (!success || !user || !DataMngr::instance()->VersionCheck(user->sprint.app_version)) return;
    int restTime = 0;
    if (user->IsOnSprintSeason(restTime)) return ChangeMode(Mode::Sprint);
    ShowOffSeason(restTime);
}

void OutgameCtrlV2::StartMatching() {
    // Any earlier matching is stopped first, so two never run at once. If the network or the
    // screen is missing, none is running afterwards.
    StopMatching();
    DataMngr* data = DataMngr::instance();
    if (data && data->CheckInternetReachable(true) && SprintCtrl())
        _matching = StartStep(SprintCtrl()->StartMatching());
}

void OutgameCtrlV2::StopMatching() {
    // The field is emptied before the old step is stopped, so a call that comes back in here
    // meanwhile finds nothing to stop twice. The screen is told even when no step was running.
    std::exchange(_matching, {}).Stop();
    if (ISprintCtrl* sprint = SprintCtrl()) sprint->StopMatching();
}

void OutgameCtrlV2::StartSprint(int stageType) {
    if (!DataMngr::instance() || !SceneMngr::instance()) return OnStartSprintResponse(false, stageType, 0);
    _lock = true;
    SceneMngr::instance()->UpdateBuffed();
    DataMngr::instance()->SprintStartDataCheck(WhileAlive(
        [this, stageType](bool success, int stageId) { OnStartSprintResponse(success, stageType, stageId); }));
}

void OutgameCtrlV2::OnStartSprintResponse(bool success, int stageType, int stageId) {
    SceneMngr* scenes = SceneMngr::instance();
    // The stage must exist in the table as well, so the screen is not told of a start that has no
    // battle to load. The same value then decides whether the lock stays on.
    const bool starts = success && scenes && DbStageSprint::instance()->GetRecord(stageId);
    if (ISprintCtrl* sprint = SprintCtrl()) sprint->OnStartPlayResponse(starts, stageType);
    _lock = starts;
    if (!starts) return;
    scenes->LoadSprintScene(stageId, stageType, Bind(this, &Self::OnSprintIngameLoaded),
                            Bind(this, &Self::OnSprintIngameClosed));
}

// Ends the lock that StartSprint took, which has lasted through the loading, and stops the
// matching now that the battle is there.
void OutgameCtrlV2::OnSprintIngameLoaded() {
    _lock = false;
    StopMatching();
}

void OutgameCtrlV2::OnSprintIngameClosed(bool /*win*/) {
    ShowSetting(false);
    if (ISprintCtrl* sprint = SprintCtrl()) sprint->ResetView();
    // Entered after the reset, as for the tower, and followed by the sprint's own music instead of
    // the default.
    EnterMode(Mode::Sprint);
    ShowAfterBattle(BgmType::Sprint);
}

void OutgameCtrlV2::GetSprintSeasonReward() {
    if (!DataMngr::instance()) return OnGetSprintSeasonRewardResponse(false);
    _lock = true;
    DataMngr::instance()->GetSprintSeasonReward(Bind(this, &Self::OnGetSprintSeasonRewardResponse));
}

void OutgameCtrlV2::OnGetSprintSeasonRewardResponse(bool success) {
    if (ISprintCtrl* sprint = SprintCtrl()) sprint->OnGetSeasonRewardResponse(success);
    _lock = false;
}

void OutgameCtrlV2::SetSprintTierUpEnd() {
    if (DataMngr* data = DataMngr::instance()) data->ClearPendingSprintTierUp();
}

void OutgameCtrlV2::PlaySprintBgm() {
    if (SoundMngr* sound = SoundMngr::instance()) sound->PlayBgm(BgmType::Sprint);
}

void OutgameCtrlV2::OnSprintClosed(bool forced) {
    // Without this test a late close would switch the music under another mode. A forced close
    // skips the lobby but still brings the default music back, since the sprint's would otherwise
    // play on.
    if (_curMode != Mode::Sprint) return;
    if (!forced) EnterMode(Mode::Lobby);
    if (SoundMngr* sound = SoundMngr::instance()) sound->PlayBgm(BgmType::Default);
}

}  // namespace Ostrevan::Outgame
