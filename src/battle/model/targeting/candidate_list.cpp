#include "battle/model/targeting/candidate_list.h"

#include <algorithm>
#include <utility>

#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {

namespace {

constexpr size_t kUsualCapacity = 256;
// Lent storage kept for as many lists at once as a crowded step asks it of, up to this without a new allocation.
constexpr size_t kLentRoomsKept = 64;
// A reader that goes further than this is likely to read on, and one sort is then cheaper than more searches.
constexpr int kSearchedPositions = 3;

}  // namespace

float Candidate::GetHpRatio() const {
    const Unit* unit = unitCache.GetUnit();
    return unit ? unit->GetStat()->GetHpRatio() : kFloatMax;
}

CandidateList::CandidateList() {
    _candidates.resize(kUsualCapacity);
    _capacity = kUsualCapacity;
    _order.reserve(kUsualCapacity);
}

CandidateList::Room::Room() {
    _free.reserve(kLentRoomsKept);
}

// The list's own storage is kept aside and the room's taken in its place, where there is room to lend; the candidates
// so far and their order move along.
void CandidateList::Grow() {
    size_t capacity = 2 * static_cast<size_t>(_capacity);
    if (!_room || _borrowed) {
        _candidates.resize(capacity);
        _capacity = static_cast<int>(capacity);
        return;
    }
    capacity = std::max(capacity, static_cast<size_t>(_room->_most));
    Room::Lent lent;
    if (!_room->_free.empty()) {
        lent = std::move(_room->_free.back());
        _room->_free.pop_back();
    }
    if (lent.candidates.size() < capacity) lent.candidates.resize(capacity);
    lent.order.reserve(lent.candidates.size());
    std::copy_n(_candidates.begin(), _count, lent.candidates.begin());
    lent.order.assign(_order.begin(), _order.end());
    _ownCandidates = std::exchange(_candidates, std::move(lent.candidates));
    _ownOrder = std::exchange(_order, std::move(lent.order));
    _capacity = static_cast<int>(_candidates.size());
    _borrowed = true;
}

void CandidateList::Clear() {
    _count = 0;
    _order.clear();
    _sortedCount = 0;
    _leastKnown = true;
    if (!_borrowed) return;
    _room->_free.push_back({std::exchange(_candidates, std::move(_ownCandidates)), std::move(_order)});
    _order = std::move(_ownOrder);
    _order.clear();
    _capacity = static_cast<int>(_candidates.size());
    _borrowed = false;
}

void CandidateList::SortThrough(int position) {
    if (position >= kSearchedPositions) return SortRest();
    PlaceNewcomers();
    if (_sortedCount == 0 && _leastKnown) {
        std::iter_swap(_order.begin(), _order.begin() + _least);
        _sortedCount = 1;
    }
    for (; _sortedCount <= position; ++_sortedCount) {
        const auto first = _order.begin() + _sortedCount;
        std::iter_swap(first, std::min_element(first, _order.end()));
    }
    _leastKnown = false;
}

void CandidateList::SortRest() {
    PlaceNewcomers();
    std::sort(_order.begin() + _sortedCount, _order.end());
    _sortedCount = size();
    _leastKnown = false;
}

void CandidateList::PlaceNewcomers() {
    for (int index = static_cast<int>(_order.size()); index < size(); ++index)
        _order.push_back({_candidates[index].key, index, index});
}

}  // namespace Ostrevan::Ingame::Model
