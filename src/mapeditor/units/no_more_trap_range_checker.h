#pragma once

namespace Ostrevan::Ingame::UseMap {

class NoMoreTrapRange;
class UseMapBlock;
class UseMapBlockArr;
class UseMapUnit;
class UseMapUnitMaker;
class UseMapUnitMngr;

// Keeps the blocks' no-more-trap counters in step with the attached units over the board, and answers the two
// placement questions: is a block covered by an interacting trap's range, and would a new unit's own range reach one.
class NoMoreTrapRangeChecker {
public:
    NoMoreTrapRangeChecker(UseMapUnitMngr* unitMngr, UseMapBlockArr* blockArr)
        : _unitMngr(unitMngr), _blockArr(blockArr) {}

    void SetBadNoMoreTrapCount() { _badNoMoreTrapCount = true; }
    bool IsBadNoMoreTrapCount() const { return _badNoMoreTrapCount; }
    void InitNoMoreTrapCount();
    void IncNoMoreTrapCount(const UseMapUnit* unit) { AddNoMoreTrapCount(unit, 1); }
    void DecNoMoreTrapCount(const UseMapUnit* unit) { AddNoMoreTrapCount(unit, -1); }
    void AddNoMoreTrapCount(const UseMapUnit* unit, int value);

    // The cells of one axis of the range's grid, around `blockId`, that map onto the board; none when min > max.
    void GetNoMoreTrapOnOffArrIndexs(bool forIdX, int blockId, const NoMoreTrapRange* range, int& min, int& max,
                                     int& offsetToBlockId) const;
    bool TryFindTrapsInNoMoreRange(const UseMapUnitMaker* unitMaker, int rotationCount, const UseMapBlock* block,
                                   bool showNoMoreWarning) const;
    void UpdateNoMoreTrapCounter(UseMapBlock* block, const UseMapUnitMaker* unitMaker, bool showNoMoreWarning) const;

private:
    bool HasBlocks() const;

    bool _badNoMoreTrapCount = true;
    UseMapUnitMngr* _unitMngr = nullptr;
    UseMapBlockArr* _blockArr = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
