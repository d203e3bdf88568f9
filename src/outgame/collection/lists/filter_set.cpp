/*
 * Builds the card and item filter rows and steps through them in a circle, writing the current
 * filter's name to a label. The text ids sit in static boxes shared by all sets, while the row,
 * the position and the label belong to one set.
 */
#include "outgame/collection/lists/filter_set.h"

#include "core/text/db_local.h"
#include "engine/ui/label.h"

namespace Ostrevan::Outgame {

// Makes the box on first use and never replaces it, so SetLocalIds and the Make functions may run
// in either order.
FilterSet::LocalIdBox& FilterSet::Box(LocalIdBox& box) {
    if (!box) box = std::make_shared<Filter::NameLocalId>();
    return box;
}

void FilterSet::SetLocalIds(int localIdForAll, int localIdForMinion, int localIdForWyvel, int localIdForWeapon,
                            int localIdForArmor, int localIdForAccessory) {
    Box(_filterAllLocalId)->value = localIdForAll;
    Box(_filterMinionLocalId)->value = localIdForMinion;
    Box(_filterWyvelLocalId)->value = localIdForWyvel;
    Box(_filterWeaponLocalId)->value = localIdForWeapon;
    Box(_filterArmorLocalId)->value = localIdForArmor;
    Box(_filterAccessoryLocalId)->value = localIdForAccessory;
}

FilterSet FilterSet::MakeCardFilterSet() {
    return FilterSet({Filter(0, true, 0, Box(_filterAllLocalId)), Filter(1, false, 1, Box(_filterMinionLocalId)),
                      Filter(2, false, 2, Box(_filterWyvelLocalId))});
}

FilterSet FilterSet::MakeItemFilterSet() {
    return FilterSet({Filter(0, true, 0, Box(_filterAllLocalId)), Filter(1, false, 1, Box(_filterWeaponLocalId)),
                      Filter(2, false, 2, Box(_filterArmorLocalId)),
                      Filter(3, false, 3, Box(_filterAccessoryLocalId))});
}

// _curFilter reads the member _filters, as the parameter is already moved from; this relies on
// _filters being declared first.
FilterSet::FilterSet(std::vector<Filter> filters)
    : _filters(std::move(filters)), _curFilter(_filters.empty() ? -1 : 0) {}

void FilterSet::SetLabel(Label* filterLabel) {
    _filterLabel = filterLabel;
    UpdateLabel();
}

const Filter* FilterSet::GetCurFilter() const {
    return _curFilter >= 0 && _curFilter < static_cast<int>(_filters.size()) ? &_filters[_curFilter] : nullptr;
}

void FilterSet::ChangeFilter() {
    const Filter* current = GetCurFilter();
    // A filter's index has to equal its place in the row. With three filters, index 2 gives next
    // 3, which is out of range and wraps to 0.
    const int next = current ? current->GetIndex() + 1 : 0;
    _curFilter = next < static_cast<int>(_filters.size()) ? next : (_filters.empty() ? -1 : 0);
    UpdateLabel();
}

void FilterSet::Reset() {
    if (!_filters.empty()) _curFilter = 0;
    UpdateLabel();
}

void FilterSet::UpdateLabel() {
    if (!_filterLabel) return;
    const Filter* current = GetCurFilter();
    _filterLabel->SetText(current ? DbLocal::instance()->GetStr(current->GetLocalId()) : std::string());
}

}  // namespace Ostrevan::Outgame
