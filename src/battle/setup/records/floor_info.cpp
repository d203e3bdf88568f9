/*
 * Steps a block's height up and down and decides whether two neighbouring blocks join. A climb
 * runs from flat through the slope pieces to flat one floor up, while every piece keeps the lower
 * floor's number. IsConnectedBlock therefore splits on the floor difference and lets the helpers
 * compare the edges that meet.
 */
#include "battle/setup/records/floor_info.h"

#include <algorithm>

namespace Ostrevan::Ingame::Setting {
namespace {

// Whether `upper`, entered in direction `upDir`, starts at the level of its own floor.
bool StartsAtItsFloor(const FloorInfo& upper, int upDir) {
    return !upper.IsSlope() || (upper.slopePieceNumber == 1 && upper.slopeDir == upDir);
}

// With three pieces on floor 0, only piece 3 reaches floor 1, and only on the side towards which
// it rises.
bool EndsAtNextFloor(const FloorInfo& lower, int upDir) {
    return lower.IsSlope() && lower.slopePieceNumber == lower.maxSlopePieceNumber && lower.slopeDir == upDir;
}

bool AreSlopesConnected(const FloorInfo& prev, const FloorInfo& next, int dir, int backDir) {
    if (prev.maxSlopePieceNumber != next.maxSlopePieceNumber) return false;
    switch (next.slopePieceNumber - prev.slopePieceNumber) {
        // Uphill, piece 2 follows piece 1 and both rise in the walking direction; the next case is
        // the same walk downhill.
        case 1: return prev.slopeDir == dir && next.slopeDir == dir;
        case -1: return prev.slopeDir == backDir && next.slopeDir == backDir;
        case 0:
            // Equal pieces of parallel slopes lie side by side, so the step between them must
            // cross the rise at a right angle.
            if (prev.slopeDir == next.slopeDir) return FloorInfo::IsOrthDir(dir, prev.slopeDir);
            return prev.slopeDir == FloorInfo::GetSlopeDownDir(next.slopeDir);
        default: return false;
    }
}

}  // namespace

void FloorInfo::SetSlope(int newMaxSlopePieceNumber, int newSlopePieceNumber, int newSlopeDir) {
    maxSlopePieceNumber = newMaxSlopePieceNumber;
    slopePieceNumber = newSlopePieceNumber;
    slopeDir = newSlopeDir;
}

void FloorInfo::CopyFrom(const FloorInfo* src) {
    if (src) *this = *src;
}

void FloorInfo::FloorDown() {
    // Nothing lies below floor 0, so the whole record is cleared, slope included.
    if (floor < 1) {
        Reset();
    } else {
        --floor;
    }
}

void FloorInfo::SlopeUp(int newMaxSlopePieceNumber, int newSlopeDir) {
    // With two pieces, flat floor 0 becomes piece 1, then piece 2, then flat floor 1.
    if (slopePieceNumber < newMaxSlopePieceNumber) {
        SetSlope(newMaxSlopePieceNumber, slopePieceNumber + 1, newSlopeDir);
        return;
    }
    ++floor;
    SetSlope(0, 0, 0);
}

void FloorInfo::SlopeDown(int newMaxSlopePieceNumber, int newSlopeDir) {
    if (slopePieceNumber > 1) {
        // The new slope may be shorter than the old: going down from piece 5 with a new maximum of
        // 3 gives piece 3, not 4.
        SetSlope(newMaxSlopePieceNumber, std::min(newMaxSlopePieceNumber, slopePieceNumber - 1), newSlopeDir);
    } else if (slopePieceNumber == 1) {
        SetSlope(0, 0, 0);
    } else if (floor >= 1) {
        // Going down from flat enters the top piece below: floor 1 with two pieces becomes floor
        // 0, piece 2. Flat floor 0 stays as it is.
        --floor;
        SetSlope(newMaxSlopePieceNumber, newMaxSlopePieceNumber, newSlopeDir);
    }
}

void FloorInfo::ChangeSlopeDir(int newSlopeDir) {
    if (slopeDir != 0) slopeDir = newSlopeDir;
}

bool FloorInfo::IsHigherOrEqualFloor(const FloorInfo* than) const {
    if (!than) return true;
    if (floor != than->floor) return floor > than->floor;
    if (!than->IsSlope()) return true;
    // Past this check both are slopes, so neither divisor below can be zero.
    if (!IsSlope()) return false;
    // Integer quotients: only a slope's top piece ranks above its other pieces.
    return slopePieceNumber / maxSlopePieceNumber >= than->slopePieceNumber / than->maxSlopePieceNumber;
}

const FloorInfo* FloorInfo::GetHighFloorInfo(const FloorInfo* fi1, const FloorInfo* fi2) {
    // A tie goes to fi1. If one is null the other is returned, and two nulls give null.
    return fi1 && fi1->IsHigherOrEqualFloor(fi2) ? fi1 : fi2;
}

int FloorInfo::GetSlopeDownDir(int slopeUpDir) {
    // Also used to reverse a walking direction. Corners and sets of several sides give None.
    switch (slopeUpDir) {
        case BorderDir::Top: return BorderDir::Bottom;
        case BorderDir::Bottom: return BorderDir::Top;
        case BorderDir::Left: return BorderDir::Right;
        case BorderDir::Right: return BorderDir::Left;
        default: return BorderDir::None;
    }
}

bool FloorInfo::IsOrthDir(int dir1, int dir2) {
    const auto alongZ = [](int dir) { return dir == BorderDir::Top || dir == BorderDir::Bottom; };
    const auto alongX = [](int dir) { return dir == BorderDir::Left || dir == BorderDir::Right; };
    return (alongZ(dir1) && alongX(dir2)) || (alongX(dir1) && alongZ(dir2));
}

bool FloorInfo::IsConnectedBlock(int prevToNextDir, const FloorInfo* prev, const FloorInfo* next) {
    if (!prev || !next) return !prev && !next;
    const int backDir = GetSlopeDownDir(prevToNextDir);
    switch (next->floor - prev->floor) {
        // The upper block may be flat or the first piece of a further slope in the same direction.
        // The next case is this test with the blocks swapped and the direction reversed.
        case 1: return EndsAtNextFloor(*prev, prevToNextDir) && StartsAtItsFloor(*next, prevToNextDir);
        case -1: return EndsAtNextFloor(*next, backDir) && StartsAtItsFloor(*prev, backDir);
        case 0:
            // Leaving a slope onto flat ground of its own floor works only over its foot, hence
            // the reversed direction.
            if (!next->IsSlope()) return StartsAtItsFloor(*prev, backDir);
            if (!prev->IsSlope()) return StartsAtItsFloor(*next, prevToNextDir);
            return AreSlopesConnected(*prev, *next, prevToNextDir, backDir);
        default: return false;
    }
}

}  // namespace Ostrevan::Ingame::Setting
