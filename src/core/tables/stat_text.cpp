/*
 * Turns stat values into the text that labels show. StatFormat divides a raw value by its divisor
 * and picks a ScaledStat by kind; ScaledStat rounds to whole units of 1/Scale and does the rest on
 * integers.
 */
#include "core/tables/stat_text.h"

#include <cmath>

#include "core/tables/db_sprite_util.h"
#include "engine/base/format.h"
#include "engine/math/math.h"

namespace Ostrevan {

// The nudge keeps 0.29, which a float holds as a little less, from showing as 0.28.
template <int Scale>
ScaledStat<Scale>::ScaledStat(float value) : _scaled(ToInt(value * Scale + std::copysign(0.01f, value))) {}

// Shows no more decimals than needed: with Scale 100, 125 gives 1.25, 120 gives 1.2 and 100 gives
// 1. With Scale 1000, 125 gives 12.5% and 120 gives 12%. The tests also hold for negative values,
// whose remainders are negative but not 0.
template <int Scale>
std::string ScaledStat<Scale>::ToString() const {
    if constexpr (Scale == 1) {
        return std::to_string(_scaled);
    } else if constexpr (Scale == 100) {
        return FormatNumber(_scaled / 100.0, _scaled % 10 != 0 ? "N2" : _scaled % 100 != 0 ? "N1" : "N0");
    } else {
        return FormatNumber(_scaled / 10.0, _scaled % 10 != 0 ? "N1" : "N0") + "%";
    }
}

template <int Scale>
void ScaledStat<Scale>::GetLevelUpTexts(float beforeStat, float afterStat, std::string& beforeStatStr,
                                        std::string& afterStatStr, std::string& statUpStr) {
    // Both values are scaled before the subtraction, so the difference fits the two texts: 1.2 and
    // 1.25 become 120 and 125, and the gain reads (+0.05).
    const ScaledStat before(beforeStat);
    const ScaledStat after(afterStat);
    beforeStatStr = before.ToString();
    afterStatStr = after.ToString();
    statUpStr = (after - before).GetStatUpStr();
}

// The member templates are defined in this source file, so a further scale needs its own
// instantiation here to link.
template class ScaledStat<1>;
template class ScaledStat<100>;
template class ScaledStat<1000>;

std::string StatFormat::GetText(float value) const {
    switch (kind) {
        case Kind::Int: return StatInt(value / divisor).ToString();
        case Kind::Float: return StatFloat(value / divisor).ToString();
        case Kind::Percent: return StatPercent(value / divisor).ToString();
        default: return "0";
    }
}

void StatFormat::GetLevelUpTexts(float beforeStat, float afterStat, std::string& before, std::string& after,
                                 std::string& up) const {
    // The parameters are copies, so the caller's values stay as they were.
    beforeStat /= divisor;
    afterStat /= divisor;
    switch (kind) {
        case Kind::Int: return StatInt::GetLevelUpTexts(beforeStat, afterStat, before, after, up);
        case Kind::Float: return StatFloat::GetLevelUpTexts(beforeStat, afterStat, before, after, up);
        case Kind::Percent: return StatPercent::GetLevelUpTexts(beforeStat, afterStat, before, after, up);
        // A stat without a kind gives 0, 0 and (+0), whatever values came in.
        default: return StatInt::GetLevelUpTexts(0, 0, before, after, up);
    }
}

void StatFormat::SetLevelUpLabels(Label* beforeLabel, Label* afterLabel, Label* upLabel, float beforeStat,
                                  float afterStat) const {
    std::string before, after, up;
    GetLevelUpTexts(beforeStat, afterStat, before, after, up);
    DbLabelUtil::SetText(beforeLabel, before);
    DbLabelUtil::SetText(afterLabel, after);
    DbLabelUtil::SetText(upLabel, up);
}

}  // namespace Ostrevan
