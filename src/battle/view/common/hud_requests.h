#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/setup/records/impact_type.h"
#include "battle/view/common/hud_items.h"
#include "battle/view/common/view_fwd.h"
#include "engine/base/asset.h"

namespace Ostrevan::Ingame::View {

// The HUD requests that pass from the model through the view to the battle UI unchanged. Without a UI they do nothing
// and answer none, 0 or false.
class IHudRequests {
public:
    // Texts and items that stand over units.
    // The leader's target marker, remembered by a key so that only the same key hides it.
    virtual void ShowTarget(const void* targetView, Node* anchor) = 0;
    virtual void HideTarget(const void* targetView) = 0;
    virtual void ShowDamageText(Anchor3dTo2d* anchor, float hpChange, bool isPlayerUnit, float randomPower, bool isCri,
                                bool isDot, bool isKilled) = 0;
    virtual void ShowSpText(Anchor3dTo2d* anchor, int value) = 0;
    virtual void ShowImmuneText(Anchor3dTo2d* anchor, float randomPower) = 0;
    virtual IHeadHpBar* MakeHeadHpBar(Node* headHpBarPrefab, bool isPlayerUnit, Anchor3dTo2d* anchor,
                                      HudItemContainer<IHeadHpBar>* container) = 0;
    virtual ITimerBar* MakeSummonTimer(Node* timerBarPrefab, Anchor3dTo2d* anchor,
                                       HudItemContainer<ITimerBar>* container) = 0;
    virtual ITimerBar* MakeBuildTimer(Node* timerBarPrefab, Anchor3dTo2d* anchor,
                                      HudItemContainer<ITimerBar>* container) = 0;
    virtual void GetFollowingRandomCount(int& min, int& max) = 0;
    virtual IFollow* MakeFollow(Anchor3dTo2d* anchor, HudItemContainer<IFollow>* container) = 0;
    virtual IAttack* MakeAttack(Anchor3dTo2d* anchor, HudItemContainer<IAttack>* container) = 0;
    virtual ICombat* MakeCombat(Anchor3dTo2d* anchor, HudItemContainer<ICombat>* container) = 0;
    virtual IIcon2dIn3d* MakeExplorerBox(Anchor3dTo2d* anchor, HudItemContainer<IIcon2dIn3d>* container) = 0;

    // The leader and the skill buttons.
    virtual void ShowLeaderUI(bool onOff) = 0;
    virtual void ShowLeaderSp(int value, float ratio, bool fullFxOn) = 0;
    virtual void ShowLeaderCC(Anchor3dTo2d* anchor, float duration) = 0;
    virtual void ShowLeaderTeamBuff(Setting::ImpactType buffType) = 0;
    virtual void ShowLeaderBuff(Setting::ImpactType buffType, bool isBuff, float duration, const void* buffKey) = 0;
    virtual void HideLeaderBuff(const void* buffKey) = 0;
    virtual void ShowSkillGlobalCool(bool onCool, float ratio, float restTime) = 0;
    virtual void ShowSkillCool(int index, bool onCool, float ratio, float restTime) = 0;
    virtual void SetSkillCoolForRespawn(int index, bool onOff) = 0;
    virtual void SetSkill(int index, int cost, const std::string& icon, const std::string& iconOff,
                          const Asset<Atlas>& atlas) = 0;
    virtual void SetLockedSkill(int index) = 0;
    virtual void SkillUpdate(int index, int count) = 0;
    virtual void ShowCannotWyvelSkillFx(bool onOff) = 0;
    virtual void ShowBonusBuff(const std::string& getImage, const std::string& buffIcon) = 0;

    // The boss.
    virtual void HideBossUI() = 0;
    virtual void ShowBossUI(const std::vector<std::string>& hpBarSprites, float hpBarShakeRatio,
                            const std::string& bossName, int bossLevel) = 0;
    virtual void ShowBossBuff(Setting::ImpactType buffType, bool isBuff, float duration, const void* buffKey) = 0;
    virtual void HideBossBuff(const void* buffKey) = 0;
    virtual void ShowBossSkillGauge(float ratio) = 0;
    virtual void ShowBossSkill(const std::string& skillName) = 0;

    // Stage events, messages and counters.
    virtual IClock* GetPlayTimeClock() = 0;
    virtual IClockWave* GetWaveClock() = 0;
    virtual void ShowEventTarget(Node* anchor, float duration) = 0;
    virtual bool IsEventUiOn(int index) = 0;
    virtual void ShowEventUi(int index) = 0;
    virtual void HideEventUi(int index) = 0;
    virtual void ShowMessage(int localId, const std::string& defaultText, float duration) = 0;
    virtual void ShowMessage_CannotWyvelSkill() = 0;
    virtual void ShowMessage_CannotSummonCard() = 0;
    virtual void ShowMessage_BossPowerUp() = 0;
    virtual void ShowMessage_LeaderAura(int survivalCardCount) = 0;
    virtual void ShowMessage_BldgCountMax() = 0;
    virtual void ShowMessage_SpellCool() = 0;
    virtual void ShowMessage_HeroOnRevival() = 0;
    virtual void ShowMessage_HeroChangeCool() = 0;
    virtual void ShowMessage_SameHeroType() = 0;
    virtual void AddKillLog(bool isMonster) = 0;
    virtual void ShowBattleUnitCounts(int myTeamCount, int monsterCount) = 0;
    virtual void SetSprinter(int index, bool isMe) = 0;
    virtual void SetSprinterProgress(int index, bool isMe, int rank, bool goalIn, bool onBoss, float progress,
                                     float playTime, bool alive) = 0;
    virtual void ShowWave(const std::string& waveSprite) = 0;
    virtual void ShowTimeOver() = 0;
    // The leader went down a hole: nobody rises from a fall.
    virtual void ShowLeaderFell() = 0;
    // The boss fights on in a rage on his last point of health, for the seconds given.
    virtual void ShowBossRage(float seconds) = 0;
    virtual bool ShowDestroyBldgPopup(std::function<void()> onClickYes, std::function<void()> onClickNo) = 0;
    virtual void PlayAttackPressedFx() = 0;
    virtual void ShowPullSwitchButton(bool onOff, const void* key) = 0;
    // The button opens a gold box as it pulls a lever, and shows which of them is in reach.
    virtual void ShowPullSwitchIcon(bool goldBox) = 0;

protected:
    ~IHudRequests() = default;
};

}  // namespace Ostrevan::Ingame::View
