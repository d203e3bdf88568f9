/*
 * Computes a stat from its default and its buff sums, and tracks what is left of the stats that
 * are used up. A new default shows only after the next SetBuff or Reset.
 */
#include "battle/model/stats/stat_value.h"

#include <algorithm>

#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

namespace {

constexpr float kMinMaxForRatio = 1e-4f;

}  // namespace

float StatMinMax::Clamp(float value, float defaultValue) const {
    // The maximum is tested first, so it wins if the two bounds ever cross.
    if (_hasMax && GetMax(defaultValue) < value) return GetMax(defaultValue);
    return std::max(value, GetMin(defaultValue));
}

float StatValue::GetMax() const {
    return _value.ToFloat();
}

float StatValue::GetCurrent() const {
    return _value.ToFloat();
}

void StatValue::SetBuff(float addBuff, float mulBuff) {
    const float multiplier = 1 + mulBuff;
    // A default of 100 with 20 added and a share of 0.5 gives 180. A share of -1 or less gives 0,
    // which the limit may raise again.
    float value = multiplier > 0 ? multiplier * (_defaultValue + addBuff) : 0;
    if (_limit) value = _limit->Clamp(value, _defaultValue);
    _value = Fixed(value);
}

float StatConsumable::GetCurrent() const {
    return _current.ToFloat();
}

float StatConsumable::GetRatio() const {
    if (_badRatio) {
        _ratio = GetMax() >= kMinMaxForRatio ? GetCurrent() / GetMax() : 0;
        _badRatio = false;
    }
    return _ratio;
}

void StatConsumable::SetBuff(float addBuff, float mulBuff) {
    // Read before the buff changes it. If the maximum goes from 100 to 150, 40 left becomes 90;
    // going back to 100 keeps the 90.
    const float oldMax = GetMax();
    StatValue::SetBuff(addBuff, mulBuff);
    SetCurrent(GetCurrent() + std::max(GetMax() - oldMax, 0.0f));
}

void StatConsumable::Reset() {
    SetBuff(0, 0);
    ResetCurrent();
}

void StatConsumable::SetCurrent(float current) {
    _current = Fixed(std::min(current, GetMax()));
    _badRatio = true;
}

void StatConsumable::ResetCurrent() {
    SetCurrent(GetMax());
}

void StatCount::SetBuff(float addBuff, float mulBuff) {
    const int oldCount = _maxCount;
    StatValue::SetBuff(addBuff, mulBuff);
    _maxCount = ToInt(StatValue::GetMax() + 0.5f);
    SetCurrentCount(_currentCount + std::max(_maxCount - oldCount, 0));
}

void StatCount::Reset() {
    SetBuff(0, 0);
    ResetCurrent();
}

void StatCount::SetCurrent(float current) {
    SetCurrentCount(ToInt(current + 0.5f));
}

void StatCount::SetCurrentCount(int count) {
    _currentCount = std::min(count, _maxCount);
}

}  // namespace Ostrevan::Ingame::Model
