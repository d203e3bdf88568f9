#pragma once

#include <cstdint>
#include <vector>

#include "battle/model/units/unit_cache.h"
#include "core/linked_list.h"

namespace Ostrevan::Ingame::Model {

// A unit that a search found, with what is known about it in this step.
struct Candidate {
    UnitCache unitCache;
    float dist = 0;
    bool hasLOS = false;
    bool badLOS = true;
    bool hasStraightMoveLine = false;
    bool badStraightMoveLine = true;
    bool eligible = false;  // Carries the candidate from one filtering pass to the next.

    // The largest float once the unit is gone.
    float GetHpRatio() const;
    void Clear() { unitCache.Clear(); }
};

// The result of one search, in ascending order of a key; equal keys keep their earlier order.
//
// A crowd gives a unit dozens of candidates of which it nearly always takes the first, so the order is worked out only
// as far as it is read. Candidates stay at their addresses once the last has been added.
class CandidateList : public LinkedListNode<CandidateList> {
public:
    CandidateList();

    void Add(Unit& unit, float dist, float key);
    void Clear();

    int size() const { return static_cast<int>(_candidates.size()); }
    Candidate& At(int position) {
        if (position >= _sortedCount) SortThrough(position);
        return _candidates[_order[position].index];
    }
    // For the reads to which the order does not matter.
    std::vector<Candidate>& unordered() { return _candidates; }

    template <class KeyOf>
    void SortBy(KeyOf keyOf) {
        if (_sortedCount < size()) SortRest();
        for (int position = 0; position < size(); ++position) {
            Slot& slot = _order[position];
            slot.key = keyOf(_candidates[slot.index]);
            slot.tie = position;
        }
        _sortedCount = 0;
    }

private:
    struct Slot {
        float key;
        int tie;
        int index;

        bool operator<(const Slot& other) const { return key < other.key || (key == other.key && tie < other.tie); }
    };

    void SortThrough(int position);
    void SortRest();

    std::vector<Candidate> _candidates;
    std::vector<Slot> _order;
    int _sortedCount = 0;
};

}  // namespace Ostrevan::Ingame::Model
