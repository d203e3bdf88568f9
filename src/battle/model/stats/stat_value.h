#pragma once

#include <limits>

#include "engine/math/fixed.h"

namespace Ostrevan::Ingame::Model {

// The bounds of a buffed stat.
class StatMinMax {
public:
    explicit constexpr StatMinMax(float min) : _minData(min) {}
    constexpr StatMinMax(float min, float max) : _minData(min), _maxData(max), _hasMax(true) {}

    virtual float GetMin(float defaultValue) const = 0;
    virtual float GetMax(float defaultValue) const = 0;
    float Clamp(float value, float defaultValue) const;

protected:
    ~StatMinMax() = default;

    float _minData;
    float _maxData = std::numeric_limits<float>::max();
    bool _hasMax = false;
};

// Bounds given as plain values.
class StatAbsoluteMinMax final : public StatMinMax {
public:
    using StatMinMax::StatMinMax;
    float GetMin(float) const override { return _minData; }
    float GetMax(float) const override { return _maxData; }
};

// Bounds given as shares of the stat's default.
class StatPercentMinMax final : public StatMinMax {
public:
    using StatMinMax::StatMinMax;
    float GetMin(float defaultValue) const override { return _minData * defaultValue; }
    float GetMax(float defaultValue) const override { return _maxData * defaultValue; }
};

// A stat: its default, and the value that the buffs make of it.
class StatValue {
public:
    explicit StatValue(const StatMinMax* limit) : _limit(limit) {}
    virtual ~StatValue() = default;

    virtual float GetMax() const;
    virtual float GetCurrent() const;
    virtual float GetRatio() const { return 1; }
    // Takes the sums of all additive and of all multiplicative buffs on the stat.
    virtual void SetBuff(float addBuff, float mulBuff);
    virtual void Reset() { SetBuff(0, 0); }
    virtual void SetCurrent(float) {}
    void SetDefaultValue(float defaultValue) { _defaultValue = defaultValue; }

private:
    const StatMinMax* _limit;
    Fixed _value{};
    float _defaultValue = 0;
};

// A stat that is used up, such as HP. A rise of the maximum raises the amount left; a fall only caps it.
class StatConsumable final : public StatValue {
public:
    using StatValue::StatValue;
    float GetCurrent() const override;
    float GetRatio() const override;
    void SetBuff(float addBuff, float mulBuff) override;
    void Reset() override;
    void SetCurrent(float current) override;
    void ResetCurrent();

private:
    Fixed _current{};
    mutable float _ratio = 0;
    mutable bool _badRatio = true;
};

// A stat that is used up in whole numbers: the hits a shield can take.
class StatCount final : public StatValue {
public:
    using StatValue::StatValue;
    float GetMax() const override { return static_cast<float>(_maxCount); }
    float GetCurrent() const override { return static_cast<float>(_currentCount); }
    float GetRatio() const override { return _maxCount >= 1 ? GetCurrent() / GetMax() : 0; }
    void SetBuff(float addBuff, float mulBuff) override;
    void Reset() override;
    void SetCurrent(float current) override;

    int GetMaxCount() const { return _maxCount; }
    int GetCurrentCount() const { return _currentCount; }
    void SetCurrentCount(int count);
    void ResetCurrent() { _currentCount = _maxCount; }

private:
    int _maxCount = 0;
    int _currentCount = 0;
};

}  // namespace Ostrevan::Ingame::Model
