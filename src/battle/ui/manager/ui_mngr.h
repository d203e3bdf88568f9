#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/ui/hud/battle_hold.h"
#include "battle/ui/hud/give_way_fade.h"
#include "battle/ui/manager/held_stick_watch.h"
#include "battle/ui/manager/ui_layout.h"
#include "battle/view/battle_setup_ui.h"
#include "battle/view/common/battle_ui.h"
#include "core/mngr.h"
#include "engine/render/drawn_bounds.h"
#include "outgame/screens/modes.h"

namespace Ostrevan::inline Tool {
class SharedObjOnOffCtrl;
}  // namespace Ostrevan::inline Tool

namespace Ostrevan::Ingame::UI {

struct HudPools;
class WayOnMark;
class ClearOfSwitches;

// The battle's interface, and the road into and out of a battle. It lives in the root scene and outlasts the battles.
//
// It changes neither the battle nor the profile itself: the view tells it what to show, the player's commands go to
// the model, and payments to the data manager. It also leads the app from the title to the outgame. The sources are
// the ui_mngr_*.cpp files, one for each group of operations below.
class UIMngr : public Mngr<UIMngr>,
               public UILayout,
               public View::IBattleUi,
               public View::IBattleSetupUi,
               public IBattleHold {
public:
    using Mngr::instance;
    using Action = std::function<void()>;
    using Anchor = View::Anchor3dTo2d;
    template <class T>
    using Container = View::HudItemContainer<T>;

    static constexpr int WyvelCardIndex = 0;

    UIMngr();
    ~UIMngr() override;

    // Start-up, and the way between the outgame and a battle.
    void Init();
    void GetUserData();
    void GetUserDataResponse(bool success);
    void TitleEnd();
    // Before the first frame: the caller loads the profile and opens a battle itself.
    void SkipTitle() { _titleSkipped = true; }
    void Reset() override;
    void LoadIngameUI(bool hideStageStarter) override;
    void LoadOutgame(bool skipUnloadStage, bool skipLoadingOff) { LoadOutgame(skipUnloadStage, false, skipLoadingOff); }
    void LoadOutgame(bool skipUnloadStage, bool win, bool skipLoadingOff);
    void MapSettingMode(bool onOff);
    // The strip that the map editor's panel covers at the bottom of the screen; none without the panel.
    Widget* GetMapSettingBtnDragRegion() const;
    void SetModel(View::IModelToUi* iModel) override { _iModel = iModel; }
    void SetView(View::IViewToUi* iView) override { _iView = iView; }
    void DelayedAnchorUpdate();
    void MinimapMode(bool /*onOff*/) {}
    void StartUpdater() {}

    // The set-up and the start of a stage.
    void SetSingleMode() override;
    void SetMultiMode() override;
    void SelectStartUI(int index);
    void SetStageName(const std::string& stageName) override;
    void SetStageLevelLimit(int level) override;
    void SetLeaguePlayerInfo(const std::string& userName, int tierId, int point, const std::string& enemyName,
                             int enemyTierId, int enemyPoint) override;
    void SetCardsAndTraps(int bossCardDotId, const std::set<int>& usedTrapUids, const User* user,
                          int leagueType) override;
    void SetCardsAndTraps(const Setting::TutorialData& tutorialData) override;
    bool HasExplorer() const override { return ingameExplorer != nullptr; }
    void ClearMapOwner() override;
    void SetMapOwner(const std::string& name, int tierId, int gold, int key) override;
    void StartExplorer(Setting::MapSetting* map, Setting::UseMapSettingData* settingData, Action startHandler,
                       Action exitHandler, bool hasUnitRange, float unitPosMin_x, float unitPosMax_x,
                       float unitPosMin_z, float unitPosMax_z) override;
    void SetHudEnabled(bool onOff) override;
    void ShowStageStarter() override { SetActive(stageStarter, true); }
    void StartStage(const std::string& stageName) override;
    void ShowStart();
    void ShowClock(bool onOff);
    void ClockStart();
    // The opening's part: the model starts the clock after so many seconds of its own steps, and the clock is shown
    // when the opening ends.
    void ClockStartIn(float seconds);
    void ClockStop();
    View::IClock* GetPlayTimeClock() override;
    View::IClockWave* GetWaveClock() override;
    void UpdateIngameView() override;
    void UpdateGoal(int count, int max) override;
    void TestMaxLevel();
    bool PopTestMaxLevel() override { return std::exchange(_testMaxLevel, false); }

    // The player's input.
    void InputOnOff(bool onOff, bool withUi) override;
    void ShowLeaderUI(bool onOff) override;
    void ShowButtons(bool onOff);
    void EnableSkillButtons(bool onOff);
    void ResetJoysticks();
    void Pause(Node* pauser) override;
    void Resume(Node* pauser) override;
    void JoyStickMove(Vec2 move);
    void JoyStickMoveStart();
    void JoyStickMoveEnd();
    void AttackButton();
    void OnReleaseAttackButton();
    void PullSwitchButton();
    void FollowToggle();
    void SkillButton(int index);
    void PauseButton();
    void CameraToggle();
    void CameraMoveStart();
    void CameraMove(Vec2 move);
    void CameraLongTapMoveStart();
    void CameraLongTapMovePause();
    void CameraLongTapMoveEnd();
    void SetCardSummonTutorial(int index);
    void ClearCardSummonTutorial();
    bool IsAiUpdateOn();
    void CollectSwitchSpots(bool goldBoxes, std::vector<Vec3>& spots) override;
    void CollectPressSpots(std::vector<Vec3>& spots) override;
    bool SwitchTaught() override;
    void PlayAttackPressedFx() override;
    void ShowPullSwitchButton(bool onOff, const void* key) override;
    void ShowPullSwitchIcon(bool goldBox) override;
    View::IDefenseInputMngr* GetDefenseInputMngr() override;
    // The Wyvel's skill, then the cards.
    const std::vector<Handle<UI::SkillButton>>& skills() const { return _skills; }

    // The panels of the leader and the boss.
    void ShowLeaderHp(int value, float ratio) override;
    float GetLeaderHpRatio(float ratio) const { return Lerp(leaderHpBarMinRatio, leaderHpBarMaxRatio, ratio); }
    void ShowLeaderSp(int value, float ratio, bool fullFxOn) override;
    void ShowLeaderSpUpWhenWaveBaseDie(bool onOff) override;
    void ShowLeaderCC(Anchor* anchor, float duration) override;
    void ShowLeaderTeamBuff(Setting::ImpactType buffType) override;
    void ShowLeaderBuff(Setting::ImpactType buffType, bool isBuff, float duration, const void* buffKey) override;
    void HideLeaderBuff(const void* buffKey) override;
    void ShowBonusBuff(const std::string& getImage, const std::string& buffIcon) override;
    void ShowLeaderBonusBuff(const std::string& buffIcon);
    void SetSkill(int index, int cost, const std::string& icon, const std::string& iconOff,
                  const Asset<Atlas>& atlas) override;
    void SetLockedSkill(int index) override;
    void SkillUpdate(int index, int count) override;
    void ShowSkillCool(int index, bool onCool, float ratio, float restTime) override;
    void SetSkillCoolForRespawn(int index, bool onOff) override;
    void ShowSkillGlobalCool(bool onCool, float ratio, float restTime) override;
    void ShowCannotWyvelSkillFx(bool onOff) override { SetActive(cannotWyvelSkillFx, onOff); }
    void ShowBossUI(const std::vector<std::string>& hpBarSprites, float hpBarShakeRatio, const std::string& name,
                    int bossLevel) override;
    void HideBossUI() override;
    void ShowBossHp(int value, float ratio) override;
    void ShowBossSkillGauge(float ratio) override;
    void ShowBossBuff(Setting::ImpactType buffType, bool isBuff, float duration, const void* buffKey) override;
    void HideBossBuff(const void* buffKey) override;
    void ElementalUpdate(int index, float ratio) override;
    void ShowBossSkill(const std::string& skillName) override;

    // What stands over units, and loot.
    Camera* GetHudCamera() override;
    std::optional<Vec2> HudCornerSize() override;
    void HudCounterRects(std::vector<Rect>& rects) override;
    std::optional<Vec2> HudPauseCornerSize() override;
    void SquadCounts(std::vector<View::SquadCount>& counts) override;
    std::optional<Vec2> HudLeaderCornerSize() override;
    void HudLeaderPanelRects(std::vector<Rect>& rects) override;
    void HudControlRects(std::vector<Rect>& rects) override;
    std::optional<Rect> HudSwitchRect() override;
    void HudDeckRects(std::vector<Rect>& rects) override;
    std::optional<float> HudCaptionTop() override;
    void HudCaptionRects(std::vector<Rect>& rects) override;
    bool Steers() override { return _stickMoving; }
    void ShowDamageText(Anchor* anchor, float hpChange, bool isPlayerUnit, float randomPower, bool isCri, bool isDot,
                        bool isKilled) override;
    void ShowSpText(Anchor* anchor, int value) override;
    void ShowImmuneText(Anchor* anchor, float randomPower) override;
    View::IHeadHpBar* MakeHeadHpBar(Node* prefab, bool isPlayerUnit, Anchor* anchor,
                                    Container<View::IHeadHpBar>* container) override;
    View::ITimerBar* MakeSummonTimer(Node* prefab, Anchor* anchor, Container<View::ITimerBar>* container) override;
    View::ITimerBar* MakeBuildTimer(Node* prefab, Anchor* anchor, Container<View::ITimerBar>* container) override;
    View::IFollow* MakeFollow(Anchor* anchor, Container<View::IFollow>* container) override;
    View::IAttack* MakeAttack(Anchor* anchor, Container<View::IAttack>* container) override;
    View::ICombat* MakeCombat(Anchor* anchor, Container<View::ICombat>* container) override;
    View::IIcon2dIn3d* MakeExplorerBox(Anchor* anchor, Container<View::IIcon2dIn3d>* container) override;
    void GetFollowingRandomCount(int& min, int& max) override;
    void ShowMimicGem(Vec3 pos, int gem) override { ShowMimicGem(pos, gem, gemAtlas, gemSpriteName); }
    void ShowBoxGold(Vec3 pos, int gold) { ShowMimicGem(pos, gold, goldAtlas, goldSpriteName); }
    void ShowMimicGem(Vec3 pos, int amount, const Asset<Atlas>& atlas, const std::string& spriteName);
    void StealOnOff(bool onOff) override { SetActive(_stealRoot, onOff); }
    void ResetSteal() override;
    void UpdateSteal();
    void UpdateStarTime();
    void ShowStealUp(int goldUp, int keyUp) override;
    void ShowStealUp(Vec3 pos, int goldUp, int keyUp) override;
    void ClearIngameBag() override;
    void AddToBag(Vec3 pos, const RewardFigure* reward, std::optional<Vec3> taker) override;

    // Markers, call-outs and notices.
    void ShowTarget(const void* targetView, Node* anchor) override;
    void HideTarget(const void* targetView) override;
    void ShowEventTarget(Node* anchor, float duration) override;
    bool IsEventUiOn(int index) override;
    void ShowEventUi(int index) override;
    void HideEventUi(int index) override;
    void DisableEventUi(int index);
    void ShowWave(const std::string& waveSprite) override;
    void ShowTimeOver() override {
        _timeUp = true;
        SetActive(timeOver, true);
    }
    void ShowLeaderFell() override {
        _leaderFell = true;
        SetActive(leaderFell, true);
    }
    void ShowBossRage(float seconds) override;
    bool ShowDestroyBldgPopup(Action onClickYes, Action onClickNo) override;
    void ShowMessage(int localId, const std::string& defaultText, float duration) override;
    void ShowMessage_CannotWyvelSkill() override { ShowNotice(cannotWyvelSkillMsg); }
    void ShowMessage_CannotSummonCard() override;
    void ShowMessage_BossPowerUp() override { ShowNotice(bossPowerUpMsg); }
    void ShowMessage_LeaderAura(int survivalCardCount) override;
    void ShowMessage_BldgCountMax() override { ShowNotice(bldgCountMaxMsg); }
    void ShowMessage_SpellCool() override { ShowNotice(spellCoolMsg); }
    void ShowMessage_HeroOnRevival() override { ShowNotice(heroOnRevivalMsg); }
    void ShowMessage_HeroChangeCool() override { ShowNotice(heroChangeCoolMsg); }
    void ShowMessage_SameHeroType() override { ShowNotice(sameHeroTypeMsg); }
    void AddKillLog(bool isMonster) override;
    void ShowBattleUnitCounts(int myTeamCount, int monsterCount) override;
    void SetSprinterName(int index, const std::string& name) override;
    void SetSprinter(int index, bool isMe) override;
    void SetSprinterProgress(int index, bool isMe, int rank, bool goalIn, bool onBoss, float progress, float playTime,
                             bool alive) override;

    // The result, revival and the settings.
    bool ShowRevivalPopup(int playTime, bool withAd, bool withGem, Action revivalYesHandler,
                          Action revivalNoHandler) override;
    void ShowResult(bool win, const std::vector<int>& boxGolds, const std::vector<int>& boxOpenTimes, int revivedCount,
                    bool canRevive, bool isGoldLimited, int pointChange) override;
    void HideResult() override;
    // The battle's HUD, its counters, messages and call-outs leave as one when the result shows, and a revival brings
    // back what was shown.
    void HideBattleHud();
    void ShowBattleHud();
    void ClearResultWaitOnExit();
    void ReviveLeader();
    void ReviveResponse(bool success);
    void TestWin() { ShowResult(true, {}, {}, 0, false, false, 0); }
    void ShowIngameSetting();
    bool IsOnIngameSetting() override { return ingameSettingRoot && ingameSettingRoot->IsActiveInTree(); }
    void BgmToggle(bool onOff);
    void SoundToggle(bool onOff);
    void ChangeCamDist(float dist);
    void ShowCamDist(float dist) override;

    // Leaving a battle, for the outgame or for another.
    void Withdraw();
    void SprintWithdraw();
    void ClearWithdrawClicked();
    void Quit() override;
    void DoQuit();
    void OnClickQuit();
    void OnClickQuitToCard() { QuitTo(Outgame::Mode::Character); }
    void OnClickQuitToItem() { QuitTo(Outgame::Mode::Character); }
    void OnClickQuitToCompose() { QuitTo(Outgame::Mode::Compose); }
    void OnClickQuitToShop() { QuitTo(Outgame::Mode::Shop); }
    void OnClickRetry();
    void RetryResponse(bool success);
    void RestartSingleStage();
    void OnClickMultiRetry();
    void MultiRetryResponse(bool success);
    void Reload();
    void OnClickNextStage();
    void SendTowerNextStageStart();
    void OnTowerNextStageStartResponse(bool success, int level);
    void ShowTowerNextStageStartFailRetry();
    void ChangeTowerScene(int level);
    void ChangeRacingScene(int mapTier);
    void ShowSeasonEnd() override;

    OSV_DERIVED_FIELDS(UILayout)
    OSV_METHODS(GetUserData, ShowStart, StartUpdater, ClockStart, ClockStartIn, ClockStop, ShowClock,
                DelayedAnchorUpdate, MinimapMode, JoyStickMoveStart, JoyStickMoveEnd, OnReleaseAttackButton,
                PauseButton, CameraMoveStart, CameraLongTapMoveStart, CameraLongTapMovePause, CameraLongTapMoveEnd,
                ShowEventUi, HideEventUi, Reload, TestWin, TestMaxLevel)

private:
    std::vector<const Node*> _captionBands;  // kept, so that a frame allocates nothing

    void InitMngr() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    Task DelayedLogin();
    Task HideLoadingOnceOnMap();
    void WireControls();
    void WireSkillButtons();
    void WireScreens();
    void HideScreens();
    void ShowFollow(bool onOff);
    void ClearParticles();
    void StopBossRage();
    void ShowNotice(const TimedNotice& notice);
    static std::string MessageText(int localId, const std::string& defaultText);
    // Signs that tell the player why: the leader stands blocked under a held stick, the opening caption waits for
    // him to move.
    void UpdateSigns();
    void UpdateBlockedWay();
    // Whether a message shows that tells why the leader, standing at `at`, is held: at a gate still shut, or its
    // crystal. Where the one that the stage gave has gone, it is shown again.
    bool WayShutTold(Vec3 at);
    // Where the words that say how a defence battle's card is placed stand, while it is being placed: they stand in
    // the messages' row, and a message keeps off them as off a call-out. Added to `rects`.
    void AddPlacingWords(std::vector<Rect>& rects);
    void HoldOpeningCaption();
    // The messages and captions over the cards give way to the fight that stands under them.
    void GiveWayToFight();
    // The log's lines give way to the big signs that stand over them.
    void GiveWayToSigns();
    // The clocks and the counts in the top corner, which the player only reads, fade out of the way of the boss, the
    // gold boxes still shut, the leader, his army and the foes that stand under them, and come back once they have
    // gone.
    void GiveWayInCorner();
    void WatchedNumbers(std::vector<Rect>& watched) const;
    static float LeaderSide(const View::CamMngr* cam, const Node& column);
    // Where the boss stands on the screen, from his feet to his head, by `pad` about him; none without a boss in front
    // of the camera.
    static std::optional<Rect> BossSeenAt(const View::CamMngr* cam, Vec2 pad);
    // Where all that the boss's figure draws stands on the screen, the box around it as it stands at rest; none without
    // a boss, or with one behind the camera.
    std::optional<Rect> BossDrawnAt(const View::CamMngr* cam);
    // The call-outs asked for while the start banner shows come once it has gone.
    void ShowCallOutsAfterStart();
    // The warning of a wave moves off the fight that comes under it, to a place clear of the units and the HUD.
    void PlaceWave();
    // The start's sign stands above the leader, or below him where the screen leaves it no room above.
    void PlaceStart();
    void QuitTo(Outgame::Mode mode);
    void LeaveBattleSound();
    void ShowLoadingForNextBattle();
    static bool IsOnSprint();
    static bool IsOnTower();
    // Moves the counts and the kill log to the top left in a defence battle, and back to the top right after it.
    void PlaceCounters(bool defense);
    UI::SkillButton* GetSkill(int index) const;
    EventTween* GetEventUi(int index) const;
    std::array<IngameResultV2*, 5> results() const;
    std::array<IngameSetting*, 2> settings() const;

    // The operation as a callback for a dialog or a server, which is dropped once this battle is over.
    template <class... Args>
    std::function<void(Args...)> ForThisBattle(void (UIMngr::*operation)(Args...)) {
        return [self = Handle(this), battle = _battleNumber, operation](Args... args) {
            if (self && self->_battleNumber == battle) (self.get()->*operation)(args...);
        };
    }

    // Built by `Init`.
    std::unique_ptr<HudPools> _pools;
    // Each barracks' count where it was last drawn over it, about the point that it follows: a barracks whose squad is
    // whole shows none until one of it falls, and then shows it at once, where it stood.
    struct KeptSquadCount {
        Handle<View::Anchor3dTo2d> anchor;
        Rect around;
    };
    std::vector<KeptSquadCount> _keptSquadCounts;
    std::vector<Handle<UI::SkillButton>> _skills;
    std::vector<Handle<Cooldown>> _elemetals;  // Fire, water and lightning.
    std::vector<Handle<Tween>> _bossRootTweens;
    Handle<Tween> _goalTS;
    Handle<SharedObjOnOffCtrl> _pullSwitchOnOffCtrl;

    // The battle; the view takes both away when it goes.
    View::IModelToUi* _iModel = nullptr;
    View::IViewToUi* _iView = nullptr;
    int _battleNumber = 0;

    StepHandle _bossSkill, _bossRage, _wave, _eventTargeting, _loadingOff;
    const void* _target = nullptr;
    bool _blockInput = true;
    bool _stickMoving = false;  // The move stick has begun a move and not ended it.
    bool _leaderUI = false;     // The leader's controls may be shown.
    bool _bossUIWasOn = false;
    bool _follow = false;
    bool _countersLeft = false;  // The counts stand at the top left, for a defence battle.
    bool _paused = false;        // By the pause button.
    int _stealGolds = 0;
    int _stealKeys = 0;
    int _lastCard = -1;  // The card, or the Wyvel, that was tapped last.

    bool _movedYet = false;    // The player has steered the leader, or acted, in this battle.
    bool _leaderDown = false;  // The leader has fallen and not yet risen.
    HeldStickWatch _heldStick;
    // The battle's first caption, held until the player has moved, and when it was shown.
    std::string _openingCaption;
    // The call-outs that the messages' bands keep clear of, kept from frame to frame.
    std::vector<EventTween*> _callOutTweens;
    std::vector<Rect> _callOutRects;
    std::array<std::optional<Rect>, 3> _signRects;  // where the big signs stand, while they show
    // The parts of the top corner that give way, each faded as one through its own panel, found once.
    struct CornerPart {
        Handle<Node> node;
        Panel* panel = nullptr;
        GiveWayFade fade;
        bool covered = false;       // this frame
        std::optional<Rect> drawn;  // where it is drawn this frame, if shown
    };
    std::vector<CornerPart> _cornerParts;
    std::vector<Rect> _cornerWatched;     // where the boss and the gold boxes stand, kept from frame to frame
    std::vector<Rect> _cornerDrawnWhole;  // the parts not yet faded, kept likewise
    bool _cornerFound = false;
    Handle<WayOnMark> _wayOn;                // and the sign that points the way on, found once
    Handle<ClearOfSwitches> _switchCallOut;  // the call-out that marks the switch it names, found once
    std::vector<Vec3> _switchSpots;
    FigureSearch _bossFigure;              // the boss's renderers, searched each frame into lists kept warm
    bool _allBoxesOpen = false;            // every gold box of the stage is open, so its lessons have gone
    int _wayShutSaid = 0;                  // the last message of this battle that told why a way is shut, 0 for none
    std::vector<int> _callOutsAfterStart;  // by their place in `eventUis`, in the order asked
    float _openingShownAt = 0;
    bool _openingDone = false;

    bool _win = false;
    // The clock ran out and ended the leader; the revival offer that follows says so, and so does the result.
    bool _timeUp = false;
    bool _leaderFell = false;    // He went down a hole, and the result says so.
    bool _gaveUp = false;        // The player left the battle.
    int _revivals = 0;           // Each gives the time star as much more time as it puts on the clock.
    bool _titleSkipped = false;  // The game began with a battle, so the outgame is still to be started.
    bool _testMaxLevel = false;
    Outgame::Mode _outgameMode = Outgame::Mode::None;
    // What the result took away, to come back with a revival.
    std::vector<Handle<Node>> _hudHidden;
    // Where the warning of a wave stands as laid out, and what it keeps clear of, kept from frame to frame.
    std::optional<Vec3> _waveHome;
    std::optional<Vec3> _startHome;  // and the start's sign
    std::vector<Rect> _waveAvoid;
    std::vector<const Node*> _waveBands;
};

}  // namespace Ostrevan::Ingame::UI
