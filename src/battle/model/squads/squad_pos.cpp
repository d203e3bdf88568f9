/*
 * Works out, once per step, where the squad's pivot goes next, and derives each member's place
 * from it. Getters refresh stale values on demand: the column depends on the joined count, the
 * final place on the column and destination block, and the next pose on all of these.
 * UpdateMoveToSquad is where members enter; the first one to call it pays for the pivot's step and
 * the rest reuse it. Blocks are looked up with the default world mask, whatever the member's own
 * mask is.
 */
#include "battle/model/squads/squad_pos.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/squads/squad_member_list.h"
#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {

namespace {

constexpr int kWorldMask = SquadMover::kDefaultWorldMask;

}  // namespace

void SquadPos::Clear() {
    _mover.Clear();
    ClearCurPos();
    ClearDst();
}

void SquadPos::ClearCurPos() {
    // The destination block and the chosen facing stay valid, so marking positions stale at each
    // step does not drop the current order.
    _badColumn = _badCurPivot = _badDstPivotPos = _badSquadNeedMove = _badNextPivot = true;
}

void SquadPos::ClearDstIfInDstBlock(const Vec3& pos) {
    // The stale test has to come first: IsInDstBlock would otherwise fill in the pivot's own block
    // as the destination and compare against that.
    if (!_badDstBlock && IsInDstBlock(pos)) ClearDst();
}

const SquadColumn* SquadPos::GetColumn() {
    if (_badColumn) {
        // An empty squad is given the column for one member. A null result is cached like any
        // other.
        _column = SquadColumn::GetColumn(std::max(1, _members.GetJoinedCount()));
        _badColumn = false;
    }
    return _column;
}

void SquadPos::UpdateCurPivot() {
    const Unit* pivot = _badCurPivot ? _members.GetPivotMember() : nullptr;
    // Without a pivot the last known pose is kept and the flag stays set, so the next call tries
    // again.
    if (!pivot) return;
    _curPivotPos = FlatXZ(pivot->GetPhy()->GetRootPos());
    _curPivotForwardXZNorm = pivot->GetPhy()->GetRootForwardXZNorm();
    _badCurPivot = false;
}

const Vec3& SquadPos::GetCurPivotPos() {
    UpdateCurPivot();
    return _curPivotPos;
}

const Vec3& SquadPos::GetCurPivotForwardXZNorm() {
    UpdateCurPivot();
    return _curPivotForwardXZNorm;
}

void SquadPos::SetDst(const Vec3& pos) {
    // A point in the block already chosen changes nothing, which keeps the place and facing. The
    // stale test also prevents endless recursion, because IsInDstBlock calls UpdateDstBlock, which
    // calls back here while the block is stale.
    if (!_badDstBlock && IsInDstBlock(pos)) return;
    IModelHandler* model = ModelHandler::instance();
    model->GetBlockIdForPos(kWorldMask, pos, _dstBlock_x, _dstBlock_z);
    _dstBlockCenterPos = model->GetBlockCenterPos(kWorldMask, _dstBlock_x, _dstBlock_z);
    _mover.SetDstBlockInitd();
    _badDstBlock = false;
    _badDstPivotPos = _badDstPivotForwardXZNorm = true;
}

void SquadPos::UpdateDstBlock() {
    if (_badDstBlock) SetDst(GetCurPivotPos());
}

const Vec3& SquadPos::GetDstBlockCenterPos() {
    UpdateDstBlock();
    return _dstBlockCenterPos;
}

bool SquadPos::IsInDstBlock(const Vec3& pos) {
    UpdateDstBlock();
    int block_x = 0;
    int block_z = 0;
    ModelHandler::instance()->GetBlockIdForPos(kWorldMask, pos, block_x, block_z);
    return block_x == _dstBlock_x && block_z == _dstBlock_z;
}

void SquadPos::UpdateDstPivot() {
    const SquadColumn* column = _badDstPivotPos ? GetColumn() : nullptr;
    // With no column the place stays stale, and TryGetDstPivotPos then reports failure.
    if (!column) return;
    UpdateDstBlock();
    // The facing is chosen on entering the block and then kept, or the squad would turn as it took its places.
    _dstPivotPos = _badDstPivotForwardXZNorm
                       ? column->GetPivotInBlock(_dstBlockCenterPos, GetCurPivotPos(), _dstPivotForwardXZNorm)
                       : column->GetPivotInBlock(_dstBlockCenterPos, _dstPivotForwardXZNorm);
    _badDstPivotPos = _badDstPivotForwardXZNorm = false;
}

bool SquadPos::TryGetDstPivotPos(const Vec3& pivotPos, Vec3& dstPivotPos) {
    if (IsInDstBlock(pivotPos)) {
        UpdateDstPivot();
    } else {
        // Outside the block the facing is dropped as well, so it is chosen anew from the side on
        // which the pivot enters.
        _badDstPivotPos = _badDstPivotForwardXZNorm = true;
    }
    dstPivotPos = _badDstPivotPos ? kZero3 : _dstPivotPos;
    return !_badDstPivotPos;
}

bool SquadPos::IsInSquad(const Vec3& pos) {
    const SquadColumn* column = GetColumn();
    return column && SqrLengthXZ(pos - GetCurPivotPos()) <= column->GetSquadRadiusSqr();
}

bool SquadPos::DoesSquadNeedMove() {
    if (_badSquadNeedMove) {
        Vec3 dstPivotPos;
        // The order matters: TryGetDstPivotPos refreshes the current pose and the final facing
        // that the two comparisons read directly from the fields.
        _squadNeedMove = !TryGetDstPivotPos(dstPivotPos) || Differs(_curPivotPos, dstPivotPos) ||
                         Differs(_curPivotForwardXZNorm, _dstPivotForwardXZNorm);
        _badSquadNeedMove = false;
    }
    return _squadNeedMove;
}

bool SquadPos::DoesMemberNeedMove(int memberIndex, const Vec3& memberPos) {
    // While the pivot still has to move or turn, every member counts as needing to move, even one
    // that stands exactly at its place.
    if (DoesSquadNeedMove()) return true;
    const SquadColumn* column = GetColumn();
    if (!column) return false;
    return Differs(GetCurPivotPos() + column->GetOffsetFromPivot(memberIndex, GetCurPivotForwardXZNorm()), memberPos);
}

const Vec3& SquadPos::GetNextPivotPos(float moveDuration) {
    UpdateNextPivot(moveDuration, true);
    return _nextPivotPos;
}

const Vec3& SquadPos::GetNextPivotForwardXZNorm(float moveDuration) {
    UpdateNextPivot(moveDuration, true);
    return _nextPivotForwardXZNorm;
}

void SquadPos::UpdateNextPivot(float moveDuration, bool checkNoPath) {
    // The first caller in a step fixes the result, so a different moveDuration passed later has no
    // effect until the value is marked stale again.
    if (!_badNextPivot) return;
    if (!DoesSquadNeedMove()) {
        _nextPivotPos = GetCurPivotPos();
        _nextPivotForwardXZNorm = GetCurPivotForwardXZNorm();
    } else if (!StepPivot(moveDuration, checkNoPath)) {
        // The order cannot be carried out: the squad settles in the block it stands in.
        ClearDst();
        // With checkNoPath off, a failed search is accepted and StepPivot returns true, so this
        // recurses only once.
        UpdateNextPivot(moveDuration, false);
    }
    _badNextPivot = false;
}

bool SquadPos::StepPivot(float moveDuration, bool checkNoPath) {
    _mover.SetCurPos(GetCurPivotPos());
    Vec3 dstPivotPos;
    if (!TryGetDstPivotPos(dstPivotPos)) {
        // Until the final place is known, the pivot heads for the block's centre. If that step
        // ends inside the block, the place becomes known and the step is worked out again towards
        // it. GetRootPos still gives the starting position, so the second result replaces the
        // first and does not add to it.
        if (!StepPivotTowards(GetDstBlockCenterPos(), moveDuration, checkNoPath)) return false;
        if (!TryGetDstPivotPos(_nextPivotPos, dstPivotPos)) return true;
    }
    if (!StepPivotTowards(dstPivotPos, moveDuration, checkNoPath)) return false;
    // Arrival is judged on x and z with a tolerance of 0.001: a gap of 0.0005 on both counts as
    // there, 0.002 on either does not. Taking the final facing here is what lets DoesSquadNeedMove
    // become false.
    if (!Differs(_nextPivotPos, dstPivotPos)) _nextPivotForwardXZNorm = _dstPivotForwardXZNorm;
    return true;
}

bool SquadPos::StepPivotTowards(const Vec3& toPos, float moveDuration, bool checkNoPath) {
    const Unit* pivot = _members.GetPivotMember();
    ModelHandler::instance()->UpdateMove(&_mover, /*toDetectedTarget=*/true, /*toEnemy=*/false, toPos,
                                         pivot ? pivot->GetMoveSpeed() : 0, moveDuration, nullptr);
    // The flag is popped before checkNoPath is looked at, so it is cleared even when the failure
    // is ignored.
    if (_mover.PopNoPath() && checkNoPath) return false;
    _nextPivotPos = _mover.GetNextPos();
    _nextPivotForwardXZNorm = _mover.GetNextForwardXZNorm();
    return true;
}

void SquadPos::UpdateMoveToSquad(float moveDuration, const ISquadMember* squadMember) {
    Unit* unit = squadMember ? _members.GetUnit(squadMember->GetMemberIndex()) : nullptr;
    if (!unit) return;
    UpdateNextPivot(moveDuration, true);

    const int index = squadMember->GetMemberIndex();
    // The pivot takes the computed pose as it is, since its path has already been searched through
    // the mover.
    if (index == SquadMemberList::PivotIndex) {
        unit->GetPhy()->SetNextRootPos(_nextPivotPos, /*nextIsOnGround=*/true);
        unit->GetPhy()->SetNextRootForwardXZNorm(_nextPivotForwardXZNorm);
        return;
    }

    const SquadColumn* column = GetColumn();
    if (!column) return;
    IModelHandler* model = ModelHandler::instance();
    const Vec3 place = model->GetClosestLandablePos(
        unit->GetWorldMask(), unit->IsFlagOn(UnitFlag::Mask_AirMover), _nextPivotPos,
        column->GetOffsetFromPivot(index, _nextPivotForwardXZNorm), unit->GetPhy()->GetBodyRadius(), nullptr);
    // The higher speed lets a member gain on a moving formation: at a move speed of 5 it walks at
    // 6.
    model->UpdateMove(unit, /*toDetectedTarget=*/true, /*toEnemy=*/false, place,
                      unit->GetMoveSpeed() * MoveToSquadSpeedScale, moveDuration, nullptr);
}

}  // namespace Ostrevan::Ingame::Model
