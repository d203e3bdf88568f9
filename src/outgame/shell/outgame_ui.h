#pragma once

#include "battle/setup/builder/network_fail_dialog.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "battle/ui/manager/outgame_shell.h"
#include "outgame/shell/digit_ctrl.h"
#include "outgame/shell/widgets/dialog_view_v2.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/data_mngr_ui.h"

namespace Ostrevan::Outgame {

class ExpBar;
class NewCountMngr;
class SpriteParticleSystem;

// The hub through which the rest of the game reaches the outgame. It shows the player's name, experience and
// currencies, and passes every request for a dialog on to the outgame controller. Unlike that, it is on during battles.
class OutgameUI : public Component,
                  public IDataMngrUI,
                  public IOutgameHub,
                  public SceneMngr::ILoadingUI,
                  public Ingame::INetworkFailDialog,
                  public Ingame::UI::IOutgameShell {
public:
    using Type = DialogViewV2::Type;
    using ErrorType = DialogViewV2::ErrorType;

    // Any may be empty.
    struct Args {
        std::function<void(bool onOff)> showSetting;
        std::function<void(Type)> showDialog;
        std::function<void(Type, Callback yes, Callback no)> showDialogCallback;
        std::function<void(Type, Callback yes, Callback no, int arg)> showDialogCallbackInt;
        std::function<void(ErrorType)> showError;
        std::function<void(ErrorType, ErrorType)> showErrors;
        std::function<void(int localId)> showMsg;
        std::function<void(float progress, bool titleOn)> showLoading;
        std::function<Key*(bool withDelay)> makeRequestingKey;
        std::function<Key*(float delay)> makeRequestingKeyWithDelay;
        std::function<void(Key*)> showRequesting;
        std::function<void(Type, Key*)> hideDialog;
        Callback onStageLoadFailed;
        // Something is open over the screens, or a request is out.
        std::function<bool()> isBusy;
    };

    static OutgameUI* instance() { return dynamic_cast<OutgameUI*>(IOutgameHub::instance.get()); }
    void SetArgs(Args args) { _args = std::move(args); }

    // At the end of the title. The action runs with whichever of these two comes last, and with every later call.
    void Init() override;
    void SetOnUserDataLoaded(Callback onUserDataLoaded);
    void ShowOutgame(bool onOff) override;
    static void ShowPanel(Panel* panel, bool onOff);
    static void InitMultiTouchMode();
    void OnStageLoadFailed() override;

    // The player's standing
    void UpdateUser(bool showLevelUpPopup) override;
    void UpdateName();
    void ResetExp();
    void UpdateExp(bool showLevelUpPopup) override;
    void UpdateGold() override { Update(GoldDigits()); }
    void UpdateGem() override { Update(GemDigits()); }
    void UpdateEnergy() { Update(EnergyDigits()); }
    void ResvGoldUp(ResvKey key, int add, bool withoutViewChange) override;
    void ResvGemUp(ResvKey key, int add, bool withoutViewChange) override;
    void ResvEnergyUp(ResvKey key, int add, bool withoutViewChange) override;
    void ApplyGoldUp(ResvKey key, bool withoutViewChange) override;
    void ApplyGemUp(ResvKey key, bool withoutViewChange) override;
    void ApplyEnergyUp(ResvKey key, bool withoutViewChange) override;
    int GetNewCount(NewCountType newCountType, int id) override;
    static int GetUserGold();
    static int GetUserGem();
    static int GetUserEnergy();
    static float GetMaxEnergy();
    // Until the next refill; empty when the energy is full.
    static std::string GetEnergyTime();

    // Dialogs
    void ShowDialog(Type type);
    void ShowDialogCallback(Type type, Callback yesCallback, Callback noCallback);
    void ShowDialogCallbackInt(Type type, Callback yesCallback, Callback noCallback, int arg);
    void ShowError(ErrorType errorType);
    void ShowErrors(ErrorType errorType1, ErrorType errorType2);
    void ShowMsg(int localId);
    void HideDialog(Type type, Key* requestKey);
    void ShowSetting(bool onOff) override;
    void ShowError(int localId) override { ShowMsg(localId); }
    void ShowError_NotEnoughGem() override { ShowError(ErrorType::NotEnoughGem); }
    void ShowError_NotEnoughGold() override { ShowError(ErrorType::NotEnoughGold); }
    void ShowError_TooMany(bool wyvel, bool item) override;
    void ShowNetworkError() override { ShowDialog(Type::NetworkError); }
    void ShowLoginError() override { ShowDialog(Type::LoginError); }
    void ShowVersionError() override { ShowDialog(Type::VersionError); }
    void ShowServerMaintenance() override { ShowDialog(Type::ServerMaintenance); }
    void ShowAppReview() override { ShowDialog(Type::AppReview); }
    void ShowDataError() override { ShowDialog(Type::DataError); }
    void ShowReconnect() { ShowDialog(Type::Reconnect); }
    void ShowSeasonEnd(Callback callback) override { ShowDialogCallback(Type::SeasonEnd, callback, callback); }
    void ShowTowerExit(int level, Callback yes, Callback no) override {
        ShowDialogCallbackInt(Type::TowerExit, yes, no, level);
    }
    void ShowSprintExit(Callback yes, Callback no) override { ShowDialogCallback(Type::SprintExit, yes, no); }
    void ShowNetworkFailRetry(Callback yes, Callback no) override {
        ShowDialogCallback(Type::NetworkFailRetry, yes, no);
    }
    void ShowNetworkFailExit(Callback callback) override {
        ShowDialogCallback(Type::NetworkFailExit, callback, callback);
    }

    Key* MakeRequestingKey(bool withDelay) override;
    Key* MakeRequestingKeyWithDelay(float delay) override;
    void ShowRequesting(Key* key) override;
    Key* ShowRequesting(bool withDelay) override;
    void HideRequesting(Key* key) override { HideDialog(Type::Requesting, key); }
    void ShowLoading(float progress, bool titleOn) override;
    void ShowLoading(bool onOff) override;

    // What the league and the older menu ask for. This build serves neither.
    void AddLeaguePointUpdater(ILeaguePointUpdater*) {}
    void RemoveLeaguePointUpdater(ILeaguePointUpdater*) {}
    void AddLeagueRankUpdater(ILeagueRankUpdater*) {}
    void RemoveLeagueRankUpdater(ILeagueRankUpdater*) {}
    void AddLeagueDefenseLogUpdater(ILeagueDefenseLogUpdater*) {}
    void AddLeagueDefenseLogListUpdater(ILeagueDefenseLogUpdater*) override {}
    void RemoveLeagueDefenseLogUpdater(ILeagueDefenseLogUpdater*) {}
    void RemoveLeagueDefenseLogListUpdater(ILeagueDefenseLogUpdater*) override {}
    void OnLeagueDefenseLogUpdated() {}
    void PauseLeagueInfoUpdate(const void*) override {}
    void ResumeLeagueInfoUpdate(const void*) override {}
    void PushBack(Node*) {}
    void AddBackPusher(Node* /*from*/, Node* /*target*/) {}
    void GoBackToEnd() {}
    void ClearBack() {}
    void ResetBack() override {}
    void ShowTopBar(bool) {}
    void ShowStartTab() override {}
    void ShowTabChange() {}
    void UpdateButtonLevel() override {}
    void SetTutorialIdMax(int) override {}
    bool CanChangeMode() override { return true; }
    void LockModeChange(const void*) override {}
    void UnlockModeChange(const void*) override {}
    void ShowError_NotEnoughKey() override {}
    void ShowError_InvalidEnemyTag() override {}
    void ShowError_EnemyHasNoMap() override {}
    void ShowError_NoMoreDefenseReward() override {}
    bool IsMoreGameReady() override;
    bool IsTutorialOff() const override { return tutorialOff; }

    Handle<Label> userName;
    Handle<ExpBar> exp;
    Handle<DigitCtrl> goldDigit, goldDigitLobby, goldDigitTower;
    Handle<DigitCtrl> gemDigit, gemDigitLobby, gemDigitTower;
    bool tutorialOff = false;  // For the map editor's tutorials.
    OSV_FIELDS(userName, exp, _energyDigit, _energyDigitLobby, _energyDigitTower, goldDigit, goldDigitLobby,
               goldDigitTower, gemDigit, gemDigitLobby, gemDigitTower, tutorialOff, Optional(_newCountMngr),
               _outgameRoot, Optional(_rewardParticles))

private:
    // One currency's counters in the three top bars.
    using Digits = std::vector<DigitCtrl*>;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { _energyRefresh = StartStep(RefreshEnergy()); }
    void OnDisable() override { _energyRefresh.Stop(); }
    void OnDestroy() override;
    Task RefreshEnergy();
    // The screens' own notices, as the ask for a review and the word of a mode just opened, come one at a time, each
    // once nothing else is open over the screens: not over the welcome gift, the daily panel or one another.
    Task AnnounceWhenFree();

    Digits GoldDigits() const;
    Digits GemDigits() const;
    Digits EnergyDigits() const;
    static void Update(const Digits& digits);

    Handle<DigitCtrl> _energyDigit, _energyDigitLobby, _energyDigitTower;
    Handle<NewCountMngr> _newCountMngr;
    Handle<Panel> _outgameRoot;
    // The icons that fly to the top bar's counters; they land at once when the screens close.
    Handle<SpriteParticleSystem> _rewardParticles;

    Args _args;
    Callback _onUserDataLoaded;
    bool _initd = false;
    StepHandle _energyRefresh;
    StepHandle _announcing;
    Handle<SceneMngr> _scenes;  // Which holds this hub.
};

}  // namespace Ostrevan::Outgame
