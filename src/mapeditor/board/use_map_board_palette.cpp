// What a tap on the board does in each palette mode, the choice of a new trap's turn, and the clean-up of units cut
// off from the path.
#include "battle/setup/records/floor_info.h"
#include "battle/setup/records/map_block_setting.h"
#include "battle/setup/records/use_map_unit_data.h"
#include "mapeditor/board/no_more_trap_warning.h"
#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/board/use_map_board.h"
#include "mapeditor/ui/use_map_floor_mode.h"
#include "mapeditor/ui/use_map_trap_mode.h"
#include "mapeditor/ui/use_map_ui_mngr.h"
#include "mapeditor/units/no_more_trap_range.h"
#include "mapeditor/units/no_more_trap_range_checker.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_maker.h"
#include "mapeditor/units/use_map_unit_to_block.h"
#include "mapeditor/view/use_map_board_view.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

// Has to stay 4: the flag arrays in this file hold four entries and are indexed up to this count,
// and each offset table lists four turns.
constexpr int RotationCount = UseMapUnitMaker::RotationCount;

// The cell that each turn faces, first its side and then its corner, by rotation count: 0 faces +z, 1 +x, 2 -z, 3 -x.
constexpr std::array<std::array<int, 2>, RotationCount> SideOffsets = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
// Each corner is the side of its turn plus the side of the next one. Turn 0 gives (0, 1) + (1, 0)
// = (1, 1), and turn 3 gives (-1, 0) + (0, 1) = (-1, 1).
constexpr std::array<std::array<int, 2>, RotationCount> CornerOffsets = {{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};

}  // namespace

// Gives one flag per turn, true when that turn is blocked. Flags of duplicate turns are
// placeholders until SelectTrapRotation resolves them. With turn 0 clear, turn 1 blocked, and
// turns 2 and 3 duplicating 0 and 1, the result is {false, true, true, true} and hasNoTrapRotation
// is true.
std::optional<std::array<bool, 4>> UseMapBoard::HasTrapsInRangePerRotation(const UseMapUnitMaker* unitMaker,
                                                                           const UseMapBlock* block,
                                                                           bool& hasNoTrapRotation) const {
    hasNoTrapRotation = false;
    if (!unitMaker || !block) return std::nullopt;
    std::array<bool, 4> hasTraps{};
    for (int rotation = 0; rotation < RotationCount; ++rotation) {
        const NoMoreTrapRange* range = unitMaker->GetNoMoreTrapRange(rotation);
        bool& flag = hasTraps[static_cast<size_t>(rotation)];
        // A turn without a range has nothing to limit, so it counts as clear.
        if (!range) {
            flag = false;
            hasNoTrapRotation = true;
        } else if (range->IsDuplicated()) {
            // A placeholder: the turn it duplicates decides.
            flag = true;
        } else {
            flag = _noMoreTrapChecker->TryFindTrapsInNoMoreRange(unitMaker, rotation, block, false);
            if (!flag) hasNoTrapRotation = true;
        }
    }
    return hasTraps;
}

// Takes the cell as the new best when its distance is below the best so far, updating both
// reference arguments. minDist means nothing until hasMinDist is true. A negative distance rules
// the cell out, and on a tie the earlier cell stays.
bool UseMapBoard::IsShorterDistBlock(int blockIdX, int blockIdZ, bool& hasMinDist, int& minDist) const {
    const UseMapBlock* block = _blockArr->GetBlock(blockIdX, blockIdZ);
    if (!block || block->GetDist() < 0) return false;
    if (hasMinDist && block->GetDist() >= minDist) return false;
    hasMinDist = true;
    minDist = block->GetDist();
    return true;
}

// The flags arrive by value, so resolving the duplicates here does not alter the caller's copy.
int UseMapBoard::SelectTrapRotation(const UseMapUnitMaker* unitMaker, int blockIdX, int blockIdZ,
                                    std::optional<std::array<bool, 4>> hasTrapsInRange) const {
    if (!unitMaker || !hasTrapsInRange) return 0;
    std::array<bool, 4>& hasTraps = *hasTrapsInRange;
    // Copies the flag of the duplicated turn over each placeholder. {false, true, true, true},
    // with turns 2 and 3 duplicating 0 and 1, becomes {false, true, false, true}. Turn 0 is taken
    // as it is.
    for (int rotation = 1; rotation < RotationCount; ++rotation) {
        const NoMoreTrapRange* range = unitMaker->GetNoMoreTrapRange(rotation);
        int dupIndex = range ? range->GetDupIndex() : -1;
        if (dupIndex >= 0 && dupIndex < RotationCount) {
            hasTraps[static_cast<size_t>(rotation)] = hasTraps[static_cast<size_t>(dupIndex)];
        }
    }
    bool hasMinDist = false;
    int minDist = 0;
    int result = 0;
    // Sides are tried before corners, and a corner counts only if no side qualified, however near
    // the corner is. With all turns clear and side distances 7, 4, 4 and -1, turn 1 wins: 4 beats
    // 7, the second 4 is only a tie, and -1 is not walkable. If turn 1 were blocked, turn 2 would
    // win.
    for (const std::array<std::array<int, 2>, RotationCount>* offsets : {&SideOffsets, &CornerOffsets}) {
        for (int rotation = 0; rotation < RotationCount; ++rotation) {
            if (hasTraps[static_cast<size_t>(rotation)]) continue;
            const std::array<int, 2>& offset = (*offsets)[static_cast<size_t>(rotation)];
            if (IsShorterDistBlock(blockIdX + offset[0], blockIdZ + offset[1], hasMinDist, minDist)) result = rotation;
        }
        if (hasMinDist) return result;
    }
    // With no walkable neighbour the trap still takes a turn whose range is clear, so that it is never fixed with a
    // limiting trap in its range.
    for (int rotation = 0; rotation < RotationCount; ++rotation) {
        if (!hasTraps[static_cast<size_t>(rotation)]) return rotation;
    }
    // Every turn is blocked. ApplyTrapModeTouch gives up before it gets this far in that case.
    return 0;
}

void UseMapBoard::ApplyTrapModeTouch(int blockX, int blockZ, UseMapUnit* touchedUnit) {
    // Warnings from the previous tap are cleared before the mode is looked at, so they also
    // disappear on a delete or floor tap.
    _uiMngr->HideCostWarning();
    _uiMngr->HideNoMoreTrapWarning();
    _uiMngr->StartWarningTimer();
    if (_modeCtrl->IsDeleteMode()) {
        ApplyDeleteToTouch(blockX, blockZ, touchedUnit);
        return;
    }
    if (_modeCtrl->IsFloorMode()) {
        ApplyFloorToTouch(blockX, blockZ, touchedUnit);
        return;
    }
    UseMapUnitMaker* maker = _modeCtrl->GetModeMaker();
    UseMapBlock* block = _blockArr->GetBlock(blockX, blockZ);
    if (!maker || !block || !block->CanBeAllocTo(maker, false)) return;
    bool costOver = false;
    bool maxCountOver = false;
    bool canPay = block->CanPayCost(maker, costOver, maxCountOver);
    // A failed payment does not return yet. The range checks below still run, so one tap can show
    // both the cost warning and the range warning.
    if (!canPay) _uiMngr->ShowCostWarning(maker->IsUnitType(UseMapUnitMaker::Type_Ground), costOver, maxCountOver);
    bool hasNoTrapRotation = false;
    std::optional<std::array<bool, 4>> hasTraps = HasTrapsInRangePerRotation(maker, block, hasNoTrapRotation);
    const NoMoreTrapCount* count = block->GetNoMoreTrapCount(maker, false);
    bool covered = count && count->count > 0;
    // Two separate obstacles: every turn of the new trap would have a limiting trap in its range,
    // or the cell itself already has a positive no-more-trap count for this maker.
    if (!hasNoTrapRotation || covered) {
        _noMoreTrapWarning->SetWarning(maker, 0, block, !hasNoTrapRotation, covered, false);
    }
    if (!canPay || !hasNoTrapRotation || covered) return;
    // Nothing is created until the cost and both range tests have passed, so a refused tap leaves
    // no unit to clean up.
    UseMapUnit* unit = MakeUnit(maker, blockX, blockZ, nullptr, false);
    if (!unit) return;
    // The turn is set before attaching, so the trap is already facing its final way when it is
    // bound to the block.
    unit->SetRotationCount(SelectTrapRotation(maker, blockX, blockZ, hasTraps));
    _unitToBlock->AttachUnitToBlock(unit, block);
    unit->StartAnimDown();
    _uiMngr->SetUnitAttachedInTrapMode();
}

void UseMapBoard::ApplyDeleteToTouch(int blockX, int blockZ, UseMapUnit* touchedUnit) {
    // The unit found under the finger wins over the one in the touched cell; the two can differ.
    UseMapUnit* unit = touchedUnit ? touchedUnit : _blockArr->GetBlockUnit(blockX, blockZ);
    if (!unit) return;
    const Setting::UseMapUnitData* data = unit->GetData();
    if (data && data->noDestroy) _uiMngr->ShowCannotDeleteGoldBoxMsg();
    // Deletion is decided by CanDelete alone. A unit it refuses stays, and the message above
    // appears only for units whose data says noDestroy.
    if (!unit->CanDelete()) return;
    _unitToBlock->DestroyUnit(unit);
    _uiMngr->SetUnitDestroyedInDeleteMode();
}

int UseMapBoard::ConvertFloorSlopeDir(FloorSlopeDirType dir) {
    switch (dir) {
        case FloorSlopeDirType::East: return Setting::BorderDir::Right;
        case FloorSlopeDirType::West: return Setting::BorderDir::Left;
        case FloorSlopeDirType::South: return Setting::BorderDir::Bottom;
        case FloorSlopeDirType::North: return Setting::BorderDir::Top;
        default: return Setting::BorderDir::None;
    }
}

// Works on the cell and ignores the touched unit. Cells without a view, or whose final type is not
// Ground, are left alone. One-third slope, up and east, for example, becomes SlopeUp(3,
// BorderDir::Right).
void UseMapBoard::ApplyFloorToTouch(int blockX, int blockZ, UseMapUnit*) {
    UseMapBlock* block = _blockArr->GetBlock(blockX, blockZ);
    UseMapBoardView::BlockHandle* view = block ? block->GetView() : nullptr;
    const Setting::MapBlockSetting* blockData = block ? block->GetBlockData() : nullptr;
    if (!view || !blockData || blockData->_finalType != Setting::MapBlockSetting::BlockType::Ground) return;
    FloorUpDownType upDown = _modeCtrl->GetFloorUpDownType();
    int dir = ConvertFloorSlopeDir(_modeCtrl->GetFloorSlopeDirType());
    // Pieces of a full slope: a third climbs one floor over three cells, a half over two.
    int maxSlopePieceNumber = 0;
    switch (_modeCtrl->GetFloorModeType()) {
        case FloorModeType::SlopeDir:
            // Changing the direction needs no up or down choice, so this case finishes before that
            // choice is tested.
            view->ChangeSlopeDir(dir);
            SetBoardDirty();
            return;
        case FloorModeType::Floor: break;
        case FloorModeType::OneThirdSlope: maxSlopePieceNumber = 3; break;
        case FloorModeType::OneSecondSlope: maxSlopePieceNumber = 2; break;
        default: return;
    }
    // Without this return, None would be taken for down below, since that branch only asks whether
    // the choice is up.
    if (upDown == FloorUpDownType::None) return;
    bool up = upDown == FloorUpDownType::Up;
    // Zero means plain floor mode, which moves the whole cell and uses no direction.
    if (maxSlopePieceNumber == 0) {
        if (up) {
            view->FloorUp();
        } else {
            view->FloorDown();
        }
    } else if (up) {
        view->SlopeUp(maxSlopePieceNumber, dir);
    } else {
        view->SlopeDown(maxSlopePieceNumber, dir);
    }
    SetBoardDirty();
}

// Destroys deletable units on blocks that are not connected to the ground. If the top unit may not
// be deleted, the whole cell is skipped, including any piece beneath it.
void UseMapBoard::DestroyDisconnectedUnits() {
    const std::vector<std::unique_ptr<UseMapBlock>>& blocks = _blockArr->GetBlocks();
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        UseMapBlock* block = it->get();
        if (!block || block->IsConnectedToGround()) continue;
        UseMapUnit* unit = block->GetUnit();
        if (!unit || !unit->CanDelete()) continue;
        _unitToBlock->DestroyUnit(unit);
        // Under a destroyed trap, its ground piece.
        UseMapUnit* under = block->GetUnit();
        // GetUnit is asked a second time because the first pointer belongs to a destroyed unit,
        // and the block now reports what was underneath, or null.
        if (under && under->CanDelete()) _unitToBlock->DestroyUnit(under);
    }
}

}  // namespace Ostrevan::Ingame::UseMap
