/*
 * Keeps the stale flags of the range overlay apart from its drawing. The base class turns unit
 * changes and direct requests into flags; the derived class takes the flags in UpdateView and
 * marks the cells. Calling a setter draws nothing by itself.
 */
#pragma once

#include "mapeditor/ui/use_map_unit_change.h"

namespace Ostrevan::Ingame::UseMap {

class NoMoreTrapRangeChecker;
class UseMapBlockArr;
class UseMapBoardView;
class UseMapBossRoom;
class UseMapUnit;
class UseMapUnitMngr;

// Marks the cells that the selected unit's no-more-trap range keeps other traps off; hidden while the unit is dragged.
class NoMoreTrapRangeView : public IUseMapUnitChangeCallback {
public:
    virtual ~NoMoreTrapRangeView() = default;

    void HandleUnitChange(UseMapUnitChange changeType, IUseMapUnitUI* unitUi, IUseMapUnitMakerUI* unitMakerUi,
                          bool onOff) override;
    virtual void UpdateView() = 0;

    void HideRange();
    void SetBadView() { _badView = true; }
    void SetBadSelectedUnit() { _badSelectedUnit = true; }
    bool PopBadView();
    bool PopBadSelectedUnit();

private:
    // Starts set, so the first update clears the marks even when no unit has changed.
    bool _badView = true;
    bool _badSelectedUnit = false;
};

// Draws the range marks on the board view.
class NoMoreTrapRangeViewImpl : public NoMoreTrapRangeView {
public:
    NoMoreTrapRangeViewImpl(UseMapUnitMngr* unitMngr, UseMapBlockArr* blockArr,
                            NoMoreTrapRangeChecker* noMoreTrapChecker, UseMapBossRoom* bossRoom,
                            UseMapBoardView* boardView);

    void UpdateView() override;
    // Needs a board view, which UpdateView has checked; a null unit just clears the marks.
    void ShowNoMoreTrapRange(const UseMapUnit* unit);
    void ShowNoMoreTrapRangeInBossRoom();

private:
    // These pointers are borrowed, so the objects must outlive this view.
    UseMapUnitMngr* _unitMngr = nullptr;
    UseMapBlockArr* _blockArr = nullptr;
    NoMoreTrapRangeChecker* _noMoreTrapChecker = nullptr;
    UseMapBossRoom* _bossRoom = nullptr;
    UseMapBoardView* _boardView = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
