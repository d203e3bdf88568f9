/*
 * A skill button combines its cost, the sp at hand, its cooldown and a respawn wait into an icon
 * state and a ready effect. Set prepares it for a skill; ApplySp, SetCool and SetCoolForRespawn
 * then feed in changes, and UpdateFxEnabled works out readiness from the stored flags. While
 * locked, these calls change nothing until Set unlocks the button. SkillButtonFx watches a
 * cooldown sprite by itself and switches its effect nodes to match.
 */
#include "battle/ui/input/skill_button.h"

#include "battle/ui/hud/hud_util.h"

namespace Ostrevan::Ingame::UI {

void Cooldown::Set(const std::string& iconOn, const std::string& iconOff, const Asset<Atlas>& atlas) {
    if (icon && atlas) icon->SetAtlas(atlas);
    _iconOn = iconOn;
    _iconOff = iconOff;
    Set(true);
}

void Cooldown::SetCool(float ratio) {
    if (cool) cool->SetFillAmount(ratio);
}

void Cooldown::Set(bool onOff) {
    SetSprite(icon, onOff ? _iconOn : _iconOff);
}

void SkillButton::OnCreate() {
    _tweens = OwnTweens(node());
}

void SkillButton::SetManaSpriteName(const std::string& onName, const std::string& offName) {
    _manaOnSpriteName = onName;
    _manaOffSpriteName = offName;
}

void SkillButton::Set(const std::string& iconOn, const std::string& iconOff, const Asset<Atlas>& atlas, int spCost,
                      int uses) {
    // The lock must go first, because the setters called below return early while it is set.
    _locked = _forRespawn = _hasEnoughSp = _onCool = false;
    Cooldown::Set(iconOn, iconOff, atlas);
    SetCost(spCost);
    SetCount(uses);
    ShowFxEnabled(false);
    ShowParts(true);
    SetActive(deathSkullRoot, false);
}

void SkillButton::Lock(const std::string& lockedIcon) {
    Set(lockedIcon, lockedIcon, {}, -1, 0);
    ShowParts(false);
    // This comes last: Set clears the lock and needs it clear to do its work.
    _locked = true;
}

void SkillButton::ShowParts(bool onOff) {
    for (Widget* part : std::initializer_list<Widget*>{cool, count, costIcon, cost}) UI::SetEnabled(part, onOff);
}

void SkillButton::TurnOn() {
    node()->SetActive(true);
    RestartAll(_tweens);
}

void SkillButton::SetCost(int spCost) {
    if (_locked) return;
    // A negative cost becomes the largest int, which keeps the skill out of reach of any lower sp.
    _cost = spCost < 0 ? kIntMax : spCost;
    SetText(cost, std::to_string(spCost));
}

void SkillButton::SetCount(int num) {
    if (_locked) return;
    SetText(count, std::to_string(num));
    SetActive(count, num > 0);
}

void SkillButton::ApplySp(int sp) {
    if (_locked) return;
    _sp = sp;
    // During a respawn wait the sp is only stored; ShowSp uses it when the wait ends.
    if (!_forRespawn) ShowSp();
}

void SkillButton::ShowSp() {
    _hasEnoughSp = _sp >= _cost;
    SetCostOnOff(_hasEnoughSp);
    Set(_hasEnoughSp);
    UpdateFxEnabled();
}

void SkillButton::SetCool(bool onCool, float ratio, float restTime) {
    if (_locked) return;
    // Any time left shows at least 1, so 0 appears only when the wait is over.
    if (_forRespawn) SetText(respawnCool, std::to_string(restTime <= 0 ? 0 : ToInt(restTime) + 1));
    SetCool(ratio);
    _onCool = onCool;
    UpdateFxEnabled();
}

void SkillButton::SetCoolForRespawn(bool onOff) {
    // A repeated call with the same value does nothing.
    if (_locked || std::exchange(_forRespawn, onOff) == onOff) return;
    SetActive(deathSkullRoot, onOff);
    if (!onOff) return ShowSp();
    SetCostOnOff(false);
    Set(false);
}

void SkillButton::SetCool(float ratio) {
    if (!_locked) Cooldown::SetCool(ratio);
}

void SkillButton::Set(bool onOff) {
    if (_locked) return;
    Cooldown::Set(onOff);
    if (button) button->SetNormalSprite(onOff ? _iconOn : _iconOff);
}

void SkillButton::SetCostOnOff(bool onOff) {
    SetSprite(costIcon, onOff ? _manaOnSpriteName : _manaOffSpriteName);
}

void SkillButton::ShowFxEnabled(bool onOff) {
    _fxEnabledOn = onOff;
    SetActive(fxEnabled, false);  // so that a shown effect restarts
    SetActive(fxEnabled, onOff);
}

void SkillButton::UpdateFxEnabled() {
    const bool ready = !_forRespawn && _hasEnoughSp && !_onCool;
    // Only a change is passed on, since ShowFxEnabled would restart an effect that is already
    // playing.
    if (ready != _fxEnabledOn) ShowFxEnabled(ready);
}

void SkillButtonFx::OnEnable() {
    // _bad makes the next update write the state to the roots, whatever _onOff holds.
    _bad = _watching = true;
}

void SkillButtonFx::OnOffButtonOnFxRoots(bool onOff) {
    _onOff = onOff;
    _bad = false;
    for (Node* root : _buttonOnFxRoots) SetActive(root, onOff);
}

void SkillButtonFx::OnUpdate() {
    if (!_watching || _buttonOnFxRoots.empty()) return;
    const bool ready = !_coolSprite || !_coolSprite->IsRunning() || _coolSprite->fillAmount() <= 0;
    if (!_bad && ready == _onOff) return;
    // This must be worked out before the next call overwrites _onOff. It is true only on the step
    // from ready to cooling.
    const bool used = _onOff && !ready;
    OnOffButtonOnFxRoots(ready);
    if (!_noLoop || !used) return;
    // With _noLoop, the first use ends the watch until the component is enabled again.
    _watching = false;
    _whenOff.Invoke();
}

}  // namespace Ostrevan::Ingame::UI
