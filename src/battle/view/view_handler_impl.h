/*
 * Joins the battle model to what the player sees and hears. HUD requests pass through ui() to the
 * battle UI, sound requests go to the sound manager, and effects go to the effect manager held
 * here by value. When the UI or the sound manager is absent, a request to it does nothing, or
 * answers null, false or zero, so battle logic runs on without a screen or sound. ResetHandler
 * must have bound a UI before a HUD request can show. In defence battles ResetUseMapCam makes the
 * point that the camera follows, and MoveCam then shifts it.
 */
#pragma once

#include <memory>
#include <vector>

#include "battle/view/common/view_handler.h"
#include "battle/view/effects/fx_mngr.h"
#include "battle/view/map/defense_cursor_mngr.h"
#include "battle/view/map/map_block_off_fx_mngr.h"
#include "battle/view/map/mine_tile_view.h"

namespace Ostrevan::Ingame::UseMap {
// A forward declaration is enough here, as a shared_ptr may hold an incomplete type: its deleter
// is fixed where the camera is made. A unique_ptr would need the full type wherever it is
// destroyed.
class UseMapCam;
}  // namespace Ostrevan::Ingame::UseMap

namespace Ostrevan::Ingame::View {

// The view of one battle. It owns the managers of effects, sound and map effects, and passes HUD work to the battle UI
// and camera work to the camera manager. It is made before the model and must outlive it.
class ViewHandlerImpl final : public IViewHandler {
public:
    ViewHandlerImpl(Setting::MapSetting* mapSetting, Node* ingameRootTr);
    ~ViewHandlerImpl();

    // The model passes none when it goes.
    void SetModelToView(IModelToView* modelToView);
    void SetMyTeamPoolSet(GoPoolSet* poolSet);
    // Binds the UI and the camera anew, and clears what the last attempt left on screen.
    void ResetHandler();
    // Comes before the units' views in a frame, and `UpdateView` after them.
    void UpdateTileView(float elapsedTime);
    void UpdateView(float elapsedTime);

    // In a defence battle the camera follows a point that the player pans.
    void ResetUseMapCam(Setting::MapSetting* mapSetting, Setting::UseMapSettingData* settingData, Vec3 lookAt,
                        bool hasUnitRange, float unitPosMin_x, float unitPosMax_x, float unitPosMin_z,
                        float unitPosMax_z);
    // Only the ground direction of moveDir counts, not its length: a long drag and a short one
    // both pan at 10 units a second, which is 0.2 units in a frame of 0.02 s. It does nothing
    // until ResetUseMapCam has made the point, and it sets no bounds of its own.
    void MoveCam(Vec3 moveDir);

    // UI requests that only the model's facade makes.
    void UpdateGoalCount(int count, int max);
    void ShowMimicGem(Vec3 pos, int gem);
    void ResetSteal();
    void ShowStealUp(int goldUp, int keyUp);
    // This form also hands the UI a place in the world, while the one above gives it the amounts
    // alone.
    void ShowStealUp(Vec3 pos, int goldUp, int keyUp);
    void ClearIngameBag();
    void AddToBag(Vec3 pos, const RewardFigure* reward);
    void ShowLeaderSpUpWhenWaveBaseDie(bool onOff);
    // False with no UI bound, and then neither handler is ever called. A caller that waits for an
    // answer must check the result.
    bool ShowRevivalPopup(int playTime, bool withAd, bool withGem, std::function<void()> revivalYesHandler,
                          std::function<void()> revivalNoHandler);
    void ShowResult(bool win, const std::vector<int>& boxGolds, const std::vector<int>& boxOpenTimes, int revivedCount,
                    bool canRevive, bool isGoldLimited, int pointChange);
    void HideResult();
    // Null with no UI bound. ResetUseMapCam tests for that and still sets up the camera, leaving
    // out just the touch pad.
    IDefenseInputMngr* GetDefenseInputMngr();

    // IViewToUi
    void SetMusic(bool onOff) override;
    void SetSound(bool onOff) override;
    void StopMusic() override;
    void ResumeMusic() override;
    void StopListener() override;

    // IViewHandler
    Node* GetIngameRootTr() override;
    UnitMeshCombiner* GetUnitMeshCombiner() override;
    bool IsDefenseMode() override;
    bool IsInMyWorld(int worldMask) override;
    void GetBlockIdRange(int worldMask, Vec3 pos, float radius, int& blockIdMin_x, int& blockIdMax_x, int& blockIdMin_z,
                         int& blockIdMax_z) override;
    float GetPosY(int worldMask, Vec3 pos) override;
    std::optional<ArmyFight> FindMyArmyFight() override;
    void FindWatched(Watched& watched) override;
    TeamResource* GetTeamResource(int teamId) override;
    void SetTeamResource(int teamId, TeamResource* teamRes) override;
    void SetBossRoomFx(int teamId, Node* bossRoomFx) override;
    void ActivateBossRoomFx(int teamId, bool onOff) override;
    void SetTrapInBlock(Vec3 pos, bool onOff) override;
    bool TryGetGroundUpDown(int worldMask, Vec3 pos, float radius, float& upDown) override;
    bool HasMovingGround() override;
    MineTileView* MakeMineTileView(int worldMask, int tilesMin_x, int tilesMax_x, int tilesMin_z,
                                   int tilesMax_z) override;

    // Gives the UI the stage scene's name, or "Stage" when there is none.
    void StartStage() override;
    void ShowLeaderHp(float hp, float hpRatio) override;
    void ShowBossHp(float hp, float hpRatio) override;
    // The three elemental requests end in one UI call, ElementalUpdate, and differ in the gauge
    // index that they pass.
    void ShowFireElemental(float ratio) override;
    void ShowWaterElemental(float ratio) override;
    void ShowLightningElemental(float ratio) override;

    Node* GetMainCamTr(int worldMask) override;
    Node* GetMinimapCamTr(int worldMask) override;
    void CameraBlackOut(int worldMask) override;
    void ClearCameraBlackOut(int worldMask) override;
    void CameraShake(int worldMask, float duration, float power, int curveIndex) override;
    void CameraZoom(int worldMask, float duration, float power, int curveIndex) override;
    void CameraNoMoreZoom(int worldMask) override;
    void CameraDamping(int worldMask, bool onOff) override;
    // In a defence battle ResetUseMapCam passes the pan point here, not a unit. AddToBag reads the
    // camera manager's default target back when it looks for the leader.
    void SetCameraDefaultTarget(Node* target) override;
    bool SetCameraTempTarget(Node* target, float duration, bool damping) override;
    void SetCameraBoss(Node* boss) override;

    void StartMapBlockOffFx(Vec3 startPos, float totalDuration) override;
    void StartMapBlockOffFx(int blockId_x, int blockId_z) override;

    Setting::DefenseCursor* MakeCursor(Setting::DefenseCursor* cursorPrefab) override;
    void ShowCursor(Setting::DefenseCursor* cursor, Vec3 pos, bool canSummon) override;
    void HideCursor() override;

    FxCtrl* MakeFxCtrl(UnitParts* unitParts) override;
    void StartFx(int makerIngameId, const std::vector<Setting::FxParam>& fxParams, Vec3 pos, Vec3 hitDir) override;
    FxDupHandler* GetFxDupHandler() override;
    // The two PlayMusic forms differ in their source, an audio source prefab or a clip asset, and
    // both end at the sound manager.
    void PlayMusic(AudioSource* prefab, bool isDefault) override;
    void PlayMusic(const Asset<AudioClip>& clip, bool isDefault) override;
    IngameSoundCtrl* MakeIngameSoundCtrl(UnitParts* unitParts) override;
    void StartSound(int makerIngameId, const Setting::SoundParam* soundParam, Vec3 pos) override;
    void StartSound(int makerIngameId, const Setting::SoundParam* soundParam, Node* anchor) override;
    void StopSound(int makerIngameId, const Setting::SoundParam* soundParam) override;
    SoundDupHandler* GetSoundDupHandler() override;

    // IHudRequests
    void ShowTarget(const void* targetView, Node* anchor) override;
    // Pass the same pointer that ShowTarget was given. It is a void pointer, so it carries no type
    // and serves to tell one target from another.
    void HideTarget(const void* targetView) override;
    void ShowDamageText(Anchor3dTo2d* anchor, float hpChange, bool isPlayerUnit, float randomPower, bool isCri,
                        bool isDot, bool isKilled) override;
    void ShowSpText(Anchor3dTo2d* anchor, int value) override;
    void ShowImmuneText(Anchor3dTo2d* anchor, float randomPower) override;
    // The Make requests for HUD items return null when no UI is bound, so test the result before
    // use.
    IHeadHpBar* MakeHeadHpBar(Node* headHpBarPrefab, bool isPlayerUnit, Anchor3dTo2d* anchor,
                              HudItemContainer<IHeadHpBar>* container) override;
    ITimerBar* MakeSummonTimer(Node* timerBarPrefab, Anchor3dTo2d* anchor,
                               HudItemContainer<ITimerBar>* container) override;
    ITimerBar* MakeBuildTimer(Node* timerBarPrefab, Anchor3dTo2d* anchor,
                              HudItemContainer<ITimerBar>* container) override;
    // Both outputs are always written, and are 0 with no UI.
    void GetFollowingRandomCount(int& min, int& max) override;
    IFollow* MakeFollow(Anchor3dTo2d* anchor, HudItemContainer<IFollow>* container) override;
    IAttack* MakeAttack(Anchor3dTo2d* anchor, HudItemContainer<IAttack>* container) override;
    ICombat* MakeCombat(Anchor3dTo2d* anchor, HudItemContainer<ICombat>* container) override;
    IIcon2dIn3d* MakeExplorerBox(Anchor3dTo2d* anchor, HudItemContainer<IIcon2dIn3d>* container) override;

    void ShowLeaderUI(bool onOff) override;
    void ShowLeaderSp(int value, float ratio, bool fullFxOn) override;
    void ShowLeaderCC(Anchor3dTo2d* anchor, float duration) override;
    void ShowLeaderTeamBuff(Setting::ImpactType buffType) override;
    void ShowLeaderBuff(Setting::ImpactType buffType, bool isBuff, float duration, const void* buffKey) override;
    void HideLeaderBuff(const void* buffKey) override;
    void ShowSkillGlobalCool(bool onCool, float ratio, float restTime) override;
    void ShowSkillCool(int index, bool onCool, float ratio, float restTime) override;
    void SetSkillCoolForRespawn(int index, bool onOff) override;
    void SetSkill(int index, int cost, const std::string& icon, const std::string& iconOff,
                  const Asset<Atlas>& atlas) override;
    void SetLockedSkill(int index) override;
    void SkillUpdate(int index, int count) override;
    void ShowCannotWyvelSkillFx(bool onOff) override;
    void ShowBonusBuff(const std::string& getImage, const std::string& buffIcon) override;

    void HideBossUI() override;
    void ShowBossUI(const std::vector<std::string>& hpBarSprites, float hpBarShakeRatio, const std::string& bossName,
                    int bossLevel) override;
    void ShowBossBuff(Setting::ImpactType buffType, bool isBuff, float duration, const void* buffKey) override;
    void HideBossBuff(const void* buffKey) override;
    void ShowBossSkillGauge(float ratio) override;
    void ShowBossSkill(const std::string& skillName) override;

    IClock* GetPlayTimeClock() override;
    IClockWave* GetWaveClock() override;
    void ShowEventTarget(Node* anchor, float duration) override;
    bool IsEventUiOn(int index) override;
    void ShowEventUi(int index) override;
    void HideEventUi(int index) override;
    void ShowMessage(int localId, const std::string& defaultText, float duration) override;
    void ShowMessage_CannotWyvelSkill() override;
    void ShowMessage_CannotSummonCard() override;
    void ShowMessage_BossPowerUp() override;
    void ShowMessage_LeaderAura(int survivalCardCount) override;
    void ShowMessage_BldgCountMax() override;
    void ShowMessage_SpellCool() override;
    void ShowMessage_HeroOnRevival() override;
    void ShowMessage_HeroChangeCool() override;
    void ShowMessage_SameHeroType() override;
    void AddKillLog(bool isMonster) override;
    void ShowBattleUnitCounts(int myTeamCount, int monsterCount) override;
    void SetSprinter(int index, bool isMe) override;
    void SetSprinterProgress(int index, bool isMe, int rank, bool goalIn, bool onBoss, float progress, float playTime,
                             bool alive) override;
    void ShowWave(const std::string& waveSprite) override;
    void ShowTimeOver() override;
    void ShowLeaderFell() override;
    void ShowPullSwitchIcon(bool goldBox) override;
    void ShowBossRage(float seconds) override;
    // As with the revival popup, false with no UI means that neither handler will run.
    bool ShowDestroyBldgPopup(std::function<void()> onClickYes, std::function<void()> onClickNo) override;
    void PlayAttackPressedFx() override;
    void ShowPullSwitchButton(bool onOff, const void* key) override;

private:
    // The UI bound at the last reset, for as long as it exists.
    IBattleUi* ui() const { return _uiMngr == IBattleUi::instance() ? _uiMngr : nullptr; }

    Handle<Setting::MapSetting> _mapSetting;
    Handle<Node> _ingameRootTr;
    // A plain pointer that the view does not own. It stays valid because the model clears it
    // through SetModelToView before it goes.
    IModelToView* _modelToView = nullptr;
    // Never use this directly; go through ui(). The UI can be destroyed while this still holds its
    // address, so ui() only compares it with the live instance and gives null on a mismatch. If UI
    // A is replaced by UI B, requests stop until ResetHandler binds B.
    IBattleUi* _uiMngr = nullptr;
    Handle<CamMngr> _camMngr;
    // Held by value, so it exists as long as the view does and is used without a test, unlike the
    // sound manager below.
    FxMngr _fxMngr;
    // May be empty, so test it before each use, as the sound methods do.
    Handle<IngameSoundMngr> _soundMngr;
    // Made by the first ResetUseMapCam that has a map setting, and kept by later calls, which
    // ignore their new unit range. The touch pad gets a plain pointer to it, while ownership stays
    // here.
    std::shared_ptr<UseMap::UseMapCam> _useMapCam;
    // The point that the camera follows in defence battles, made on the first ResetUseMapCam and
    // moved by MoveCam. It starts off the castle: on a 16:9 screen 4.5 metres ahead and up to 2.7
    // (4.5 * 0.6) to the side that the waves come from. On 4:3 the factor 1.33 is clamped to 1.15,
    // which gives 5.175 ahead.
    Handle<Node> _camLookAt;
    // Members are destroyed in reverse order, so this manager and the two below go before the
    // effect manager and the camera members above. Keep that in mind when moving a field.
    MineTileViewMngr _mineTileViewMngr;
    MapBlockOffFxMngr _mapBlockOffFxMngr;
    DefenseCursorMngr _cursorMngr;
    // Plain pointers: clearing the list frees no TeamResource.
    std::vector<TeamResource*> _teamResList;
    Handle<UnitMeshCombiner> _unitMeshCombiner;
};

}  // namespace Ostrevan::Ingame::View
