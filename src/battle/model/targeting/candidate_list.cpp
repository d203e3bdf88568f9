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
    _candidates.reserve(kUsualCapacity);
    _order.reserve(kUsualCapacity);
}

void CandidateList::Add(Unit& unit, float dist, float key) {
    _order.push_back({key, size(), size()});
    Candidate& candidate = _candidates.emplace_back();
    candidate.unitCache.SetUnit(&unit);
    candidate.dist = dist;
    _sortedCount = 0;
}

void CandidateList::Clear() {
    _candidates.clear();
    _order.clear();
    _sortedCount = 0;
}

void CandidateList::SortThrough(int position) {
    if (position >= kSearchedPositions) return SortRest();
    for (; _sortedCount <= position; ++_sortedCount) {
        const auto first = _order.begin() + _sortedCount;
        std::iter_swap(first, std::min_element(first, _order.end()));
    }
}

void CandidateList::SortRest() {
    std::sort(_order.begin() + _sortedCount, _order.end());
    _sortedCount = size();
}

}  // namespace Ostrevan::Ingame::Model
