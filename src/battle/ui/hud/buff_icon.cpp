/*
 * Runs one icon from show to hide: a show call asks the atlas for a sprite by name and leaves
 * everything as it was if that fails, otherwise it sets key, time and on flag and activates the
 * node. OnUpdate then counts a timed icon down, blinks it near the end and hides it.
 */
#include "battle/ui/hud/buff_icon.h"

#include "battle/ui/hud/hud_util.h"
#include "engine/base/enum_names.h"
#include "engine/scene/time.h"

namespace Ostrevan::Ingame::UI {

using Setting::ImpactType;

namespace {

constexpr float kShortestDuration = 1e-4f;

std::string_view SuffixOf(ImpactType type) {
    switch (type) {
        case ImpactType::TrueDamage: return "DOT";
        case ImpactType::PhysicalDamage: return "PhysicalDOT";
        case ImpactType::MagicDamage: return "MagicDOT";
        case ImpactType::MoveSpeed: return "MoveSpd";
        case ImpactType::AttackSpeed: return "AtkSpd";
        case ImpactType::ShieldCount: return EnumName(ImpactType::Shield);
        default: return EnumName(type);
    }
}

// In one buffer, since hits bring buffs. It holds until the next call.
const std::string& Join(std::string_view prefix, std::string_view name, std::string_view postfix = {}) {
    static std::string joined;
    return joined.assign(prefix).append(name).append(postfix);
}

}  // namespace

void BuffIcon::OnCreate() {
    _ta = node()->GetComponent<TweenAlpha>();
    _ts = node()->GetComponent<TweenScale>();
}

// With no icon sprite assigned the atlas is not asked, so the buff still counts as shown and its
// time runs.
bool BuffIcon::TrySetSprite(const std::string& name) {
    if (icon && !Atlas::HasSprite(name)) return false;
    SetSprite(icon, name);
    return true;
}

void BuffIcon::Show(ImpactType buffType, bool isBuff, float duration, const void* dicKey) {
    if (!TrySetSprite(Join(isBuff ? BuffIconPrefix : DebuffIconPrefix, SuffixOf(buffType)))) return;
    _dicKey = dicKey;
    // Set while `_on` is still false, or the new time would be weighed against what the icon's
    // last use left behind.
    SetDuration(duration);
    _on = true;
    node()->SetActive(true);
    Restart(_ts);
    StopBlink();
}

void BuffIcon::ShowTeamBuff(ImpactType buffType) {
    if (!ShowEndless(Join(BuffIconPrefix, EnumName(buffType), TeamBuffPostfix))) return;
    Restart(_ts);
    StopBlink();
}

void BuffIcon::ShowBonus(const std::string& buffIcon) {
    ShowEndless(buffIcon);
}

bool BuffIcon::ShowEndless(const std::string& spriteName) {
    if (!TrySetSprite(spriteName)) return false;
    _dicKey = nullptr;
    _hasRestTime = false;
    _on = true;
    node()->SetActive(true);
    return true;
}

void BuffIcon::SetDuration(float duration) {
    const bool timed = duration >= kShortestDuration;
    // With 3 seconds left, a renewal of 5 sets 5 and one of 2 changes nothing.
    if (_on && timed && !(_hasRestTime && _restTime < duration)) return;
    _restTime = duration;
    _hasRestTime = timed;
}

void BuffIcon::Hide() {
    _on = false;
    node()->SetActive(false);
}

void BuffIcon::OnUpdate() {
    if (_hasRestTime) _restTime -= Time::DeltaTime();
    if (_hasRestTime && _restTime <= 0) return Hide();

    // A renewal can end a blink: at 4 seconds left with a blinkTime of 5, a new 10 stops it. The
    // tween restarts only on a change, not on each frame.
    const bool blinks = _hasRestTime && _restTime <= blinkTime;
    if (blinks == _blinking) return;
    if (!blinks) return StopBlink();
    _blinking = true;
    Restart(_ta);
}

void BuffIcon::StopBlink() {
    _blinking = false;
    UI::SetEnabled(_ta, false);
    // The tween may be cut off mid-fade, so full alpha is put back.
    if (icon) icon->SetAlpha(1);
}

}  // namespace Ostrevan::Ingame::UI
