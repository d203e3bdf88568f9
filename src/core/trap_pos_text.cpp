/*
 * Turns a rotation into quarter turns and back.
 */
#include "core/trap_pos_text.h"

#include <cmath>

namespace Ostrevan::inline Tool {

int TrapRotConverter::GetRotationCount(const Quat& rotation) {
    constexpr int kFullTurn = 360;
    const int yaw = ToInt(std::round(ToEuler(rotation).y));
    // % keeps the sign, so a full turn is added first: -90 becomes 270, three turns.
    return (yaw % kFullTurn + kFullTurn) % kFullTurn / AnglePerRotation;
}

Quat TrapRotConverter::GetRotationCountToQuaternion(int rotationCount) {
    return Euler(0, static_cast<float>(rotationCount) * AnglePerRotation, 0);
}

}  // namespace Ostrevan::inline Tool
