#pragma once

#include <vector>

namespace Ostrevan::Ingame::Model {

// Hands out ratios in [0, 1) that are shuffled yet evenly spread, so that a row of traps does not fire as one: first
// the quarters, then the odd eighths, then the odd sixteenths.
class SkillRandomStartCtrl {
public:
    // The first ratios are the multiples of 1 / 2^initSplit.
    explicit SkillRandomStartCtrl(int initSplit);

    float AssignStartTimeRatio();

private:
    void Refill(int spaceSize, int first, int stride);

    std::vector<int> _startIndexPool;
    int _spaceSize = 0;
    float _spaceSizeInv = 0;
};

}  // namespace Ostrevan::Ingame::Model
