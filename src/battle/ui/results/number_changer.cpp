/*
 * Counts a shown number evenly from _curNum to _targetNum, one frame at a time. A count asked for
 * while the node is inactive is remembered in _onChange and begins in OnEnable. The experience
 * version joins two counts through the finish callback to show a level-up.
 */
#include "battle/ui/results/number_changer.h"

#include "core/text/level_text.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "player/data_mngr.h"

namespace Ostrevan::Ingame::UI {

void NumberChanger::OnEnable() {
    _onChange ? StartChanging() : ShowNum();
}

void NumberChanger::OnDisable() {
    _changing.Stop();
    _onChange = false;
    _onChangeFinished = nullptr;
    // A count cut short jumps to its target, and its callback is dropped without running.
    _curNum = _targetNum;
}

void NumberChanger::ResetNum(int num, int maxNum) {
    SetChangeTo(num, nullptr, false);
    _curNum = num;
    _maxNum = maxNum;
    if (node()->IsActiveInTree()) ShowNum();
}

void NumberChanger::SetChangeTo(int num, Parts::Action onChangeFinished, bool startChanging) {
    _changing.Stop();
    _targetNum = num;
    _onChange = false;
    _onChangeFinished = std::move(onChangeFinished);
    if (startChanging) StartChanging();
}

void NumberChanger::StartChanging() {
    _changing.Stop();
    _onChange = true;
    if (!node()->IsActiveInTree()) return;

    // A count that ends at once may start the next from its callback, which is then the one to keep.
    const StepHandle started = StartStep(Changing());
    if (started.IsRunning()) _changing = started;
}

Task NumberChanger::Changing() {
    if (_duration > FloatToler && std::abs(_targetNum - _curNum) > FloatToler) {
        // From 0 to 100 in 0.5 s the speed is 200 a second, so with 0.2 s left the value is 100 -
        // 200 * 0.2 = 60.
        const double speed = (_targetNum - _curNum) / _duration;
        for (float restTime = _duration; restTime > 0; restTime -= Time::DeltaTime()) {
            _curNum = _targetNum - speed * restTime;
            ShowNum();
            co_await NextFrame();
        }
    }
    // The loop stops without showing the target itself, and is skipped for a tiny duration or
    // difference, so the exact value is set here.
    _curNum = _targetNum;
    ShowNum();

    // The member is emptied before the call because the callback may set up another count, as
    // ChangeAfterLevelUp does; clearing it afterwards would wipe the new one.
    if (const Parts::Action callback = std::exchange(_onChangeFinished, nullptr))
        callback();
    else
        _onFinished.Invoke();
}

void NumberChanger::ShowNum() {
    const std::string_view style = _textFormatN0 ? "N0" : "";
    std::string text = FormatNumber(ToInt(_curNum), style);
    if (_forXp) text += " / " + FormatNumber(_maxNum, style);
    Parts::SetText(_label, text);
    // A maximum below 1 gives an empty bar and avoids a division by zero.
    Parts::SetValue(_bar, _maxNum < 1 ? 0 : static_cast<float>(_curNum / _maxNum));
}

void NumberChangerXp::OnDisable() {
    NumberChanger::OnDisable();
    SetLevelUp(false);
}

void NumberChangerXp::SetForXp() {
    _forXp = true;
    ChangeBeforeLevelUp();
}

void NumberChangerXp::ChangeBeforeLevelUp() {
    SetLevelUp(false);
    const DataMngr* data = DataMngr::instance();
    SetLevel(data ? data->lastLevel : 1);
    ResetNum(data ? data->lastExp : 0, data ? data->lastMaxExp : 0);

    const User* user = data ? data->user() : nullptr;
    if (!user) return;
    // With 80 of 100 before and 30 after a level-up, this counts 80 to 100, and the callback then
    // restarts at 0 and counts to 30. A gain of several levels also fills the bar just once.
    if (user->level > data->lastLevel)
        SetChangeTo(
            data->lastMaxExp, [this] { ChangeAfterLevelUp(); }, false);
    // The larger value is taken so that the bar never runs backwards within a level.
    if (user->level == data->lastLevel) SetChangeTo(std::max(data->lastExp, user->exp), nullptr, false);
}

void NumberChangerXp::ChangeAfterLevelUp() {
    const User* user = CurrentUser();
    SetLevel(user ? user->level : 1);
    SetLevelUp(true);
    // Must come before SetChangeTo, as ResetNum replaces the target and stops the running count.
    ResetNum(0, user ? user->maxExp() : 0);
    SetChangeTo(user ? user->exp : 0, nullptr, true);
}

void NumberChangerXp::SetLevel(int level) {
    Parts::SetText(_levelLabel, FormatLevel(LevelForms::Dotted, level));
}

}  // namespace Ostrevan::Ingame::UI
