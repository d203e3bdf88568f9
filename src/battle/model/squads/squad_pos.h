#pragma once

#include "battle/model/squads/squad_column.h"
#include "battle/model/squads/squad_mover.h"

namespace Ostrevan::Ingame::Model {

// Where a squad stands and where it is going.
//
// The formation is laid out around member 0, the pivot, and always settles inside one map block: the one the player
// named, or else the one the pivot stands in. Only the pivot looks for a path; the others walk to their places
// around it. Every value is a cache that the squad marks stale once a step, so all members share one computation.
class SquadPos {
public:
    static constexpr float PosToler = 0.001f;
    static constexpr float MoveToSquadSpeedScale = 1.2f;

    explicit SquadPos(SquadMemberList& members) : _members(members), _mover(members) {}

    void SetDst(const Vec3& pos);
    void SetDst(const Vec3& pos, const Vec3& /*forwardXZNorm*/) { SetDst(pos); }
    // One step of a member's walk to its place.
    void UpdateMoveToSquad(float moveDuration, const ISquadMember* squadMember);

    // Null when more members have joined than any formation holds.
    const SquadColumn* GetColumn();
    const Vec3& GetCurPivotPos();
    const Vec3& GetCurPivotForwardXZNorm();
    const Vec3& GetDstBlockCenterPos();
    const Vec3& GetDstPivotForwardXZNorm() const { return _dstPivotForwardXZNorm; }
    const Vec3& GetNextPivotPos(float moveDuration);
    const Vec3& GetNextPivotForwardXZNorm(float moveDuration);
    bool IsInDstBlock(const Vec3& pos);
    // The pivot's final place, which is known only once `pivotPos` lies in the destination block.
    bool TryGetDstPivotPos(const Vec3& pivotPos, Vec3& dstPivotPos);
    bool TryGetDstPivotPos(Vec3& dstPivotPos) { return TryGetDstPivotPos(GetCurPivotPos(), dstPivotPos); }
    bool IsInSquad(const Vec3& pos);
    bool DoesSquadNeedMove();
    bool DoesMemberNeedMove(int memberIndex, const Vec3& memberPos);
    static bool DoesNeedMove(float posDiff) { return std::abs(posDiff) > PosToler; }
    bool CanMoveOverTrap() const { return _mover.CanMoveOverTrap(); }

    // Mark values stale. `ClearCurPos` covers all that follows from the members' positions.
    void Clear();
    void ClearCurPos();
    void ClearDst() { _badDstBlock = _badDstPivotPos = _badDstPivotForwardXZNorm = true; }
    void ClearDstIfInDstBlock(const Vec3& pos);
    void ClearColumn() { _badColumn = true; }
    void ClearCurPivot() { _badCurPivot = true; }
    void ClearDstPivotPos() { _badDstPivotPos = true; }
    void ClearSquadNeedMove() { _badSquadNeedMove = true; }
    void ClearNextPivot() { _badNextPivot = true; }

private:
    static bool Differs(const Vec3& a, const Vec3& b) { return DoesNeedMove(a.x - b.x) || DoesNeedMove(a.z - b.z); }

    void UpdateCurPivot();
    void UpdateDstBlock();
    void UpdateDstPivot();
    void UpdateNextPivot(float moveDuration, bool checkNoPath);
    bool StepPivot(float moveDuration, bool checkNoPath);
    bool StepPivotTowards(const Vec3& toPos, float moveDuration, bool checkNoPath);

    SquadMemberList& _members;
    SquadMover _mover;

    const SquadColumn* _column = nullptr;
    bool _badColumn = true;

    Vec3 _curPivotPos{};
    Vec3 _curPivotForwardXZNorm = kForward;
    bool _badCurPivot = true;

    int _dstBlock_x = 0;
    int _dstBlock_z = 0;
    Vec3 _dstBlockCenterPos{};
    bool _badDstBlock = true;

    Vec3 _dstPivotPos{};
    Vec3 _dstPivotForwardXZNorm = kForward;
    bool _badDstPivotPos = true;
    bool _badDstPivotForwardXZNorm = true;

    bool _squadNeedMove = false;
    bool _badSquadNeedMove = true;

    Vec3 _nextPivotPos{};
    Vec3 _nextPivotForwardXZNorm = kForward;
    bool _badNextPivot = true;
};

}  // namespace Ostrevan::Ingame::Model
