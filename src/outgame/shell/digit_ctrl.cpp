/*
 * Drives a ChangeDigit from getters and holds back reserved amounts until they are applied.
 * _addTotal must equal the sum of _addDic, so both change together. With a real amount of 120,
 * Resv of 20 makes the digit jump to 100, and Apply lets it count up to 120.
 */
#include "outgame/shell/digit_ctrl.h"

namespace Ostrevan::Outgame {

void DigitCtrl::SetCurrentGetter(std::function<int()> currentGetter, std::function<float()> maxGetter,
                                 std::function<std::string()> timeGetter) {
    _currentGetter = std::move(currentGetter);
    _maxGetter = std::move(maxGetter);
    _timeGetter = std::move(timeGetter);
    UpdateToCurrent();
}

void DigitCtrl::UpdateToCurrent() {
    if (!IsWired()) return;
    _addDic.clear();
    _addTotal = 0;
    ReadMaxAndTime();
    digit->CountTo(_currentGetter());
}

void DigitCtrl::UpdateDigit() {
    if (!IsWired()) return;
    ReadMaxAndTime();
    digit->CountTo(ShownValue());
}

void DigitCtrl::ResetDigit() {
    if (!IsWired()) return;
    ReadMaxAndTime();
    digit->SetValue(ShownValue());
}

void DigitCtrl::Resv(ResvKey key, int add, bool withoutViewChange) {
    if (!IsWired() || key == 0) return;
    // Reservations under one key add up and are later released together.
    _addDic[key] += add;
    _addTotal += add;
    if (!withoutViewChange) ResetDigit();
}

void DigitCtrl::Apply(ResvKey key, bool withoutViewChange) {
    if (!IsWired()) return;
    // An unknown or already applied key extracts nothing, so the total stays right.
    if (const auto reserved = _addDic.extract(key)) _addTotal -= reserved.mapped();
    if (!withoutViewChange) UpdateDigit();
}

void DigitCtrl::ReadMaxAndTime() {
    if (_maxGetter) digit->SetMax(_maxGetter());
    if (_timeGetter) digit->SetTimeText(_timeGetter());
}

int DigitCtrl::ShownValue() const {
    // Reservations can exceed the real amount, so the result stops at 0.
    return std::max(_currentGetter() - _addTotal, 0);
}

}  // namespace Ostrevan::Outgame
