#pragma once

#include <array>
#include <optional>

#include "battle/model/tilemap/map_tool.h"

namespace Ostrevan::Ingame::Model {

// Searches, in growing rings, for the nearest place where a body that overlaps walls fits on landable tiles.
class LandableDirFinder {
public:
    // With `bossRoomLines`, the place must also lie inside the boss room.
    LandableDirFinder(const MapTool& tool, const Vec3& pos, float radius, const IntRange& body,
                      const RunTable& landableLines, const RunTable* bossRoomLines);

    bool Find();

    Vec3 dirToLandable;  // A unit vector along an axis; the whole displacement for a diagonal.
    float distToLandable = 0.0f;
    IntRange wall;  // The tiles between the body and the place.

private:
    // The body moved some tiles along one axis.
    struct Shift {
        TileDir dir;
        int count;
    };

    std::array<TileDir, 4> RankDirs() const;
    float GetDistTo(TileDir dir) const { return _distTo[static_cast<int>(dir)]; }
    bool SearchAxisParallelDir(TileDir dir, int phase, bool& canNextPhase);
    bool SearchQuadrant(TileDir aDir, TileDir bDir, int phase, bool& canNextPhase);
    bool TryShifts(std::initializer_list<Shift> shifts, bool& inMap);
    bool IsLandable(const IntRange& tiles) const;

    const MapTool& _tool;
    const RunTable& _landableLines;
    const RunTable* _bossRoomLines;
    IntRange _body;
    int _toBodyEnd_x;  // The body's length in tiles when it is aligned with them, less one.
    int _toBodyEnd_z;
    std::array<float, 4> _distTo;  // By direction: the move that frees the body's rearmost line of tiles.
};

}  // namespace Ostrevan::Ingame::Model
