#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// A uniform grid over where a team's units stand, so that a search around one place visits the units near it and
// not the whole army.
//
// It is filed anew, in time that grows with the units, when a search first needs it after the team's units moved, so
// at most once a step in a battle: the cells are counted, then each slot is written into its cell's run, and the grid
// allocates nothing more once it has seen its largest team. A query marks the slots of the cells that a square around
// the place touches in a bit set, which the caller walks from the last slot to the first, the order of a scan over the
// team's list, without sorting them. It is a sieve and not an answer: the caller still tests each slot as the scan
// would.
//
// Each cell's run keeps a copy of where its slots stand, side by side, so that a query that tests the distance reads
// the square's slots a line for four of them, in the order they lie, and marks only those that may be in reach: the
// walk over the marks then visits the few slots near enough to count, and none of the many in the square's corners.
class SpotGrid {
public:
    // What the grid is told of a slot: where its unit stands and how far its body reaches, or that the slot is empty.
    struct Entry {
        Vec3 pos{};
        float boundingRadius = 0;
        bool present = false;
    };

    // Whether a unit standing at (`x`, `z`), whose body reaches `boundingRadius` around it, is surely beyond `range` of
    // `center` on the ground: the test by which the searches turn most of a battle away before any body is touched.
    // Inline, and the one test for both the grid and its callers, so that a slot the grid leaves out is one that the
    // caller's own test would have left out.
    static bool IsSurelyBeyond(float x, float z, float boundingRadius, const Vec3& center, float range) {
        constexpr float kMargin = 0.01f;
        const float reach = range + boundingRadius + kMargin;
        const float dx = x - center.x;
        const float dz = z - center.z;
        return dx * dx + dz * dz > reach * reach;
    }

    void Clear();
    // Makes room for a grid of this many slots, so that building one later allocates nothing.
    void Reserve(size_t slotCount);
    // `entries[slot]` describes the slot.
    void Build(std::span<const Entry> entries);

    // The slots of a query as bits, 64 a word, walked from the highest word down and in each from its highest bit, as
    // a scan over the team's list goes. A walk without bits holds every slot.
    class Walk {
    public:
        Walk(const uint64_t* bits, int slotCount) : _bits(bits), _slotCount(slotCount) {}

        bool IsWhole() const { return !_bits; }
        int WordCount() const { return (_slotCount + 63) / 64; }
        uint64_t Word(int index) const {
            if (_bits) return _bits[index];
            const int rest = _slotCount - index * 64;
            return rest >= 64 ? ~uint64_t{0} : (uint64_t{1} << rest) - 1;
        }
        // Takes the highest slot out of a word, which must hold one.
        static int PopHighest(uint64_t& word, int index) {
            const int bit = 63 - std::countl_zero(word);
            word ^= uint64_t{1} << bit;
            return index * 64 + bit;
        }

    private:
        const uint64_t* _bits;
        int _slotCount;
    };

    // Whether a query pays for filing the slots: not when its square, as SlotsNear draws it, covers most of the box
    // that holds the units, as in a small army, where a scan of the list is cheaper.
    static bool IsWorthIt(const Vec3& boxMin, const Vec3& boxMax, float maxBoundingRadius, const Vec3& center,
                          float range);

    // Every filled slot whose unit may come within `range` of `center`, its body's reach counted, and `extraSlot` when
    // it is one; or every slot, when the place is not a number or the query covers most of the cells. The walk lasts
    // until the next query.
    Walk SlotsNear(const Vec3& center, float range, int extraSlot = -1) const;
    // The same, less the slots that are surely beyond `range` of `center` by their own body's reach.
    Walk SlotsInReach(const Vec3& center, float range, int extraSlot = -1) const;

private:
    // A slot as its cell's run keeps it.
    struct CellEntry {
        float x;
        float z;
        float boundingRadius;
        int slot;
    };
    static_assert(sizeof(CellEntry) == 16);

    // The marks of the slots of the square around `center` that `keeps`, or every slot where the square spares too
    // little.
    template <class Keeps>
    Walk Mark(const Vec3& center, float range, int extraSlot, Keeps keeps) const;

    // Small enough that a unit's sight covers a few cells; the grid grows its cells when an army spreads too thin.
    static constexpr float kCellSize = 4;

    int CellOf(int column, int row) const { return row * _columns + column; }
    // Inline, as a build asks them of every slot.
    int ColumnOf(float x) const { return std::clamp(FloorToInt((x - _minX) / _cellSize), 0, _columns - 1); }
    int RowOf(float z) const { return std::clamp(FloorToInt((z - _minZ) / _cellSize), 0, _rows - 1); }

    float _cellSize = kCellSize;
    float _minX = 0;
    float _minZ = 0;
    int _columns = 0;
    int _rows = 0;
    float _maxBoundingRadius = 0;
    std::vector<int> _cellStarts;  // One past the cells: a cell's slots run from its start to the next one's.
    std::vector<CellEntry> _cellEntries;
    std::vector<int> _cellOfSlot;  // -1 for an empty slot and for a stray.
    // Slots whose place is not a number, which no square can hold; every query hands them back.
    std::vector<int> _strays;
    mutable std::vector<uint64_t> _found;
};

}  // namespace Ostrevan::Ingame::Model
