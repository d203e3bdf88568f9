#include "battle/model/targeting/candidate_list.h"

#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {

namespace {

constexpr size_t kUsualCapacity = 256;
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

void CandidateList::Grow() {
    _capacity *= 2;
    _candidates.resize(_capacity);
}

void CandidateList::Clear() {
    _count = 0;
    _order.clear();
    _sortedCount = 0;
    _leastKnown = true;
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
