/*
 * Lets the tile map's pathfinding step a whole squad as if it were one unit. Questions about build
 * go to member 0, while position, facing and trap crossing are answered from state held here. A
 * step has a fixed order: SetCurPos seeds both positions, the tile map writes its result through
 * the setters, and the owner then reads PopNoPath and the next position and facing. The member
 * list is held by reference and must outlive this object.
 */
#pragma once

#include <utility>

#include "battle/model/common/model_fwd.h"
#include "battle/model/tilemap/i_mover_in_tile_map.h"

namespace Ostrevan::Ingame::Model {

class SquadMemberList;

// Presents a squad's pivot to the tile map's pathfinding. It has the build of member 0 but moves no unit: the result
// of a step is kept here for the whole squad to read.
class SquadMover final : public IMoverInTileMap {
public:
    static constexpr int kDefaultWorldMask = 1;

    explicit SquadMover(const SquadMemberList& members) : _members(members) {}

    void Clear();
    // Unless the tile map moves the pivot, it stays here.
    void SetCurPos(const Vec3& pos) { _curPos = _nextPos = pos; }
    const Vec3& GetNextPos() const { return _nextPos; }
    const Vec3& GetNextForwardXZNorm() const { return _nextForwardXZNorm; }
    // Reading also clears the flag, so a failed search is reported once and cannot spill over into
    // the next step.
    bool PopNoPath() { return std::exchange(_noPath, false); }
    void SetDstBlockInitd() { _dstBlockInitd = true; }
    Unit* GetUnit() const;
    IMoverInTileMap* GetUnitMover() const;

    std::string GetTrName() const override { return Ask(&IMoverInTileMap::GetTrName); }
    bool IsMonster() const override { return Ask(&IMoverInTileMap::IsMonster); }
    int GetAllianceId() const override { return Ask(&IMoverInTileMap::GetAllianceId); }
    bool IsAirUnit() const override { return Ask(&IMoverInTileMap::IsAirUnit); }
    bool CanMoveFreely() const override { return Ask(&IMoverInTileMap::CanMoveFreely); }
    float GetBodyRadius() const override { return Ask(&IMoverInTileMap::GetBodyRadius); }
    float GetMinNormalAtkDistEnd() const override { return Ask(&IMoverInTileMap::GetMinNormalAtkDistEnd); }
    float GetToTargetMoveStopDist() const override { return Ask(&IMoverInTileMap::GetToTargetMoveStopDist); }
    bool DoesNeedKeepInBossRoom() const override { return Ask(&IMoverInTileMap::DoesNeedKeepInBossRoom); }
    // An empty squad answers with the default mask here, where the other forwarded questions fall
    // back to zero, false or an empty string.
    int GetWorldMask() const override { return Ask(&IMoverInTileMap::GetWorldMask, kDefaultWorldMask); }

    bool IsGroupLeader() const override { return true; }
    bool IsLeader() const override { return true; }
    Vec3 GetRootPos() const override { return _curPos; }
    bool IsInEscalator() const override { return false; }
    Vec3 GetEscalatorDirXZNorm() const override { return kZero3; }
    float GetEscalatorSpeed() const override { return 0; }
    // False until a destination block has been set after the last Clear; later destinations leave
    // it true.
    bool CanMoveOverTrap() const override { return _dstBlockInitd; }
    void SetNextRootPos(const Vec3& pos) override { _nextPos = pos; }
    void SetNextRootForwardXZNorm(const Vec3& dir) override { _nextForwardXZNorm = dir; }
    void SetNoPath() override { _noPath = true; }
    void Destroy() override {}

private:
    // Member 0's answer.
    template <class T>
    T Ask(T (IMoverInTileMap::*question)() const, T withoutMember = {}) const {
        const IMoverInTileMap* mover = GetUnitMover();
        return mover ? (mover->*question)() : withoutMember;
    }

    const SquadMemberList& _members;
    Vec3 _curPos{};
    Vec3 _nextPos{};
    // SetCurPos leaves this alone, so a step in which the tile map sets no facing yields the
    // previous one again.
    Vec3 _nextForwardXZNorm = kForward;
    bool _dstBlockInitd = false;
    bool _noPath = false;
};

}  // namespace Ostrevan::Ingame::Model
