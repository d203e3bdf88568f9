#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "battle/model/units/unit_id.h"
#include "core/linked_list.h"

namespace Ostrevan::Ingame::Model {

// A unit that a search found, with what is known about it in this step. Kept small: a crowd gives every unit dozens of
// them a step, and each is written once and mostly never read again.
struct Candidate {
    // What a line test to the unit gave, worked out when first asked.
    enum class Line : uint8_t { Unknown, Clear, Blocked };
    static Line LineOf(bool clear) { return clear ? Line::Clear : Line::Blocked; }

    // The life in which it was found, which names the unit for as long as it lasts.
    UnitId* id = nullptr;
    float dist = 0;
    Line sight = Line::Unknown;
    Line straightMove = Line::Unknown;
    bool eligible = false;  // Carries the candidate from one filtering pass to the next.

    // Null once the life has ended, even when the same unit lives again.
    Unit* GetUnit() const { return id && id->valid ? id->unit : nullptr; }
    // The largest float once the unit is gone.
    float GetHpRatio() const;
    bool HasKnownSight() const { return sight == Line::Clear; }
    void Clear() { id = nullptr; }
};
static_assert(sizeof(Candidate) <= 16);

// The result of one search, in ascending order of a key; equal keys keep their earlier order.
//
// A crowd gives a unit dozens of candidates of which it nearly always takes the first, so the order is worked out only
// as far as it is read: the first is found while candidates are added, and the rest only once a read goes past it.
// Candidates stay at their addresses once the last has been added.
class CandidateList : public LinkedListNode<CandidateList> {
    struct Slot;

public:
    // Room for crowds larger than a list holds of its own: one block, of which the crowded lists of a step each take a
    // part until they are next cleared. A search tells it how many units it may find at most, and each part holds that
    // many. The block is made as soon as a search may find more than a list holds, before any crowd has formed, with a
    // part for every so many units that a search may find, since a larger army has more crowded units at once; the
    // crowds of a battle that thickens slowly would otherwise grow it step after step. A crowd that finds the block
    // taken grows its own list instead, and the block is made large enough for all that were asked of it at once as
    // soon as no part is out.
    class Room {
    public:
        void Expect(int count) {
            if (count > _most) Raise(count);
        }

    private:
        friend class CandidateList;
        // Where the part's candidates and slots begin, or false where the block has no such room left.
        bool Lend(Candidate*& candidates, Slot*& order);
        // Ends a list's part, lent or only asked for.
        void TakeBack();
        void Raise(int most);
        // The block for the most that a search may find.
        size_t GetWanted() const;
        void Resize(size_t size);

        std::vector<Candidate> _candidates;
        std::vector<Slot> _order;
        size_t _lentCount = 0;  // Of candidates, from the block's start.
        size_t _asked = 0;      // What the lists out now asked for, lent or not.
        int _out = 0;           // Lists that asked and are not yet cleared.
        int _most = 0;
    };

    CandidateList();
    // Where the list borrows room beyond its own; without one it grows its own.
    void SetRoom(Room* room) { _room = room; }

    // The unit living under `id`, in the list's order by `dist`. Inline, since a search adds dozens of candidates.
    void Add(UnitId* id, float dist) { Put(id, dist, dist); }
    // The same, ordered by `key` in place of the distance; such a candidate takes its place in the order at once, as
    // the candidate keeps no key of its own.
    void Add(UnitId* id, float dist, float key) {
        if (_orderCount < _count) PlaceNewcomers();
        const int index = Put(id, dist, key);
        _order[index] = {key, index, index};
        _orderCount = index + 1;
    }
    void Clear();
    // Asks for the lines that a search's adds are about to write, as many as the last search filled, while the search
    // still scans: a large army's lists are out of the cache by the time their units search again. Always inlined: a
    // call to a function that only fetches is taken for one without effects, and dropped.
    __attribute__((always_inline)) void FetchForAdds() const {
        __builtin_prefetch(this);
        __builtin_prefetch(reinterpret_cast<const char*>(this) + 64);
        const int count = std::min({_lastCount, _capacity, kMostFetched});
        for (int index = 0; index < count; index += kPerLine) __builtin_prefetch(_candidates + index);
    }

    int size() const { return _count; }
    Candidate& At(int position) {
        if (position == 0 && _leastKnown) return _candidates[_least];
        if (position >= _sortedCount) SortThrough(position);
        return _candidates[_order[position].index];
    }
    // For the reads to which the order does not matter.
    std::span<Candidate> unordered() { return {_candidates, static_cast<size_t>(_count)}; }

    template <class KeyOf>
    void SortBy(KeyOf keyOf) {
        if (_sortedCount < size()) SortRest();
        for (int position = 0; position < size(); ++position) {
            Slot& slot = _order[position];
            slot.key = keyOf(_candidates[slot.index]);
            slot.tie = position;
        }
        _sortedCount = 0;
        _leastKnown = false;
    }

private:
    static constexpr int kPerLine = static_cast<int>(64 / sizeof(Candidate));
    // The most lines fetched at once; more would only wait on one another.
    static constexpr int kMostFetched = 8 * kPerLine;

    struct Slot {
        float key;
        int tie;
        int index;

        bool operator<(const Slot& other) const { return key < other.key || (key == other.key && tie < other.tie); }
    };

    int Put(UnitId* id, float dist, float key) {
        if (_count == _capacity) Grow();
        const int index = _count++;
        Candidate& candidate = _candidates[index];
        candidate.id = id;
        candidate.dist = dist;
        candidate.sight = candidate.straightMove = Candidate::Line::Unknown;
        candidate.eligible = false;
        // Its tie is the highest yet, so only a lower key puts it first.
        if (index == 0 || key < _leastKey) {
            _least = index;
            _leastKey = key;
        }
        _sortedCount = 0;
        return index;
    }
    void SortThrough(int position);
    void SortRest();
    void Grow();
    // Gives the candidates added by distance since the last ordered read their slots, in the order they came.
    void PlaceNewcomers();
    // Points the list at its own storage.
    void UseOwn();

    // The list's own storage, and what it uses now: its own or a part of the room's block. All slots are made up front
    // and the first `_count` are in use, so that an add has no growing to inline.
    std::vector<Candidate> _ownCandidates;
    std::vector<Slot> _ownOrder;
    Candidate* _candidates = nullptr;
    Slot* _order = nullptr;
    int _orderCount = 0;
    Room* _room = nullptr;
    bool _asked = false;  // Of the room, since the list was last cleared.
    bool _lent = false;
    int _count = 0;
    int _lastCount = 0;  // What the list held when last cleared.
    int _capacity = 0;
    int _sortedCount = 0;
    // Until the order first changes, the least of the candidates as a pass over them in the order they came finds it.
    int _least = 0;
    float _leastKey = 0;
    bool _leastKnown = true;
};

}  // namespace Ostrevan::Ingame::Model
