#pragma once

#include <string>

namespace Ostrevan::inline Engine {
class Label;
}

namespace Ostrevan {

// A stat held as a whole number of 1/Scale, so that one float always shows the same digits and a before and after
// pair shows its exact difference.
template <int Scale>
class ScaledStat {
public:
    explicit ScaledStat(int scaled) : _scaled(scaled) {}
    explicit ScaledStat(float value);
    ScaledStat operator-(ScaledStat other) const { return ScaledStat(_scaled - other._scaled); }

    std::string ToString() const;
    std::string GetSignedStr() const { return (_scaled >= 0 ? "+" : "") + ToString(); }
    std::string GetStatUpStr() const { return "(" + GetSignedStr() + ")"; }
    static void GetLevelUpTexts(float beforeStat, float afterStat, std::string& beforeStatStr,
                                std::string& afterStatStr, std::string& statUpStr);

private:
    int _scaled;
};

using StatInt = ScaledStat<1>;         // 1200
using StatFloat = ScaledStat<100>;     // 1,200, 1.2, 1.25
using StatPercent = ScaledStat<1000>;  // 12%, 12.5%

// Which of the three shows a stat. A stat without a kind shows as 0.
struct StatFormat {
    enum class Kind { None, Int, Float, Percent };

    Kind kind = Kind::None;
    float divisor = 1;

    std::string GetText(float value) const;
    void GetLevelUpTexts(float beforeStat, float afterStat, std::string& before, std::string& after,
                         std::string& up) const;
    void SetLevelUpLabels(Label* beforeLabel, Label* afterLabel, Label* upLabel, float beforeStat,
                          float afterStat) const;
};

}  // namespace Ostrevan
