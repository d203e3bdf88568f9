#pragma once

#include <map>

#include "outgame/shell/widgets/change_digit.h"
#include "outgame/shell/widgets/outgame_hub.h"

namespace Ostrevan::Outgame {

// One counter of a top bar. It shows the real amount less whatever is still flying towards it.
class DigitCtrl : public Component {
public:
    void SetCurrentGetter(std::function<int()> currentGetter, std::function<float()> maxGetter = {},
                          std::function<std::string()> timeGetter = {});
    // Counts to the amount, or jumps to it.
    void UpdateDigit();
    void ResetDigit();
    // Drops every reservation.
    void UpdateToCurrent();
    void Resv(ResvKey key, int add, bool withoutViewChange);
    void Apply(ResvKey key, bool withoutViewChange);

    Handle<ChangeDigit> digit;
    OSV_FIELDS(digit)

private:
    void OnEnable() override { ResetDigit(); }
    void OnDisable() override { UpdateToCurrent(); }
    bool IsWired() const { return digit && _currentGetter; }
    void ReadMaxAndTime();
    int ShownValue() const;

    std::map<ResvKey, int> _addDic;
    int _addTotal = 0;
    std::function<int()> _currentGetter;
    std::function<float()> _maxGetter;
    std::function<std::string()> _timeGetter;
};

}  // namespace Ostrevan::Outgame
