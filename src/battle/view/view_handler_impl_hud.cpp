// The view's requests to the battle UI. Without one they do nothing.
#include "battle/setup/scenes/scene_mngr.h"
#include "battle/view/camera/cam_mngr.h"
#include "battle/view/view_handler_impl.h"

namespace Ostrevan::Ingame::View {

namespace {

// These indexes choose the gauge in ElementalUpdate. They must stay distinct and agree with the
// UI's own order, or one element's ratio would show on another's gauge.
constexpr int kFireGauge = 0;
constexpr int kWaterGauge = 1;
constexpr int kLightningGauge = 2;

}  // namespace

// Leaves at once without a UI, before the scene manager is looked up.
void ViewHandlerImpl::StartStage() {
    if (!ui()) return;
    const SceneMngr* scenes = SceneMngr::instance();
    // The null test comes first, so stageScene is never called on a missing manager. A missing
    // manager and an empty name both end in "Stage", so the UI gets a name that is not empty.
    ui()->StartStage(scenes && !scenes->stageScene().empty() ? scenes->stageScene() : "Stage");
}

// Asks ui() once for the test and again for the call, as the other requests do. Its result is not
// stored, so a UI that has gone since the last request is noticed at the next one. Hit points
// become a whole number for display, while the ratio stays a fraction.
void ViewHandlerImpl::ShowLeaderHp(float hp, float hpRatio) {
    if (ui()) ui()->ShowLeaderHp(ToInt(hp), hpRatio);
}

// The ratio is the caller's and is not worked out from hp: 250.0 with 0.25 arrives as 250 and
// 0.25. A caller that changes one must change the other.
void ViewHandlerImpl::ShowBossHp(float hp, float hpRatio) {
    if (ui()) ui()->ShowBossHp(ToInt(hp), hpRatio);
}

void ViewHandlerImpl::ShowFireElemental(float ratio) {
    if (ui()) ui()->ElementalUpdate(kFireGauge, ratio);
}

void ViewHandlerImpl::ShowWaterElemental(float ratio) {
    if (ui()) ui()->ElementalUpdate(kWaterGauge, ratio);
}

void ViewHandlerImpl::ShowLightningElemental(float ratio) {
    if (ui()) ui()->ElementalUpdate(kLightningGauge, ratio);
}

// Neither number is checked here, so a count above max reaches the UI as it is.
void ViewHandlerImpl::UpdateGoalCount(int count, int max) {
    if (ui()) ui()->UpdateGoal(count, max);
}

// Both outputs are cleared before the UI is tested, so they are defined in either case. A caller
// whose variables held 3 and 7 reads 0 and 0 when no UI is bound, not its old values.
void ViewHandlerImpl::GetFollowingRandomCount(int& min, int& max) {
    min = max = 0;
    if (ui()) ui()->GetFollowingRandomCount(min, max);
}

void ViewHandlerImpl::ShowTarget(const void* targetView, Node* anchor) {
    if (ui()) ui()->ShowTarget(targetView, anchor);
}

void ViewHandlerImpl::HideTarget(const void* targetView) {
    if (ui()) ui()->HideTarget(targetView);
}

// The change in hit points goes on as a float with its sign, not made whole as in ShowLeaderHp.
// The random power comes from the caller too; nothing is drawn here.
void ViewHandlerImpl::ShowDamageText(Anchor3dTo2d* anchor, float hpChange, bool isPlayerUnit, float randomPower,
                                     bool isCri, bool isDot, bool isKilled) {
    if (ui()) ui()->ShowDamageText(anchor, hpChange, isPlayerUnit, randomPower, isCri, isDot, isKilled);
}

void ViewHandlerImpl::ShowSpText(Anchor3dTo2d* anchor, int value) {
    if (ui()) ui()->ShowSpText(anchor, value);
}

void ViewHandlerImpl::ShowImmuneText(Anchor3dTo2d* anchor, float randomPower) {
    if (ui()) ui()->ShowImmuneText(anchor, randomPower);
}

// Null means that no bar was made, and the container was not touched either. The timers and icons
// below follow the same rule, so callers must be able to do without the item.
IHeadHpBar* ViewHandlerImpl::MakeHeadHpBar(Node* headHpBarPrefab, bool isPlayerUnit, Anchor3dTo2d* anchor,
                                           HudItemContainer<IHeadHpBar>* container) {
    return ui() ? ui()->MakeHeadHpBar(headHpBarPrefab, isPlayerUnit, anchor, container) : nullptr;
}

ITimerBar* ViewHandlerImpl::MakeSummonTimer(Node* timerBarPrefab, Anchor3dTo2d* anchor,
                                            HudItemContainer<ITimerBar>* container) {
    return ui() ? ui()->MakeSummonTimer(timerBarPrefab, anchor, container) : nullptr;
}

ITimerBar* ViewHandlerImpl::MakeBuildTimer(Node* timerBarPrefab, Anchor3dTo2d* anchor,
                                           HudItemContainer<ITimerBar>* container) {
    return ui() ? ui()->MakeBuildTimer(timerBarPrefab, anchor, container) : nullptr;
}

IFollow* ViewHandlerImpl::MakeFollow(Anchor3dTo2d* anchor, HudItemContainer<IFollow>* container) {
    return ui() ? ui()->MakeFollow(anchor, container) : nullptr;
}

IAttack* ViewHandlerImpl::MakeAttack(Anchor3dTo2d* anchor, HudItemContainer<IAttack>* container) {
    return ui() ? ui()->MakeAttack(anchor, container) : nullptr;
}

ICombat* ViewHandlerImpl::MakeCombat(Anchor3dTo2d* anchor, HudItemContainer<ICombat>* container) {
    return ui() ? ui()->MakeCombat(anchor, container) : nullptr;
}

IIcon2dIn3d* ViewHandlerImpl::MakeExplorerBox(Anchor3dTo2d* anchor, HudItemContainer<IIcon2dIn3d>* container) {
    return ui() ? ui()->MakeExplorerBox(anchor, container) : nullptr;
}

void ViewHandlerImpl::ShowLeaderUI(bool onOff) {
    if (ui()) ui()->ShowLeaderUI(onOff);
}

void ViewHandlerImpl::ShowLeaderSp(int value, float ratio, bool fullFxOn) {
    if (ui()) ui()->ShowLeaderSp(value, ratio, fullFxOn);
}

void ViewHandlerImpl::ShowLeaderCC(Anchor3dTo2d* anchor, float duration) {
    if (ui()) ui()->ShowLeaderCC(anchor, duration);
}

void ViewHandlerImpl::ShowLeaderTeamBuff(Setting::ImpactType buffType) {
    if (ui()) ui()->ShowLeaderTeamBuff(buffType);
}

// The key names this one buff: HideLeaderBuff takes the key alone, without type or duration, so
// the caller must keep it to take the icon away.
void ViewHandlerImpl::ShowLeaderBuff(Setting::ImpactType buffType, bool isBuff, float duration, const void* buffKey) {
    if (ui()) ui()->ShowLeaderBuff(buffType, isBuff, duration, buffKey);
}

void ViewHandlerImpl::HideLeaderBuff(const void* buffKey) {
    if (ui()) ui()->HideLeaderBuff(buffKey);
}

void ViewHandlerImpl::ShowSkillGlobalCool(bool onCool, float ratio, float restTime) {
    if (ui()) ui()->ShowSkillGlobalCool(onCool, ratio, restTime);
}

// The index goes on without a range check, here and in the other skill requests, so the caller
// must keep to slots that the UI has.
void ViewHandlerImpl::ShowSkillCool(int index, bool onCool, float ratio, float restTime) {
    if (ui()) ui()->ShowSkillCool(index, onCool, ratio, restTime);
}

void ViewHandlerImpl::SetSkillCoolForRespawn(int index, bool onOff) {
    if (ui()) ui()->SetSkillCoolForRespawn(index, onOff);
}

void ViewHandlerImpl::SetSkill(int index, int cost, const std::string& icon, const std::string& iconOff,
                               const Asset<Atlas>& atlas) {
    if (ui()) ui()->SetSkill(index, cost, icon, iconOff, atlas);
}

void ViewHandlerImpl::SetLockedSkill(int index) {
    if (ui()) ui()->SetLockedSkill(index);
}

void ViewHandlerImpl::SkillUpdate(int index, int count) {
    if (ui()) ui()->SkillUpdate(index, count);
}

void ViewHandlerImpl::ShowCannotWyvelSkillFx(bool onOff) {
    if (ui()) ui()->ShowCannotWyvelSkillFx(onOff);
}

void ViewHandlerImpl::ShowBonusBuff(const std::string& getImage, const std::string& buffIcon) {
    if (ui()) ui()->ShowBonusBuff(getImage, buffIcon);
}

void ViewHandlerImpl::HideBossUI() {
    if (ui()) ui()->HideBossUI();
}

void ViewHandlerImpl::ShowBossUI(const std::vector<std::string>& hpBarSprites, float hpBarShakeRatio,
                                 const std::string& bossName, int bossLevel) {
    if (ui()) ui()->ShowBossUI(hpBarSprites, hpBarShakeRatio, bossName, bossLevel);
}

// Boss buffs have their own pair of calls, so a key shown here is taken away by HideBossBuff, not
// by HideLeaderBuff.
void ViewHandlerImpl::ShowBossBuff(Setting::ImpactType buffType, bool isBuff, float duration, const void* buffKey) {
    if (ui()) ui()->ShowBossBuff(buffType, isBuff, duration, buffKey);
}

void ViewHandlerImpl::HideBossBuff(const void* buffKey) {
    if (ui()) ui()->HideBossBuff(buffKey);
}

void ViewHandlerImpl::ShowBossSkillGauge(float ratio) {
    if (ui()) ui()->ShowBossSkillGauge(ratio);
}

void ViewHandlerImpl::ShowBossSkill(const std::string& skillName) {
    if (ui()) ui()->ShowBossSkill(skillName);
}

// The clock belongs to the UI and may be null. Fetch it anew after ResetHandler, as another UI may
// be bound by then.
IClock* ViewHandlerImpl::GetPlayTimeClock() {
    return ui() ? ui()->GetPlayTimeClock() : nullptr;
}

IClockWave* ViewHandlerImpl::GetWaveClock() {
    return ui() ? ui()->GetWaveClock() : nullptr;
}

void ViewHandlerImpl::ShowEventTarget(Node* anchor, float duration) {
    if (ui()) ui()->ShowEventTarget(anchor, duration);
}

// With no UI the answer is false, the same as for an event UI that is off. A caller that waits for
// one to close therefore goes on, but one that waits for it to open would wait for good.
bool ViewHandlerImpl::IsEventUiOn(int index) {
    return ui() && ui()->IsEventUiOn(index);
}

void ViewHandlerImpl::ShowEventUi(int index) {
    if (ui()) ui()->ShowEventUi(index);
}

void ViewHandlerImpl::HideEventUi(int index) {
    if (ui()) ui()->HideEventUi(index);
}

// The id and the default text go on together; the choice between them is not made here.
void ViewHandlerImpl::ShowMessage(int localId, const std::string& defaultText, float duration) {
    if (ui()) ui()->ShowMessage(localId, defaultText, duration);
}

// The named messages carry no text, so their wording is the UI's concern. Of these, only the
// leader aura message takes a value, the count of surviving cards.
void ViewHandlerImpl::ShowMessage_CannotWyvelSkill() {
    if (ui()) ui()->ShowMessage_CannotWyvelSkill();
}

void ViewHandlerImpl::ShowMessage_CannotSummonCard() {
    if (ui()) ui()->ShowMessage_CannotSummonCard();
}

void ViewHandlerImpl::ShowMessage_BossPowerUp() {
    if (ui()) ui()->ShowMessage_BossPowerUp();
}

void ViewHandlerImpl::ShowMessage_LeaderAura(int survivalCardCount) {
    if (ui()) ui()->ShowMessage_LeaderAura(survivalCardCount);
}

void ViewHandlerImpl::ShowMessage_BldgCountMax() {
    if (ui()) ui()->ShowMessage_BldgCountMax();
}

void ViewHandlerImpl::ShowMessage_SpellCool() {
    if (ui()) ui()->ShowMessage_SpellCool();
}

void ViewHandlerImpl::ShowMessage_HeroOnRevival() {
    if (ui()) ui()->ShowMessage_HeroOnRevival();
}

void ViewHandlerImpl::ShowMessage_HeroChangeCool() {
    if (ui()) ui()->ShowMessage_HeroChangeCool();
}

void ViewHandlerImpl::ShowMessage_SameHeroType() {
    if (ui()) ui()->ShowMessage_SameHeroType();
}

void ViewHandlerImpl::AddKillLog(bool isMonster) {
    if (ui()) ui()->AddKillLog(isMonster);
}

void ViewHandlerImpl::ShowBattleUnitCounts(int myTeamCount, int monsterCount) {
    if (ui()) ui()->ShowBattleUnitCounts(myTeamCount, monsterCount);
}

void ViewHandlerImpl::SetSprinter(int index, bool isMe) {
    if (ui()) ui()->SetSprinter(index, isMe);
}

// Index and rank are separate: the index says which sprinter is meant, and the rank is passed as
// the caller found it, with no sorting here.
void ViewHandlerImpl::SetSprinterProgress(int index, bool isMe, int rank, bool goalIn, bool onBoss, float progress,
                                          float playTime, bool alive) {
    if (ui()) ui()->SetSprinterProgress(index, isMe, rank, goalIn, onBoss, progress, playTime, alive);
}

void ViewHandlerImpl::ShowWave(const std::string& waveSprite) {
    if (ui()) ui()->ShowWave(waveSprite);
}

void ViewHandlerImpl::ShowTimeOver() {
    if (ui()) ui()->ShowTimeOver();
}

void ViewHandlerImpl::ShowPullSwitchIcon(bool goldBox) {
    if (ui()) ui()->ShowPullSwitchIcon(goldBox);
}

void ViewHandlerImpl::ShowLeaderFell() {
    if (ui()) ui()->ShowLeaderFell();
}

void ViewHandlerImpl::ShowBossRage(float seconds) {
    if (ui()) ui()->ShowBossRage(seconds);
}

// The test of ui() comes first, so without a UI the handlers are not moved but dropped on return,
// and neither runs. With one, they are moved, as they were taken by value and are not needed here
// again.
bool ViewHandlerImpl::ShowDestroyBldgPopup(std::function<void()> onClickYes, std::function<void()> onClickNo) {
    return ui() && ui()->ShowDestroyBldgPopup(std::move(onClickYes), std::move(onClickNo));
}

void ViewHandlerImpl::PlayAttackPressedFx() {
    if (ui()) ui()->PlayAttackPressedFx();
}

// The key goes to the UI for both on and off, so a caller should switch off with the key that it
// switched on with.
void ViewHandlerImpl::ShowPullSwitchButton(bool onOff, const void* key) {
    if (ui()) ui()->ShowPullSwitchButton(onOff, key);
}

void ViewHandlerImpl::ShowMimicGem(Vec3 pos, int gem) {
    if (ui()) ui()->ShowMimicGem(pos, gem);
}

void ViewHandlerImpl::ResetSteal() {
    if (ui()) ui()->ResetSteal();
}

void ViewHandlerImpl::ShowStealUp(int goldUp, int keyUp) {
    if (ui()) ui()->ShowStealUp(goldUp, keyUp);
}

// The position is passed as a point in the world, with no conversion to the screen on this side.
void ViewHandlerImpl::ShowStealUp(Vec3 pos, int goldUp, int keyUp) {
    if (ui()) ui()->ShowStealUp(pos, goldUp, keyUp);
}

void ViewHandlerImpl::ClearIngameBag() {
    if (ui()) ui()->ClearIngameBag();
}

// The icons fly clear of the leader who took them, as of a chest that he has struck open beside him.
void ViewHandlerImpl::AddToBag(Vec3 pos, const RewardFigure* reward) {
    // The camera's default target stands for the leader. There may be no camera manager or no
    // target, and the reward is still added then, just without a place to keep clear of.
    const Node* leader = _camMngr ? _camMngr->DefaultTarget() : nullptr;
    // A leader node that is not active still has a position, but nobody is seen there, so it is
    // left out. With an active leader at (3, 0, 2) the UI gets that point; with an inactive one it
    // gets an empty optional.
    if (ui())
        ui()->AddToBag(pos, reward,
                       leader && leader->IsActiveInTree() ? std::optional(leader->Position()) : std::nullopt);
}

void ViewHandlerImpl::ShowLeaderSpUpWhenWaveBaseDie(bool onOff) {
    if (ui()) ui()->ShowLeaderSpUpWhenWaveBaseDie(onOff);
}

// False may come from the UI itself or from there being none. In the second case no handler is
// kept, so the caller must carry on by itself instead of waiting for yes or no.
bool ViewHandlerImpl::ShowRevivalPopup(int playTime, bool withAd, bool withGem, std::function<void()> revivalYesHandler,
                                       std::function<void()> revivalNoHandler) {
    return ui() &&
           ui()->ShowRevivalPopup(playTime, withAd, withGem, std::move(revivalYesHandler), std::move(revivalNoHandler));
}

// The two lists are passed by reference and their lengths are not compared here, so the caller
// must make them fit each other.
void ViewHandlerImpl::ShowResult(bool win, const std::vector<int>& boxGolds, const std::vector<int>& boxOpenTimes,
                                 int revivedCount, bool canRevive, bool isGoldLimited, int pointChange) {
    if (ui()) ui()->ShowResult(win, boxGolds, boxOpenTimes, revivedCount, canRevive, isGoldLimited, pointChange);
}

void ViewHandlerImpl::HideResult() {
    if (ui()) ui()->HideResult();
}

// The pointer is the UI's own and may be null, so ask for it when needed, as ResetUseMapCam does,
// and do not store it past a change of UI.
IDefenseInputMngr* ViewHandlerImpl::GetDefenseInputMngr() {
    return ui() ? ui()->GetDefenseInputMngr() : nullptr;
}

}  // namespace Ostrevan::Ingame::View
