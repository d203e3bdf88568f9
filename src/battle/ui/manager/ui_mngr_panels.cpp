// The panels of the leader and the boss, and the skill buttons.
#include <cmath>

#include "battle/ui/hud/bonus_buff.h"
#include "battle/ui/hud/boss_hp_bar.h"
#include "battle/ui/hud/hud_util.h"
#include "battle/ui/hud/timed_msg_mngr.h"
#include "battle/ui/input/skill_button.h"
#include "battle/ui/manager/hud_pools.h"
#include "battle/ui/manager/ui_mngr.h"
#include "battle/ui/panels/sprinter_set.h"
#include "core/text/db_local.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

namespace Ostrevan::Ingame::UI {

using Setting::ImpactType;

namespace {

constexpr float kBossSkillTime = 1;
constexpr int kBossRageText = 23091;

Task BossSkill(Handle<Label> banner) {
    SetActive(banner, true);
    co_await Seconds(kBossSkillTime);
    SetActive(banner, false);
}

// The rage holds the boss up on his last point of health until it ends, whatever he is dealt, so his bar says that
// this is his last stand and when he falls, in place of the point of health that would read as a boss stuck at 1. His
// fall, or the panel's end, takes the sign away.
Task BossRage(Handle<Label> sign, Handle<Label> amount, float seconds) {
    const std::string format = DbLocal::instance()->GetStr(kBossRageText);
    SetActive(sign, true);
    SetActive(amount, false);
    for (float rest = seconds; rest > 0;) {
        const float shown = std::ceil(rest);
        SetText(sign, FormatText(format, ToInt(shown)));
        // Until the number drops by one.
        const float step = rest - (shown - 1);
        co_await Seconds(step);
        rest -= step;
    }
    // The sign stays until his fall begins, which the model starts on its own step, so that the 1 is not seen again.
}

}  // namespace

void UIMngr::ShowLeaderHp(int value, float ratio) {
    SetText(leaderHp, FormatNumber(std::max(value, 0), "N0"));
    if (leaderHpBar) leaderHpBar->StartChange(GetLeaderHpRatio(ratio), 0, true);
    SetActive(leaderHpWarning, ratio > 0 && ratio <= leaderHpWarningRatio);
    // A fallen leader stands still under a held stick, but no steering sign is his any more.
    const bool down = value <= 0;
    if (down && !_leaderDown && msgMngr) msgMngr->TakeAway(MessageText(blockedWayMsg.localId, blockedWayMsg.text));
    _leaderDown = down;
}

void UIMngr::ShowLeaderSp(int value, float ratio, bool fullFxOn) {
    SetText(leaderSp, FormatNumber(value, "N0"));
    SetValue(leaderSpBar, ratio);
    SetActive(leaderSpFullFx, fullFxOn);
    for (UI::SkillButton* skill : _skills) {
        if (skill) skill->ApplySp(value);
    }
}

void UIMngr::ShowLeaderSpUpWhenWaveBaseDie(bool onOff) {
    if (!leaderSpUpWhenWaveBaseDie || leaderSpUpWhenWaveBaseDie->IsEnabled() == onOff) return;
    leaderSpUpWhenWaveBaseDie->SetEnabled(onOff);
    if (!onOff) leaderSpUpWhenWaveBaseDie->node()->SetLocalScale(kOne3);
}

void UIMngr::ShowLeaderCC(Anchor* anchor, float duration) {
    if (ccTimer) ccTimer->Set(anchor, duration);
}

void UIMngr::ShowLeaderTeamBuff(ImpactType buffType) {
    if (_pools && _pools->leaderBuffs) _pools->leaderBuffs->AddTeamBuff(buffType);
}

void UIMngr::ShowLeaderBuff(ImpactType buffType, bool isBuff, float duration, const void* buffKey) {
    if (_pools && _pools->leaderBuffs) _pools->leaderBuffs->Add(buffType, isBuff, duration, buffKey);
}

void UIMngr::HideLeaderBuff(const void* buffKey) {
    if (_pools && _pools->leaderBuffs) _pools->leaderBuffs->Remove(buffKey);
}

void UIMngr::ShowBonusBuff(const std::string& getImage, const std::string& buffIcon) {
    if (!bonusBuff) return ShowLeaderBonusBuff(buffIcon);
    bonusBuff->ShowBonusBuff(getImage, [this, buffIcon] { ShowLeaderBonusBuff(buffIcon); });
}

void UIMngr::ShowLeaderBonusBuff(const std::string& buffIcon) {
    if (_pools && _pools->bonusBuffs && !buffIcon.empty()) _pools->bonusBuffs->AddBonus(buffIcon);
}

UI::SkillButton* UIMngr::GetSkill(int index) const {
    if (_skills.empty() || index < 0) return nullptr;
    if (index < std::ssize(_skills)) return _skills[index];
    Log::Error("SKill index is bigger than ui size.");
    return nullptr;
}

void UIMngr::SetSkill(int index, int cost, const std::string& icon, const std::string& iconOff,
                      const Asset<Atlas>& atlas) {
    if (UI::SkillButton* skill = GetSkill(index)) skill->Set(icon, iconOff, atlas, cost, 0);
}

void UIMngr::SetLockedSkill(int index) {
    UI::SkillButton* skill = GetSkill(index);
    if (skill) skill->Lock(index == WyvelCardIndex ? lockedWyvelSpriteName : lockedSkillSpriteName);
}

void UIMngr::SkillUpdate(int index, int count) {
    if (!_skills.empty() && index >= std::ssize(_skills)) {
        return Log::Error("SKill index(+{}) is bigger than ui size.", index);
    }
    if (UI::SkillButton* skill = GetSkill(index)) skill->SetCount(count);
}

void UIMngr::ShowSkillCool(int index, bool onCool, float ratio, float restTime) {
    if (UI::SkillButton* skill = GetSkill(index)) skill->SetCool(onCool, ratio, restTime);
}

void UIMngr::SetSkillCoolForRespawn(int index, bool onOff) {
    if (UI::SkillButton* skill = GetSkill(index)) skill->SetCoolForRespawn(onOff);
}

void UIMngr::ShowSkillGlobalCool(bool onCool, float ratio, float restTime) {
    for (UI::SkillButton* skill : _skills) {
        if (skill) skill->SetCool(onCool, ratio, restTime);
    }
}

void UIMngr::ShowBossUI(const std::vector<std::string>& hpBarSprites, float hpBarShakeRatio, const std::string&,
                        int bossLevel) {
    if (!_iModel || !_iModel->HasMyBoss()) return HideBossUI();
    if (sprinterSet && IsOnSprint()) sprinterSet->ShowBossSet(true);
    _bossUIWasOn = true;
    SetText(bossName, fmt::format("LEVEL  {}", bossLevel));
    if (bossHpBar) bossHpBar->SetBossHpBar(hpBarSprites, hpBarShakeRatio);
    SetActive(bossRoot, true);
}

void UIMngr::HideBossUI() {
    StopBossRage();
    // They stay armed, so that the panel makes its entrance again.
    RestartAll(_bossRootTweens);
    SetActive(bossRoot, false);
}

void UIMngr::ShowBossHp(int value, float ratio) {
    // A boss who falls has no last stand left to count down.
    if (value <= 0) StopBossRage();
    SetText(bossHp, FormatNumber(std::max(value, 0), "N0"));
    if (bossHpBar) bossHpBar->StartChange(ratio, 0, true);
}

void UIMngr::ShowBossSkillGauge(float ratio) {
    SetValue(bossSkillBar, ratio);
}

void UIMngr::ShowBossBuff(ImpactType buffType, bool isBuff, float duration, const void* buffKey) {
    if (_pools && _pools->bossBuffs) _pools->bossBuffs->Add(buffType, isBuff, duration, buffKey);
}

void UIMngr::HideBossBuff(const void* buffKey) {
    if (_pools && _pools->bossBuffs) _pools->bossBuffs->Remove(buffKey);
}

void UIMngr::ElementalUpdate(int index, float ratio) {
    if (!bossElemetalGrid || index < 0) return;
    if (index >= std::ssize(_elemetals)) return Log::Error("Elemental index in bigger than ui size.");
    if (Cooldown* gauge = _elemetals[index]) gauge->SetCool(ratio);
}

void UIMngr::ShowBossRage(float seconds) {
    _bossRage.Stop();
    _bossRage = StartStep(BossRage(bossRage, bossHp, seconds));
}

void UIMngr::StopBossRage() {
    _bossRage.Stop();
    SetActive(bossRage, false);
    SetActive(bossHp, true);
}

void UIMngr::ShowBossSkill(const std::string& skillName) {
    _bossSkill.Stop();
    SetText(bossSkill, skillName);
    _bossSkill = StartStep(BossSkill(bossSkill));
}

}  // namespace Ostrevan::Ingame::UI
