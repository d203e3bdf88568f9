/*
 * Deals out shuffled numerators over a common denominator, and doubles the denominator when the
 * pool runs dry. A refill takes only the odd numerators, because the even ones reduce to ratios
 * already dealt: after quarters come 1, 3, 5 and 7 eighths.
 */
#include "battle/model/skills/skill_random_start_ctrl.h"

#include <utility>

#include "engine/math/random.h"

namespace Ostrevan::Ingame::Model {

SkillRandomStartCtrl::SkillRandomStartCtrl(int initSplit) {
    Refill(1 << initSplit, 0, 1);
}

float SkillRandomStartCtrl::AssignStartTimeRatio() {
    if (_startIndexPool.empty()) Refill(_spaceSize * 2, 1, 2);
    const int numerator = _startIndexPool.back();
    _startIndexPool.pop_back();
    return static_cast<float>(numerator) * _spaceSizeInv;
}

void SkillRandomStartCtrl::Refill(int spaceSize, int first, int stride) {
    _spaceSize = spaceSize;
    _spaceSizeInv = 1.0f / static_cast<float>(spaceSize);
    for (int numerator = first; numerator < spaceSize; numerator += stride) _startIndexPool.push_back(numerator);
    // Shuffles from the end. The upper bound of Range is exclusive, so i + 1 allows an element to
    // stay in place.
    for (int i = static_cast<int>(_startIndexPool.size()) - 1; i > 0; --i) {
        std::swap(_startIndexPool[i], _startIndexPool[Random::Range(0, i + 1)]);
    }
}

}  // namespace Ostrevan::Ingame::Model
