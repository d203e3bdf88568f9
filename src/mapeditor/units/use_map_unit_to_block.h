#pragma once

#include <memory>

#include "engine/math/math.h"

namespace Ostrevan::inline Engine {
class Camera;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::Setting {
class MapSetting;
class StageMapIO;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class NoMoreTrapRangeChecker;
class UseMapBlock;
class UseMapBlockArr;
class UseMapBlockList;
class UseMapBlockPath;
class UseMapDetachedUnitList;
class UseMapUiMngr;
class UseMapUnit;
class UseMapUnitMaker;
class UseMapUnitMngr;

// The rules that tie units to the board's blocks. An attached unit fills a block's terrain or attached slot, is paid
// for, raises the no-more-trap counts around it and, for terrain, shapes the monster path; a detached one lies over a
// block while the player moves it and costs nothing. Every change that may alter the board's message marks it stale.
class UseMapUnitToBlock {
public:
    UseMapUnitToBlock(Setting::MapSetting* mapSetting, UseMapUnitMngr* unitMngr, UseMapBlockArr* blockArr,
                      UseMapBlockPath* pathMngr, NoMoreTrapRangeChecker* noMoreTrapChecker, UseMapUiMngr* uiMngr,
                      Setting::StageMapIO* stageMapIO);
    ~UseMapUnitToBlock();
    UseMapUnitToBlock(const UseMapUnitToBlock&) = delete;
    UseMapUnitToBlock& operator=(const UseMapUnitToBlock&) = delete;

    void SetBoardDirty();
    UseMapDetachedUnitList* GetDetachedUnits() const { return _detachedUnits.get(); }
    UseMapBlockList* GetUnitAttachedBlockList() const { return _unitAttachedBlockList.get(); }

    bool CanAttachToBlock(const UseMapUnitMaker* unitMaker, UseMapBlock* block, bool isPaid, int rotationCount,
                          bool forRollback) const;
    bool CanAttachToBlock(const UseMapUnit* unit, UseMapBlock* block, bool forRollback) const;
    void AddDetachedUnitToBlock(UseMapUnit* unit, UseMapBlock* block);
    void PopDetachedUnitFromBlock(UseMapUnit* unit);
    void PopAttachedUnitFromBlock(UseMapUnit* unit);
    void PopUnitFromBlock(UseMapUnit* unit);
    void AttachUnitToBlock(UseMapUnit* unit, UseMapBlock* block);
    bool TryAttachUnit(UseMapUnit* unit, bool forRollback);
    void DestroyUnit(UseMapUnit* unit);
    void DestroyUnitInBlockReset(UseMapUnit* unit);
    void ResetBlocks();
    UseMapUnit* GetTouchedUnit(const Camera* camera, const Vec2& touchPixel) const;

private:
    std::unique_ptr<UseMapDetachedUnitList> _detachedUnits;
    std::unique_ptr<UseMapBlockList> _unitAttachedBlockList;
    Setting::MapSetting* _mapSetting = nullptr;
    UseMapUnitMngr* _unitMngr = nullptr;
    UseMapBlockArr* _blockArr = nullptr;
    UseMapBlockPath* _pathMngr = nullptr;
    NoMoreTrapRangeChecker* _noMoreTrapChecker = nullptr;
    UseMapUiMngr* _uiMngr = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
