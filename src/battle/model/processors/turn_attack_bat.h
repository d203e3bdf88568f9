#pragma once

#include "engine/math/math.h"

namespace Ostrevan::Ingame::Setting {
struct TurnAtkParam;
}

namespace Ostrevan::Ingame::Model {

class UnitPhy;

// The segment that a spinning attack swings: where it lay before the last physics step, and where it lies after it.
class TurnAttackBat {
public:
    void Clear() { _hasBat = false; }
    // Follows the body to its next place, turning and stretching as authored.
    void UpdateBat(const Setting::TurnAtkParam& param, const UnitPhy& body, float elapsedTime);

    bool IsPlaced() const { return _hasBat; }
    float GetLen() const { return _batLen; }
    const Vec3& GetStartPos() const { return _batStartPos; }
    const Vec3& GetEndPos() const { return _batEndPos; }
    const Vec3& GetNextStartPos() const { return _nextBatStartPos; }
    const Vec3& GetNextEndPos() const { return _nextBatEndPos; }

private:
    void UpdateBatLen(const Setting::TurnAtkParam& param, float elapsedTime);
    void UpdateNextBatPos(const Setting::TurnAtkParam& param, const Vec3& nextBodyPos,
                          const Vec3& nextBodyForwardXZNorm);

    bool _hasBat = false;
    float _batAngle = 0;  // Relative to the body's facing.
    float _batLen = 0;
    float _batTime = 0;
    int _batLenVarIndex = -1;
    Vec3 _batStartPos{};
    Vec3 _batEndPos{};
    Vec3 _nextBatStartPos{};
    Vec3 _nextBatEndPos{};
};

}  // namespace Ostrevan::Ingame::Model
