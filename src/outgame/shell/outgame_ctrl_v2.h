// The controller of everything between battles.
//
// It keeps two machines over its screen controllers: the one current full screen, and a stack of overlays in a fixed
// order. Screens never call each other or change the profile; they ask this class through their `Args` callbacks.
// While a request is out, `_lock` keeps the player from starting another. Answers often come inside the request, so
// the lock is set before it.
//
// The sources are the outgame_ctrl_v2_*.cpp files, one for each heading below.
#pragma once

#include <array>
#include <memory>

#include "core/text/localization.h"
#include "outgame/screens/i_mode_ctrl_v2.h"
#include "outgame/screens/modes.h"
#include "outgame/shell/overlays/palunex_mngr.h"
#include "outgame/shell/widgets/dialog_view_v2.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/ad.h"

namespace Ostrevan {
class Item;
class ShopItem;
struct Deck;
}  // namespace Ostrevan

namespace Ostrevan::inline Engine {
class Grid;
class ParticleSystem;
class Tween;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Outgame {

class AdCtrlV2;
class AdNotice;
class AdViewV2;
class AttendCtrlV2;
class AttendViewV2;
class BuyEnergyViewV2;
class CardComposeViewV2;
class CharacterCtrlV2;
class CharacterViewV2;
class CloudCtrlV2;
class CloudViewV2;
class ComposeCtrlV2;
class DeckCtrlV2;
class DeckViewV2;
class GoodsDetailCtrlV2;
class GoodsDetailViewV2;
class GoodsViewV2;
class GrowthCtrlV2;
class GrowthViewV2;
class ISprintCtrl;
class ItemComposeViewV2;
class ITowerCtrl;
class LobbyCtrlV2;
class SpriteParticleSystem;
class SprintViewV2;
class LobbyViewV2;
class OutgameUI;
class PlayModeButtonListViewV2;
class PreRegisterViewV2;
class QuestModeCtrlV2;
class QuestModeViewV2;
class RenderQueueModifier;
class RewardCtrlV2;
class RewardViewV2;
class SettingCtrlV2;
class SettingMode;
class ShopCtrlV2;
class ShopViewV2;
class SuggestCtrlV2;
class SuggestViewV2;
class SystemDialogCtrlV2;
class SystemDialogViewV2;
class TalentModeCtrlV2;
class TalentModeViewV2;
class TowerCtrlV2;
class TowerViewV2;
class TimeRewardCtrlV2;
class TimeRewardViewV2;
class TutorialViewV2;
struct OnOffKey;

class OutgameCtrlV2 : public Component {
public:
    using Mode = Outgame::Mode;
    using PriorityMode = Outgame::PriorityMode;
    using DialogType = DialogViewV2::Type;
    using ErrorType = DialogViewV2::ErrorType;

    static constexpr std::string_view PREREGISTER_KEY = "PreRegister";

    // Screens and overlays (outgame_ctrl_v2.cpp)

    // Builds every controller anew and enters the first screen.
    void Init();
    bool IsLocked() const { return _lock; }
    Mode GetMode() const { return _curMode; }
    PriorityMode GetPriorityMode() const { return _curPriorityMode; }
    IModeCtrlV2* GetModeCtrl(Mode mode) const;
    // For None, the current screen's.
    IModeCtrlV2* GetPriorityModeCtrl(PriorityMode prMode) const;
    void SetModeCtrl(Mode mode, std::shared_ptr<IModeCtrlV2> ctrl);
    void SetPriorityModeCtrl(PriorityMode prMode, std::shared_ptr<IModeCtrlV2> ctrl);
    // The old screen has closed already. The lobby stands in for a screen that cannot show.
    void EnterMode(Mode mode);
    void ChangeMode(Mode mode);
    void OnPriorityModeOpened(PriorityMode prMode, bool skipUpdateUser = false);
    void OnPriorityModeClosed(PriorityMode prMode);
    void OnBackClicked();
    void UpdateModeUI();
    void UpdateUI();
    void MenuHide();
    void MenuOnlyHide();
    void MenuToggle();

    // Stages

    void StartStage(int stageId, int stageType, int stageLevel);
    void SweepStage(int stageType, int stageLevel, int times);
    void ShowSweepStageError();

    // Seasons

    void OnTowerClicked() { ChangeToTowerMode(); }
    void OnSprintClicked() {
        MenuHide();
        ChangeToSprintMode();
    }
    void ChangeToTowerMode();
    void ChangeToSprintMode();
    void StartTowerStage(int stageType, bool toContinue);
    void GetTowerSeasonReward();
    void GetTowerFloorReward(int level);
    void SetTowerTierUpEnd();
    void OnTowerClosed(bool forced);
    void StartMatching();
    void StopMatching();
    void StartSprint(int stageType);
    void GetSprintSeasonReward();
    void SetSprintTierUpEnd();
    void PlaySprintBgm();
    void OnSprintClosed(bool forced);
    void ShowOffSeason(int restTime) { ShowRestTime(DialogType::OffSeason, restTime); }
    void OnStartTowerStageResponse(bool success, int stageType, int level, bool toContinue);
    void OnStartSprintResponse(bool success, int stageType, int stageId);

    // Buttons

    void OnStageModeClicked(int stageType);
    void OnHomeClicked();
    void OnLobbyPlayModeClicked() { MenuOnlyHide(); }
    void GetQuestReward(int questType, int questId, bool isDailyQuest);
    void OnQuestClosed(bool forced);
    void OnPalunexClosed();
    void OnItemComposeClicked();
    void OnCardComposeClicked();
    // Below the fourth stage, the energy shop is not open yet.
    void ShowBuyEnergy();

    // Collection

    void SetDeck(const Deck& deck);
    void UnequipDeckItem(const Item& item);
    void LevelUpDeckItem(int itemId);
    void EquipItem(const Item& item);
    void UnequipItem(const Item& item);
    void LevelUpItem(int itemId);
    void LevelUpCard(int cardDotId);
    void LevelUpAbil(int cardDotId, int abilNumber);
    // The action runs when the compose screen closes and the character screen is on again.
    void ShowItemCompose(std::function<void()> composeCloseCallback);
    void DecomposeItem(int item_id);
    void TalentUp();
    // The first item is raised, the other two are used up.
    void ComposeItem(int itemId1, int itemId2, int itemId3);
    void ComposeCard(int cardId1, int cardId2);
    void OnDeckClosed(bool forced);
    void OnCharacterClosed(bool forced);
    void OnTalentClosed(bool forced);
    void OnComposeClosed(bool forced);
    // These offer the gold shop when only the gold is short.
    bool CanLevelUpItem(int itemId);
    bool CanLevelUpCard(int cardDotId);
    bool CanLevelUpAbil(int cardDotId, int abilNumber);
    bool CanTalentUp();
    void ShowGoToShopGold();
    void ReturnToCharacterMode(const std::function<void()>& composeCloseCallback);
    // Takes the rewards up to the new Wyvel's off the queue.
    int GetComposedWyvelId();

    // Shop (outgame_ctrl_v2_shop.cpp)

    void ShowBuyPopup(GoodsViewV2* goodsView);
    void ShowDetial(GoodsViewV2* goodsView);
    void ShowInfo(GoodsViewV2* goodsView);
    // The growth pack's cell opens the growth screen instead.
    void ShowPackageBuyPopup(GoodsViewV2* goodsView);
    void ShowPackageDetial(GoodsViewV2* goodsView);
    void ShowPackageInfo(GoodsViewV2* goodsView);
    void ShowBuyGemPopup(GoodsViewV2* goodsView);
    void OnShopClosed(bool forced);
    void OnPackageShopClosed(bool forced);
    void OnGoodsDetailClosed(bool forced);
    // Closes the gem shop too.
    void OnGoodsDetailGemClosed(bool forced);
    void OnShopGemClosed(bool forced);
    void OnGrowthClosed(bool forced);
    void OnSuggestClosed(bool forced);
    // `buyStack` counts the purchases of the same offer in a row, which its discount rewards.
    void Buy(const ShopItem* shopItem, int buyStack);
    void GetByAd(const ShopItem* shopItem);
    // The gem shop pays only by advert or time, and offers no suggestion.
    void BuyGem(const ShopItem* shopItem, int buyStack);
    void GetByGemAd(const ShopItem* shopItem);
    void GemToEnergy();
    void AdToEnergy();
    const ShopItem* GetAvailableGemToEnergyItem();
    const ShopItem* GetAvailableAdToEnergyItem();
    void UpdateDayShop(ShopCtrlV2* asking);
    void BuyGrowthPackage();
    void GetGrowthReward(int stageLevel);
    bool AskShopGemPopup();
    void ShowGoToShopGem();
    void ShowShopGem();
    void ShowGrowth();
    // These close the goods detail and open the shop on those goods.
    void GotoShopEnergy();
    void GoToShopGold();
    void GoToShopGem();

    // Badges

    void UpdateTimeUI();
    void UpdateButtonLocks();
    void UpdateStageButtons();
    // After the title, and again after a cloud load.
    void OnUserDataLoaded();
    void PlayBgClickFx();
    void SetBgFxWidget(Widget* widget);
    void PlayBgFx(bool onOff);

    // Dialogs

    void ShowDialog(DialogType type);
    void ShowDialogCallback(DialogType type, Callback yesCallback, Callback noCallback);
    void ShowDialogCallbackInt(DialogType type, Callback yesCallback, Callback noCallback, int arg);
    void ShowError(ErrorType errorType);
    void ShowErrors(ErrorType errorType1, ErrorType errorType2);
    void ShowMsg(int localId);
    void ShowRestTime(DialogType type, int restTime);
    void ShowRewardMsg(DialogType type, Callback onRewardMsgClosed);
    void ResvMonthRewardMsg();
    void ShowLoading(float progress, bool titleOn);
    OnOffKey* MakeRequestingKey(bool withDelay);
    OnOffKey* MakeRequestingKeyWithDelay(float delay);
    void ShowRequesting(OnOffKey* requestKey);
    void HideDialog(DialogType type, OnOffKey* requestKey);
    void StartTutorial();

    // Overlays

    void ShowSetting(bool onOff);
    void ShowAd(AdType type);
    void ShowReward(int titleLocalId);
    void CheckShowAttendance();
    void ClearPreRegister();
    // After a cloud load has replaced the profile.
    void Restart();

    OSV_FIELDS(_outgameUI, _topRoot_default, Optional(_energy), Optional(_gold), Optional(_gem), _home, _topRoot_lobby,
               Optional(_energy_lobby), Optional(_gold_lobby), Optional(_gem_lobby), _menu, _topRoot_tower,
               Optional(_energy_tower), Optional(_gold_tower), Optional(_gem_tower), _home_tower, Optional(_toTalent),
               Optional(_talentUp), Optional(_toShop), Optional(_toPackageShop), Optional(_toCharacter),
               Optional(_toItemCompose), Optional(_playMode), Optional(_moreGame), Optional(_leaderBoard),
               Optional(_achievement), _toSetting, _lobbyRightSecondGrid, Optional(_toQuest), _attendance, _gemAd,
               _timeReward, Optional(_toGrowth), _energyGift, Optional(_toDeck), Optional(_toCardCompose), _buffGrid,
               _buffAtkIcon, _buffHpIcon, _buffAtkTimer, _buffHpTimer, Optional(_shopNew), Optional(_characterNew),
               Optional(_itemComposeNew), Optional(_cardComposeNew), _attendanceNew, Optional(_questNew), _menuNew,
               _timeRewardNew, Optional(_growthNew), Optional(_removeAd), _lobbyView, Optional(_shopView),
               Optional(_packageShopView), Optional(_shopView_gem), Optional(_goodsDetailView),
               Optional(_goodsDetailView_gem), Optional(_buyEnergyView), Optional(_growthView), Optional(_suggestView),
               Optional(_deckView), Optional(_characterView), Optional(_questView), Optional(_talentModeView),
               Optional(_itemComposeView), Optional(_cardComposeView), _rewardView, _tutorialView, _setting,
               _systemDialogView, _attendView, _preRegisterView, _cloudView, _adView, _adNotice, _gemAdTimer,
               _timeRewardView, Optional(_rewardParticles), _menuTween, Optional(_fx_bgClick), Optional(_fx_bgOn),
               _filterAllLocalId, _filterMinionLocalId, _filterWyvelLocalId, _filterWeaponLocalId, _filterArmorLocalId,
               _filterAccessoryLocalId, Optional(_sprintView), Optional(_towerView), Optional(_palunex))
    OSV_METHODS(MenuHide, OnTowerClicked, OnSprintClicked, ClearPreRegister)

private:
    using Self = OutgameCtrlV2;
    enum StageType { kMainStageType, kTowerStageType, kSprintStageType };

    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnApplicationPause(bool paused) override;

    // For an answer from outside, which may come when this controller is gone.
    template <class Function>
    auto WhileAlive(Function function) {
        return [self = Handle(this), function = std::move(function)](auto... values) {
            if (self) function(values...);
        };
    }
    // Builds an overlay's controller into its slot.
    template <class Ctrl>
    Ctrl* AddOverlay(PriorityMode prMode, typename Ctrl::Args args) {
        const auto ctrl = std::make_shared<Ctrl>(std::move(args));
        SetPriorityModeCtrl(prMode, ctrl);
        return ctrl.get();
    }

    void RetireControllers();
    void InitHub();
    bool TryEnter(Mode mode);
    // Registers the overlay when it has `entered`, and passes that on.
    bool Opened(PriorityMode prMode, bool entered);
    bool EnterOverlay(PriorityMode prMode);
    std::function<void(bool forced)> OnClosed(PriorityMode prMode);
    void UpdateUser();

    void InitLobby();
    void OnStartStageResponse(bool success, int stageId, int stageType, int stageLevel);
    void OnSweepStageResponse(bool success);
    void OnIngameLoaded() { _lock = false; }
    void OnIngameClosed(bool win);
    void OnStageLoadFailed();
    void ShowAfterBattle(BgmType bgm);

    ITowerCtrl* TowerCtrl() const;
    ISprintCtrl* SprintCtrl() const;
    bool LockForSeason();
    void OnChangeToTowerModeResponse(bool success);
    void ShowTowerOffSeason(int restTime);
    void OnChangeToSprintModeResponse(bool success);
    void ShowSprintOffSeason(int restTime);
    void OnGetTowerSeasonRewardResponse(bool success);
    void OnGetTowerFloorRewardResponse(bool success, int level);
    void OnGetSprintSeasonRewardResponse(bool success);
    void OnTowerIngameClosed(bool win);
    void OnSprintIngameLoaded();
    void OnSprintIngameClosed(bool win);

    void InitDeck();
    void InitCharacter();
    void InitTalent();
    void InitQuest();
    void InitCompose();
    // The compose screen in one of its faces, also when it is open already.
    void ChangeToComposeMode(int composeMode);

    void InitShop();
    void InitPackageShop();
    void InitGoodsDetail();
    void InitShopGem();
    void InitGrowth();
    void InitGoodsDetailGem();
    void InitSuggest();
    void OnBuyResponse(bool success);
    void OnAdResponse(bool success);
    void OnBuyGemResponse(bool success);
    void OnGemAdResponse(bool success);
    void OnBuyEnergyResponse(bool success);
    void UpdateDayShopResponse(ShopCtrlV2* asking, bool success);
    void BuyGrowthPackageResponse(bool success);
    void GetStageRewardResponse(bool success, int stageLevel);
    // False, doing nothing, unless the cell holds the growth pack.
    bool ShowPackageGrowth(const GoodsViewV2* goodsView);

    void InitButtons();
    // The click closes the side menu, and does the rest unless locked.
    void SetMenuHandler(ButtonHandler* button, Callback action);
    void OnMenuClicked();
    void ToggleSetting();
    void OpenMoreGame();
    static const Ad* CurrentEnergyGift();

    Task UpdatingUI();
    void UpdateBuff();
    void UpdateShop();
    void UpdateItemCompose();
    void UpdateCardCompose();
    void UpdateAds();
    void UpdateMoreGame();
    void UpdateAttendance();
    void UpdateQuest();
    void UpdateMenu();
    void UpdateTimeReward();
    void UpdateEnergyGift();
    void UpdateCharacter();
    void UpdateTalent();
    void UpdateGrowth();

    void InitSystemDialog();
    void StartLoginReward();
    void GetNotice();
    void GetNoticeResponse(bool success);
    void FinalizeLoginReward();
    bool ShowPreRegister();
    void InitTutorial();
    void CompleteTutorial(int id);
    void CompleteTutorialResponse(bool success, int gem, int key);

    void InitGdpr();
    void InitMoreGame();
    void InitPalunex();
    // The publisher's start-up screen when the scene holds its view, else the lobby.
    Mode FirstMode() const { return _palunex ? Mode::LegalAgree : Mode::Lobby; }
    void InitSetting();
    void InitReward();
    void InitAttendance();
    void FirstAttendResponse(bool success);
    // What flies to the top bar lands at once, as a panel comes up that it would cross.
    void LandRewardFlights();
    void InitPreRegister();
    void InitCloud();
    void InitAd();
    void InitTimeReward();
    void ConfirmSupportResponse(int reward);
    void SetLocal(Localization local);
    void CloseRewardOverlay(PriorityMode prMode);
    void OnPreRegisterClose();
    void GetTimeReward(bool withAd);
    void OnGetTimeRewardResponse(bool success);
    void InitSprint();
    void InitTower();

    // Authored: the top bars,
    Handle<OutgameUI> _outgameUI;
    Handle<Node> _topRoot_default, _topRoot_lobby, _topRoot_tower;
    Handle<ButtonHandler> _energy, _gold, _gem, _home;
    Handle<ButtonHandler> _energy_lobby, _gold_lobby, _gem_lobby, _menu;
    Handle<ButtonHandler> _energy_tower, _gold_tower, _gem_tower, _home_tower;
    // the lobby's buttons and badges,
    Handle<ButtonHandler> _toTalent, _talentUp, _toShop, _toPackageShop, _toCharacter, _toItemCompose, _moreGame,
        _leaderBoard, _achievement, _toSetting, _toQuest, _attendance, _gemAd, _timeReward, _toGrowth, _energyGift,
        _toDeck, _toCardCompose;
    Handle<PlayModeButtonListViewV2> _playMode;
    Handle<Grid> _lobbyRightSecondGrid, _buffGrid;
    Handle<Sprite> _buffAtkIcon, _buffHpIcon;
    Handle<RestTimeLabel> _buffAtkTimer, _buffHpTimer, _gemAdTimer;
    Handle<Node> _shopNew, _characterNew, _itemComposeNew, _cardComposeNew, _attendanceNew, _questNew, _menuNew,
        _timeRewardNew, _growthNew, _removeAd;
    Handle<Tween> _menuTween;  // Forward closes the side menu.
    Handle<ParticleSystem> _fx_bgClick;
    Handle<RenderQueueModifier> _fx_bgOn;
    // and the views.
    Handle<LobbyViewV2> _lobbyView;
    Handle<DeckViewV2> _deckView;
    Handle<CharacterViewV2> _characterView;
    Handle<QuestModeViewV2> _questView;
    Handle<TalentModeViewV2> _talentModeView;
    Handle<ItemComposeViewV2> _itemComposeView;
    Handle<CardComposeViewV2> _cardComposeView;
    Handle<RewardViewV2> _rewardView;
    Handle<TutorialViewV2> _tutorialView;
    Handle<SettingMode> _setting;
    Handle<SystemDialogViewV2> _systemDialogView;
    Handle<AttendViewV2> _attendView;
    Handle<PreRegisterViewV2> _preRegisterView;
    Handle<CloudViewV2> _cloudView;
    Handle<AdViewV2> _adView;
    Handle<AdNotice> _adNotice;
    Handle<TimeRewardViewV2> _timeRewardView;
    Handle<ShopViewV2> _shopView, _packageShopView, _shopView_gem;
    Handle<GoodsDetailViewV2> _goodsDetailView, _goodsDetailView_gem;
    Handle<BuyEnergyViewV2> _buyEnergyView;  // The goods detail's energy panel.
    Handle<GrowthViewV2> _growthView;
    Handle<SuggestViewV2> _suggestView;
    Handle<SprintViewV2> _sprintView;
    Handle<TowerViewV2> _towerView;
    // The icons that fly to the top bar; a screen's flights end with it.
    Handle<SpriteParticleSystem> _rewardParticles;
    // The names of the list filters.
    int _filterAllLocalId = 1011, _filterMinionLocalId = 1012, _filterWyvelLocalId = 1013, _filterWeaponLocalId = 1014,
        _filterArmorLocalId = 1015, _filterAccessoryLocalId = 1016;

    // The slots own the controllers; Init fills those that have a pointer here.
    std::array<std::shared_ptr<IModeCtrlV2>, static_cast<int>(Mode::Size)> _modeCtrls;
    std::array<std::shared_ptr<IModeCtrlV2>, static_cast<int>(PriorityMode::Size)> _priorityModeCtrls;
    LobbyCtrlV2* _lobbyCtrl = nullptr;
    Handle<PalunexMngr> _palunex;
    DeckCtrlV2* _deckCtrl = nullptr;
    CharacterCtrlV2* _characterCtrl = nullptr;
    TalentModeCtrlV2* _talentCtrl = nullptr;
    QuestModeCtrlV2* _questCtrl = nullptr;
    ComposeCtrlV2* _composeCtrl = nullptr;
    SettingCtrlV2* _settingCtrl = nullptr;
    SystemDialogCtrlV2* _systemDialogCtrl = nullptr;
    RewardCtrlV2* _rewardCtrl = nullptr;
    AttendCtrlV2* _attendCtrl = nullptr;
    CloudCtrlV2* _cloudCtrl = nullptr;
    AdCtrlV2* _adCtrl = nullptr;
    TimeRewardCtrlV2* _timeRewardCtrl = nullptr;
    ShopCtrlV2 *_shopCtrl = nullptr, *_packageShopCtrl = nullptr, *_shopCtrl_gem = nullptr;
    GoodsDetailCtrlV2 *_goodsDetailCtrl = nullptr, *_goodsDetailCtrl_gem = nullptr;
    GrowthCtrlV2* _growthCtrl = nullptr;
    SuggestCtrlV2* _suggestCtrl = nullptr;

    Mode _curMode = Mode::None;
    PriorityMode _curPriorityMode = PriorityMode::None;
    bool _lock = false;
    bool _onTutorial = false;
    // The deck changed on the character screen since it was last saved.
    bool _deckChanged = false;
    std::function<void()> _composeCloseCallback;  // The return to the character screen.
    ButtonLockV2::Locks _buttonLocks;
    StepHandle _updatingUI, _matching;
};

}  // namespace Ostrevan::Outgame
