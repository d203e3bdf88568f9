/*
 * Shows level and experience at once, or by a step that moves one float position from the shown
 * state to the new one. Set works out both ends of the range, Change advances the position each
 * frame, and ApplyPosition turns it back into a level, a bar ratio and a flash. _calLevel and
 * _calExpRatio hold what is on screen, so a new Set starts from where a stopped animation stood.
 */
#include "outgame/shell/widgets/exp_bar.h"

#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "outgame/shell/widgets/tween_player.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/data_mngr.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

namespace {

// One level on the way up: 1 for the bar plus 0.1 for the flash, so 1.1. On the way down there is
// no flash and a level counts as 1.
constexpr float kLevelUpSpan = 1 + ExpBar::LvUpBarPlayTimeRatio;

float Ratio(int exp, int maxExp) {
    return Fraction(static_cast<float>(exp), static_cast<float>(maxExp));
}

}  // namespace

void ExpBar::OnEnable() {
    _forPlayResult ? ShowPlayResult() : SetToCurrent(false);
}

void ExpBar::Reset(int level, int exp, int maxExp) {
    // Stopped first, or a running Change would overwrite this state on its next frame.
    _change.Stop();
    ShowLevel(level);
    ShowRatio(Ratio(exp, maxExp));
    ShowExpUp(0);
    ShowPercent(exp, maxExp);
    for (Tween* tween : FlashTweens()) RewindTween(tween);
    SetActive(_lvUpBar, false);
    SetActive(_levelUpFx, false);
}

void ExpBar::Set(int level, int exp, int maxExp, int expUp, bool /*showLevelUpPopup*/) {
    if (!node()->IsActiveInTree()) return Reset(level, exp, maxExp);
    const float levels = static_cast<float>(level) - static_cast<float>(_calLevel);
    _change.Stop();
    // From level 3 at 0.5 to level 5 at 0.2, the position runs from 0.5 to 0.2 + 2 * 1.1 = 2.4.
    _change =
        StartStep(Change(level, _calExpRatio, Ratio(exp, maxExp) + levels * (levels > 0 ? kLevelUpSpan : 1), expUp));
    ShowPercent(exp, maxExp);
}

void ExpBar::ResetToCurrent() {
    if (const User* user = CurrentUser()) Reset(user->level, user->exp, user->maxExp());
}

void ExpBar::SetToCurrent(bool showLevelUpPopup) {
    if (const User* user = CurrentUser()) Set(user->level, user->exp, user->maxExp(), 0, showLevelUpPopup);
}

void ExpBar::ShowPlayResult() {
    const DataMngr* data = DataMngr::instance();
    const User* user = CurrentUser();
    if (!data || !user) return;
    // Puts the state before the battle into _calLevel and _calExpRatio, which the Set below takes
    // as its start.
    Reset(data->lastLevel, data->lastExp, data->lastMaxExp);
    Set(user->level, user->exp, user->maxExp(), data->expUp, true);
}

Task ExpBar::Change(int toLevel, float from, float to, int expUp) {
    const int fromLevel = _calLevel;
    // Moves shorter than 1 take a proportional time: 0.25 with a _maxDuration of 2 takes half a
    // second. Longer ones all take _maxDuration.
    const float duration = _maxDuration * std::min(std::abs(to - from), 1.0f);
    for (float elapsed = 0; elapsed <= duration; elapsed += Time::DeltaTime()) {
        const float t = Fraction(elapsed, duration);
        ApplyPosition(fromLevel, toLevel, LerpUnclamped(from, to, t));
        ShowExpUp(ToInt(static_cast<float>(expUp) * t));
        co_await NextFrame();
    }
    // The loop can end before t reaches 1, so the end position is applied once more by itself.
    ApplyPosition(fromLevel, toLevel, to);
    ShowLevel(toLevel);  // Rounding may leave the position just short of an empty bar on the new level.
    ShowRatio(to - static_cast<float>(toLevel - fromLevel) * (toLevel > fromLevel ? kLevelUpSpan : 1));
    ShowExpUp(expUp);
}

void ExpBar::ApplyPosition(int fromLevel, int toLevel, float position) {
    const bool up = fromLevel <= toLevel;
    // Going up from level 3, position 1.05 is still level 3 with ratio 1.05, and 2.4 is level 5
    // with ratio 0.2. Going down, -0.3 gives CeilToInt(-0.3) - 1 = -1, one level lower at ratio
    // 0.7.
    const int levelsPassed = up ? FloorToInt(position / kLevelUpSpan) : CeilToInt(position) - 1;
    // _calLevel as one bound keeps rounding from taking the shown level back against the direction
    // of travel.
    const int level =
        up ? Clamp(fromLevel + levelsPassed, _calLevel, toLevel) : Clamp(fromLevel + levelsPassed, toLevel, _calLevel);
    const float ratio = position - static_cast<float>(level - fromLevel) * (up ? kLevelUpSpan : 1);

    if (level > _calLevel) SetActive(_levelUpFx, true);
    ShowLevel(level);
    // Ratio 1.05 is halfway through the flash, factor 0.5. On the target level a full bar is just
    // a full bar and gets no flash.
    ShowFlash(ratio >= 1 && level < toLevel ? std::optional((ratio - 1) / LvUpBarPlayTimeRatio) : std::nullopt);
    ShowRatio(ratio);
}

void ExpBar::ShowLevel(int level) {
    SetText(_levelLabel, FormatNumber(_calLevel = level));
}

void ExpBar::ShowRatio(float ratio) {
    // During a flash the ratio runs on to 1.1, and the clamp holds the bar at full.
    _calExpRatio = Clamp01(ratio);
    SetValue(_bar, _calExpRatio);
    SetValue(_lvUpBar, _calExpRatio);
}

void ExpBar::ShowExpUp(int expUp) {
    SetActive(_expUpLabel, expUp != 0);
    if (expUp != 0) SetText(_expUpLabel, FormatText("+ {0:N0}", expUp));
}

void ExpBar::ShowPercent(int exp, int maxExp) {
    // Widened to 64 bits because exp * 100 would overflow an int above about 21 million. Division
    // rounds down, so 199 of 200 shows 99%.
    SetText(_expInfoLabel, FormatText("{0}%", maxExp < 1 ? 0 : int64_t{exp} * 100 / maxExp));
}

// Without a factor, a flash that is showing fades.
void ExpBar::ShowFlash(std::optional<float> factor) {
    // Comes before the activity test, which would otherwise turn away the first frame of a flash.
    if (factor) SetActive(_lvUpBar, true);
    if (!_lvUpBar || !_lvUpBar->node()->IsActive()) return;
    for (Tween* tween : FlashTweens()) {
        if (!tween) continue;
        if (factor) {
            tween->SetTweenFactor(*factor);
            tween->Sample(*factor);
        } else {
            tween->PlayReverse();
        }
    }
}

// Searches once and keeps the result, even an empty one, so tweens added later are not found.
const std::vector<Handle<Tween>>& ExpBar::FlashTweens() {
    if (_lvUpBarTweens) return *_lvUpBarTweens;
    const std::vector<Tween*> tweens =
        _lvUpBar ? _lvUpBar->node()->GetComponentsInChildren<Tween>(true) : std::vector<Tween*>();
    return _lvUpBarTweens.emplace(tweens.begin(), tweens.end());
}

}  // namespace Ostrevan::Outgame
