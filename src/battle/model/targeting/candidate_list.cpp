#include "battle/model/targeting/candidate_list.h"

#include <algorithm>
#include <utility>

#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {

namespace {

constexpr size_t kUsualCapacity = 256;
// A reader that goes further than this is likely to read on, and one sort is then cheaper than more searches.
constexpr int kSearchedPositions = 3;
// Of the units that a search may find, how many make one more crowded list in a step, at most.
constexpr size_t kFoundPerCrowd = 50;

}  // namespace

float Candidate::GetHpRatio() const {
    const Unit* unit = GetUnit();
    return unit ? unit->GetStat()->GetHpRatio() : kFloatMax;
}

CandidateList::CandidateList() {
    _ownCandidates.resize(kUsualCapacity);
    _ownOrder.resize(kUsualCapacity);
    UseOwn();
}

void CandidateList::UseOwn() {
    _candidates = _ownCandidates.data();
    _order = _ownOrder.data();
    _capacity = static_cast<int>(_ownCandidates.size());
    _lent = false;
}

bool CandidateList::Room::Lend(Candidate*& candidates, Slot*& order) {
    const size_t count = static_cast<size_t>(_most);
    // With no part out, nothing points into the block.
    if (_out == 0) Resize(GetWanted());
    _asked += count;
    ++_out;
    if (_lentCount + count > _candidates.size()) return false;
    candidates = _candidates.data() + _lentCount;
    order = _order.data() + _lentCount;
    _lentCount += count;
    return true;
}

void CandidateList::Room::TakeBack() {
    if (--_out > 0) return;
    // The room for what a search may find, raised while parts were out; and where more crowds came at once than that
    // holds, room for twice as many as were asked for, so that a slowly thickening crowd grows it seldom.
    Resize(GetWanted());
    if (_asked > _candidates.size()) Resize(2 * _asked);
    _lentCount = _asked = 0;
    _out = 0;
}

void CandidateList::Room::Raise(int most) {
    _most = most;
    if (_out == 0) Resize(GetWanted());
}

size_t CandidateList::Room::GetWanted() const {
    const size_t most = static_cast<size_t>(_most);
    // Only a search that may find more than a list holds ever borrows.
    if (most <= kUsualCapacity) return 0;
    return most * ((most + kFoundPerCrowd - 1) / kFoundPerCrowd);
}

void CandidateList::Room::Resize(size_t size) {
    if (size <= _candidates.size()) return;
    _candidates.resize(size);
    _order.resize(size);
}

// A list that outgrows its own storage takes a part of the room's block, where there is one; the candidates so far
// and their order move along. A list without a part grows its own.
void CandidateList::Grow() {
    if (_room && !_asked && _room->_most > _capacity) {
        _asked = true;
        Candidate* candidates = nullptr;
        Slot* order = nullptr;
        if (_room->Lend(candidates, order)) {
            std::copy_n(_candidates, _count, candidates);
            std::copy_n(_order, _orderCount, order);
            _candidates = candidates;
            _order = order;
            _capacity = _room->_most;
            _lent = true;
            return;
        }
    }
    if (_lent) {
        // The room's part is full: the list moves into its own storage, grown.
        const size_t capacity = 2 * static_cast<size_t>(_capacity);
        _ownCandidates.resize(std::max(capacity, _ownCandidates.size()));
        _ownOrder.resize(_ownCandidates.size());
        std::copy_n(_candidates, _count, _ownCandidates.begin());
        std::copy_n(_order, _orderCount, _ownOrder.begin());
        UseOwn();
        return;
    }
    const size_t capacity = std::max(2 * static_cast<size_t>(_capacity), static_cast<size_t>(_room ? _room->_most : 0));
    _ownCandidates.resize(capacity);
    _ownOrder.resize(capacity);
    UseOwn();
}

void CandidateList::Clear() {
    _lastCount = _count;
    _count = 0;
    _orderCount = 0;
    _sortedCount = 0;
    _leastKnown = true;
    if (_lent) UseOwn();
    if (std::exchange(_asked, false)) _room->TakeBack();
}

void CandidateList::SortThrough(int position) {
    if (position >= kSearchedPositions) return SortRest();
    PlaceNewcomers();
    Slot* const end = _order + _orderCount;
    if (_sortedCount == 0 && _leastKnown) {
        std::iter_swap(_order, _order + _least);
        _sortedCount = 1;
    }
    for (; _sortedCount <= position; ++_sortedCount) {
        Slot* const first = _order + _sortedCount;
        std::iter_swap(first, std::min_element(first, end));
    }
    _leastKnown = false;
}

void CandidateList::SortRest() {
    PlaceNewcomers();
    std::sort(_order + _sortedCount, _order + _orderCount);
    _sortedCount = size();
    _leastKnown = false;
}

void CandidateList::PlaceNewcomers() {
    for (; _orderCount < size(); ++_orderCount)
        _order[_orderCount] = {_candidates[_orderCount].dist, _orderCount, _orderCount};
}

}  // namespace Ostrevan::Ingame::Model
