#pragma once

#include <vector>

#include "mapeditor/ui/use_map_unit_change.h"

namespace Ostrevan::Ingame::UseMap {

class NoMoreTrapRangeChecker;
class UseMapBlock;
class UseMapBlockArr;
class UseMapBoardView;
class UseMapBossRoom;
class UseMapTrapMode;
class UseMapUnit;
class UseMapUnitMaker;
class UseMapUnitMngr;

// The cell marks that tell the player where the unit in hand, or the current palette mode, may go. A change only
// marks the picture stale; the next frame's update redraws it once.
class UseMapBlockFx : public IUseMapUnitChangeCallback {
public:
    virtual ~UseMapBlockFx() = default;

    void HandleUnitChange(UseMapUnitChange changeType, IUseMapUnitUI* unitUi, IUseMapUnitMakerUI* unitMakerUi,
                          bool onOff) override;
    virtual void UpdateView() = 0;

    void SetBadView() { _badView = true; }
    bool PopBadView();

private:
    bool _badView = true;
};

// Draws the cell marks on the board view: for delete, floor and trap mode, for a unit in hand, and for every place
// where the lifted boss room would fit.
class UseMapBlockFxImpl : public UseMapBlockFx {
public:
    UseMapBlockFxImpl(UseMapUnitMngr* unitMngr, UseMapTrapMode* modeCtrl, UseMapBlockArr* blockArr,
                      NoMoreTrapRangeChecker* noMoreTrapChecker, UseMapBossRoom* bossRoom, UseMapBoardView* boardView);

    void UpdateView() override;

    void HideFxs();
    void ShowDeleteModeFxs();
    void ShowFloorModeFxs();
    void ShowTrapModeFxs(const UseMapUnitMaker* unitMaker);
    void ShowUnitFxs(UseMapUnit* unit);
    void ShowBossRoomFxs();

private:
    bool HasFreeRotation(const UseMapUnitMaker* unitMaker, const UseMapBlock* block) const;
    bool IsBossRoomUsableBlock(int x, int z) const;
    void ShowBossRoomWindow(int x, int z, int width, int height);

    UseMapUnitMngr* _unitMngr = nullptr;
    UseMapTrapMode* _modeCtrl = nullptr;
    UseMapBlockArr* _blockArr = nullptr;
    NoMoreTrapRangeChecker* _noMoreTrapChecker = nullptr;
    UseMapBossRoom* _bossRoom = nullptr;
    UseMapBoardView* _boardView = nullptr;
    std::vector<int> _bossRoomAttachableCount_x;
};

}  // namespace Ostrevan::Ingame::UseMap
