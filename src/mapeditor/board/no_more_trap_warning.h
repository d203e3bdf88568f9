#pragma once

#include "mapeditor/ui/use_map_unit_change.h"

namespace Ostrevan::Ingame::UseMap {

class NoMoreTrapRangeChecker;
class UseMapBlock;
class UseMapBlockArr;
class UseMapBossRoom;
class UseMapCostWarning;
class UseMapUnitMaker;
class UseMapUnitMngr;
class UseMapUnitView;
class UseMapWarningTimer;

// The warning marks on units: on the traps that keep a placement out, and a standing mark on every unit whose cell is
// cut off from the path. The standing marks are redrawn with every warning change.
class NoMoreTrapWarning : public IUseMapUnitChangeCallback {
public:
    virtual ~NoMoreTrapWarning() = default;

    void HandleUnitChange(UseMapUnitChange changeType, IUseMapUnitUI* unitUi, IUseMapUnitMakerUI* unitMakerUi,
                          bool onOff) override;
    // Whether a warning was stored; forgets it.
    virtual bool NeedHideWarning() = 0;
    virtual void UpdateView() = 0;

    void HideWarning();
    // Also stops the warning timer and lowers the cost warning, since the selection moved on.
    void SetBadSelectedUnit();
    void SetBadWarning() { _badWarning = true; }
    void ClearBadSelectedUnit() { _badSelectedUnit = false; }
    bool PopBadWarning();
    bool PopBadSelectedUnit();

    void SetCostWarning(UseMapCostWarning* warning) { costWarning = warning; }
    void SetWarningTimer(UseMapWarningTimer* timer) { warningTimer = timer; }

    // Links given by the UI manager.
    UseMapCostWarning* costWarning = nullptr;
    UseMapWarningTimer* warningTimer = nullptr;

private:
    bool _badWarning = true;
    bool _badSelectedUnit = false;
};

// Draws the warning marks through the unit view.
class NoMoreTrapWarningImpl : public NoMoreTrapWarning {
public:
    NoMoreTrapWarningImpl(UseMapUnitMngr* unitMngr, UseMapBlockArr* blockArr, NoMoreTrapRangeChecker* noMoreTrapChecker,
                          UseMapBossRoom* bossRoom, UseMapUnitView* unitView);

    // A maker with a block, or the boss-room flag, stores a warning; anything else clears the stored one.
    void SetWarning(const UseMapUnitMaker* unitMaker, int unitRotationCount, UseMapBlock* block, bool showTrapsInRange,
                    bool showTrapsCoveringBlock, bool showTrapsInBossRoom);
    bool NeedHideWarning() override;
    void UpdateView() override;
    void UpdateWithSelectedUnit();
    void HideWarningFx();

    const UseMapUnitMaker* GetUnitMaker() const { return _unitMaker; }
    int GetUnitRotationCount() const { return _unitRotationCount; }
    UseMapBlock* GetBlock() const { return _block; }
    bool IsShowingTrapsInRange() const { return _showTrapsInRange; }
    bool IsShowingTrapsCoveringBlock() const { return _showTrapsCoveringBlock; }
    bool IsShowingTrapsInBossRoom() const { return _showTrapsInBossRoom; }

private:
    void ClearWarning();

    const UseMapUnitMaker* _unitMaker = nullptr;
    int _unitRotationCount = 0;
    UseMapBlock* _block = nullptr;
    bool _showTrapsInRange = false;
    bool _showTrapsCoveringBlock = false;
    bool _showTrapsInBossRoom = false;
    UseMapUnitMngr* _unitMngr = nullptr;
    UseMapBlockArr* _blockArr = nullptr;
    NoMoreTrapRangeChecker* _noMoreTrapChecker = nullptr;
    UseMapBossRoom* _bossRoom = nullptr;
    UseMapUnitView* _unitView = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
