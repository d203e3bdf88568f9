/*
 * Stands in for the battle UI so that view code can run with no HUD. Constructing an object makes
 * it the registered instance, and the calls that view code then makes end in empty bodies or in
 * answers that mean nothing is there: null pointers, empty optionals, false and cleared lists. A
 * test derives from it and overrides just the calls it wants to record, as the camera test does
 * with InputOnOff.
 */
#pragma once

#include "battle/view/common/battle_ui.h"

namespace Ostrevan::Ingame::View {

// A battle UI that shows nothing, registered while it lives. A test overrides what it wants to watch.
class NullBattleUi : public IBattleUi {
public:
    // Registration happens while a derived object is still being built. Until its own constructor
    // part begins, a virtual call made through the instance reaches the empty versions here, not
    // the test's overrides.
    NullBattleUi() { SetInstance(this); }

    void SetModel(IModelToUi*) override {}
    void SetView(IViewToUi*) override {}
    void Reset() override {}
    void UpdateIngameView() override {}
    // For a pointer return type `{}` is a null pointer, here and in the getters and Make functions
    // below.
    Camera* GetHudCamera() override { return {}; }
    void InputOnOff(bool, bool) override {}
    void ShowCamDist(float) override {}
    // An empty optional says that there is no corner, which a caller can tell from a corner of
    // size zero.
    std::optional<Vec2> HudCornerSize() override { return {}; }
    // The list belongs to the caller and may still hold rectangles from an earlier call. Clearing
    // it is what reports that there are none; an empty body would leave the old ones standing.
    void HudControlRects(std::vector<Rect>& rects) override { rects.clear(); }
    void HudDeckRects(std::vector<Rect>& rects) override { rects.clear(); }
    std::optional<float> HudCaptionTop() override { return {}; }
    bool Steers() override { return false; }
    void StartStage(const std::string&) override {}
    void ShowLeaderHp(int, float) override {}
    void ShowBossHp(int, float) override {}
    void ElementalUpdate(int, float) override {}
    void UpdateGoal(int, int) override {}
    void ShowMimicGem(Vec3, int) override {}
    void ResetSteal() override {}
    void ShowStealUp(int, int) override {}
    // Overriding one of the two ShowStealUp overloads in a derived class hides the other from
    // calls made through that class. Calls through the interface still find both.
    void ShowStealUp(Vec3, int, int) override {}
    void ClearIngameBag() override {}
    void AddToBag(Vec3, const RewardFigure*, std::optional<Vec3>) override {}
    void ShowLeaderSpUpWhenWaveBaseDie(bool) override {}
    // The answer is false and neither callback is run or kept. A test of what follows a choice in
    // the popup has to override this and call one of them itself.
    bool ShowRevivalPopup(int, bool, bool, std::function<void()>, std::function<void()>) override { return {}; }
    void ShowResult(bool, const std::vector<int>&, const std::vector<int>&, int, bool, bool, int) override {}
    void HideResult() override {}
    bool IsOnIngameSetting() override { return false; }
    void ShowSeasonEnd() override {}
    void Quit() override {}
    IDefenseInputMngr* GetDefenseInputMngr() override { return {}; }
    void ShowTarget(const void*, Node*) override {}
    void HideTarget(const void*) override {}
    void ShowDamageText(Anchor3dTo2d*, float, bool, float, bool, bool, bool) override {}
    void ShowSpText(Anchor3dTo2d*, int) override {}
    void ShowImmuneText(Anchor3dTo2d*, float) override {}
    // No bar is made and nothing is put in the container that is passed. The same holds for the
    // timers, icons and other items made below.
    IHeadHpBar* MakeHeadHpBar(Node*, bool, Anchor3dTo2d*, HudItemContainer<IHeadHpBar>*) override { return {}; }
    ITimerBar* MakeSummonTimer(Node*, Anchor3dTo2d*, HudItemContainer<ITimerBar>*) override { return {}; }
    ITimerBar* MakeBuildTimer(Node*, Anchor3dTo2d*, HudItemContainer<ITimerBar>*) override { return {}; }
    // Both numbers are left as the caller set them, so it reads back its own starting values,
    // unlike with the rectangle lists above.
    void GetFollowingRandomCount(int&, int&) override {}
    IFollow* MakeFollow(Anchor3dTo2d*, HudItemContainer<IFollow>*) override { return {}; }
    IAttack* MakeAttack(Anchor3dTo2d*, HudItemContainer<IAttack>*) override { return {}; }
    ICombat* MakeCombat(Anchor3dTo2d*, HudItemContainer<ICombat>*) override { return {}; }
    IIcon2dIn3d* MakeExplorerBox(Anchor3dTo2d*, HudItemContainer<IIcon2dIn3d>*) override { return {}; }
    void ShowLeaderUI(bool) override {}
    void ShowLeaderSp(int, float, bool) override {}
    void ShowLeaderCC(Anchor3dTo2d*, float) override {}
    void ShowLeaderTeamBuff(Setting::ImpactType) override {}
    void ShowLeaderBuff(Setting::ImpactType, bool, float, const void*) override {}
    void HideLeaderBuff(const void*) override {}
    void ShowSkillGlobalCool(bool, float, float) override {}
    void ShowSkillCool(int, bool, float, float) override {}
    void SetSkillCoolForRespawn(int, bool) override {}
    void SetSkill(int, int, const std::string&, const std::string&, const Asset<Atlas>&) override {}
    void SetLockedSkill(int) override {}
    void SkillUpdate(int, int) override {}
    void ShowCannotWyvelSkillFx(bool) override {}
    void ShowBonusBuff(const std::string&, const std::string&) override {}
    void HideBossUI() override {}
    void ShowBossUI(const std::vector<std::string>&, float, const std::string&, int) override {}
    void ShowBossBuff(Setting::ImpactType, bool, float, const void*) override {}
    void HideBossBuff(const void*) override {}
    void ShowBossSkillGauge(float) override {}
    void ShowBossSkill(const std::string&) override {}
    IClock* GetPlayTimeClock() override { return {}; }
    IClockWave* GetWaveClock() override { return {}; }
    void ShowEventTarget(Node*, float) override {}
    bool IsEventUiOn(int) override { return {}; }
    void ShowEventUi(int) override {}
    void HideEventUi(int) override {}
    void ShowMessage(int, const std::string&, float) override {}
    void ShowMessage_CannotWyvelSkill() override {}
    void ShowMessage_CannotSummonCard() override {}
    void ShowMessage_BossPowerUp() override {}
    void ShowMessage_LeaderAura(int) override {}
    void ShowMessage_BldgCountMax() override {}
    void ShowMessage_SpellCool() override {}
    void ShowMessage_HeroOnRevival() override {}
    void ShowMessage_HeroChangeCool() override {}
    void ShowMessage_SameHeroType() override {}
    void AddKillLog(bool) override {}
    void ShowBattleUnitCounts(int, int) override {}
    void SetSprinter(int, bool) override {}
    void SetSprinterProgress(int, bool, int, bool, bool, float, float, bool) override {}
    void ShowWave(const std::string&) override {}
    void ShowTimeOver() override {}
    void ShowLeaderFell() override {}
    void ShowPullSwitchIcon(bool) override {}
    void ShowBossRage(float) override {}
    // As with the revival popup, false is returned and both callbacks are dropped without being
    // called.
    bool ShowDestroyBldgPopup(std::function<void()>, std::function<void()>) override { return {}; }
    void PlayAttackPressedFx() override {}
    void ShowPullSwitchButton(bool, const void*) override {}
};

}  // namespace Ostrevan::Ingame::View
