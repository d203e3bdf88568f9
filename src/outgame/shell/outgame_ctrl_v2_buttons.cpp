/*
 * Binds the buttons of the lobby and the top bars to the controller's actions. Most go through
 * SetMenuHandler, which closes the side menu and then runs the action unless a request holds the
 * lock. Handlers bound directly with SetClickHandler get neither step, so they have to see to the
 * lock themselves. InitButtons only stores callbacks; controllers and player data are looked up
 * when a click arrives.
 */
#include "outgame/progression/lobby/lobby_ctrl_v2.h"
#include "outgame/progression/lobby/play_mode_button_list_view_v2.h"
#include "outgame/screens/mode_answers.h"
#include "outgame/shell/loaded_user.h"
#include "outgame/shell/outgame_ctrl_v2.h"
#include "outgame/shell/outgame_ui.h"
#include "outgame/shell/settings/setting_ctrl_v2.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

namespace {

constexpr int kLastLevelWithoutEnergyShop = 3;
constexpr int kEnergyShopLaterText = 30027;

// The instance is looked up at each click, not when the button is bound, so the callback holds no
// pointer to it and does nothing while there is none.
Callback AskDataMngr(void (DataMngr::*operation)()) {
    return [operation] {
        if (DataMngr* data = DataMngr::instance()) (data->*operation)();
    };
}

}  // namespace

void OutgameCtrlV2::InitButtons() {
    const std::pair<ButtonHandler*, Mode> screens[] = {
        {_toTalent, Mode::Talent},       {_talentUp, Mode::Talent}, {_toPackageShop, Mode::PackageShop},
        {_toShop, Mode::Shop},           {_toQuest, Mode::Quest},   {_toDeck, Mode::Deck},
        {_toCharacter, Mode::Character},
    };
    // The mode is copied into the callback because the table is a local array, gone by the time of
    // a click.
    for (const auto& [button, mode] : screens) SetMenuHandler(button, [this, screen = mode] { ChangeMode(screen); });
    SetClickHandler(_toItemCompose, Bind(this, &Self::OnItemComposeClicked));
    SetClickHandler(_toCardCompose, Bind(this, &Self::OnCardComposeClicked));

    const std::pair<ButtonHandler*, PriorityMode> overlays[] = {
        {_attendance, PriorityMode::Attendance},
        {_timeReward, PriorityMode::TimeReward},
    };
    for (const auto& [button, prMode] : overlays)
        SetMenuHandler(button, [this, overlay = prMode] { EnterOverlay(overlay); });

    for (ButtonHandler* counter : {_energy, _energy_lobby, _energy_tower})
        SetMenuHandler(counter, Bind(this, &Self::GotoShopEnergy));
    for (ButtonHandler* counter : {_gold, _gold_lobby, _gold_tower})
        SetMenuHandler(counter, Bind(this, &Self::GoToShopGold));
    for (ButtonHandler* counter : {_gem, _gem_lobby, _gem_tower})
        SetMenuHandler(counter, Bind(this, &Self::GoToShopGem));

    SetClickHandler(_menu, Bind(this, &Self::OnMenuClicked));
    SetClickHandler(_home, Bind(this, &Self::OnHomeClicked));
    SetClickHandler(_home_tower, Bind(this, &Self::OnHomeClicked));
    SetClickHandler(_moreGame, Bind(this, &Self::OpenMoreGame));
    if (_playMode) _playMode->SetClickHandler(Bind(this, &Self::OnStageModeClicked), Bind(this, &Self::MenuOnlyHide));
    SetMenuHandler(_toSetting, Bind(this, &Self::ToggleSetting));
    SetMenuHandler(_leaderBoard, AskDataMngr(&DataMngr::ShowLeaderBoard));
    SetMenuHandler(_achievement, AskDataMngr(&DataMngr::ShowAchievements));
    SetMenuHandler(_gemAd, [this] { ShowAd(AdType::Gem); });
    SetMenuHandler(_toGrowth, Bind(this, &Self::ShowGrowth));
    SetMenuHandler(_energyGift, [this] {
        if (const Ad* gift = CurrentEnergyGift()) ShowAd(gift->type);
    });
}

void OutgameCtrlV2::SetMenuHandler(ButtonHandler* button, Callback action) {
    // The lock is read at the click, after the menu has closed, so a locked click still closes the
    // menu. WhileAlive drops clicks that come after the controller is gone.
    SetClickHandler(button, WhileAlive([this, action = std::move(action)] {
                        MenuHide();
                        if (!_lock) action();
                    }));
}

void OutgameCtrlV2::OnMenuClicked() {
    if (!_lock) MenuToggle();
}

void OutgameCtrlV2::OnHomeClicked() {
    if (_lock) return;
    ChangeMode(Mode::Lobby);
    // Forgets the pending return to the character screen, so that a later close of the compose
    // screen cannot run it.
    _composeCloseCallback = nullptr;
}

void OutgameCtrlV2::OnStageModeClicked(int stageType) {
    if (_lock) return;
    if (stageType == kSprintStageType) return ChangeToSprintMode();
    if (stageType == kTowerStageType) return ChangeToTowerMode();
    // Every other type, the main stage included, leads to the lobby.
    OnHomeClicked();
}

void OutgameCtrlV2::ToggleSetting() {
    _settingCtrl->Toggle();
    // Toggle has to come first: IsOn then tells the new state, and the overlay is registered only
    // if the click switched it on.
    Opened(PriorityMode::Setting, _settingCtrl->IsOn());
}

void OutgameCtrlV2::ShowBuyEnergy() {
    if (_lock) return;
    User* user = LoadedUser();
    const Progress* progress = user ? user->defaultStage() : nullptr;
    // Level 3 still gets the message and level 4 opens the shop. Without a loaded profile or main
    // stage progress the test is passed over.
    if (progress && progress->level <= kLastLevelWithoutEnergyShop) return ShowMsg(kEnergyShopLaterText);
    GotoShopEnergy();
}

// That controller reports its own opening.
void OutgameCtrlV2::OpenMoreGame() {
    IModeCtrlV2* moreGame = GetPriorityModeCtrl(PriorityMode::MoreGame);
    if (!_lock && moreGame && _outgameUI && _outgameUI->IsMoreGameReady()) moreGame->Enter(false);
}

// The gift whose period began last.
const Ad* OutgameCtrlV2::CurrentEnergyGift() {
    const DataMngr* data = DataMngr::instance();
    if (!data) return nullptr;
    const Ad* noon = data->GetAd(AdType::EnergyGift12);
    const Ad* evening = data->GetAd(AdType::EnergyGift18);
    // The later nextRestTime wins: with 20 for noon and 6 for evening, noon is returned. Evening
    // wins a tie, and the result is null when neither gift exists.
    return noon && (!evening || noon->nextRestTime() > evening->nextRestTime()) ? noon : evening;
}

void OutgameCtrlV2::OnPalunexClosed() {
    // A close reported in any other mode is ignored, so the lobby is not entered a second time.
    if (_curMode != Mode::LegalAgree) return;
    EnterMode(Mode::Lobby);
    _lobbyCtrl->ReserveSocialLogin();
    // Makes the event time check that OnUserDataLoaded leaves out when there is a start-up screen.
    if (DataMngr* data = DataMngr::instance()) data->CheckEventTime();
}

}  // namespace Ostrevan::Outgame
