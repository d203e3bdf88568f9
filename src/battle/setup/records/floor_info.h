#pragma once

#include "engine/base/fields.h"

namespace Ostrevan::Ingame::Setting {

// The sides and corners of a block, as bits: a set of them is a border code, a single side a slope direction.
struct BorderDir {
    enum : int {
        None = 0,
        Top = 1,     // +z
        Left = 2,    // -x
        Right = 4,   // +x
        Bottom = 8,  // -z
        TopLeft = 16,
        TopRight = 32,
        BottomLeft = 64,
        BottomRight = 128,
    };
};

// How high a block lies. A slope of n pieces climbs one floor over n blocks, starting from `floor`.
struct FloorInfo {
    int floor = 0;
    int maxSlopePieceNumber = 0;
    int slopePieceNumber = 0;  // Counts from 1 at the foot of the slope; 0 on a flat block.
    int slopeDir = 0;          // The BorderDir in which the slope rises.

    OSV_FIELDS(floor, maxSlopePieceNumber, slopePieceNumber, slopeDir)

    bool operator==(const FloorInfo&) const = default;

    bool IsSlope() const { return maxSlopePieceNumber > 0 && slopePieceNumber > 0; }
    bool HasSlopeValues() const { return maxSlopePieceNumber != 0 || slopePieceNumber != 0 || slopeDir != 0; }
    void SetSlope(int newMaxSlopePieceNumber, int newSlopePieceNumber, int newSlopeDir);

    void Reset() { *this = {}; }
    void CopyFrom(const FloorInfo* src);
    void FloorUp() { ++floor; }
    void FloorDown();
    // One piece up; past the top piece comes the flat next floor.
    void SlopeUp(int newMaxSlopePieceNumber, int newSlopeDir);
    void SlopeDown(int newMaxSlopePieceNumber, int newSlopeDir);
    void ChangeSlopeDir(int newSlopeDir);

    bool IsHigherOrEqualFloor(const FloorInfo* than) const;
    static const FloorInfo* GetHighFloorInfo(const FloorInfo* fi1, const FloorInfo* fi2);

    static int GetSlopeDownDir(int slopeUpDir);
    static bool IsOrthDir(int dir1, int dir2);
    // Whether one can walk from a block to its neighbour. Two missing blocks connect, one missing does not.
    static bool IsConnectedBlock(int prevToNextDir, const FloorInfo* prev, const FloorInfo* next);
};

}  // namespace Ostrevan::Ingame::Setting
