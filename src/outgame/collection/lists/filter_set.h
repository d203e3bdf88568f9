#pragma once

#include <memory>
#include <vector>

#include "engine/scene/handle.h"

namespace Ostrevan::inline Engine {
class Label;
}

namespace Ostrevan::Outgame {

// One step of a cycling filter: everything, or one card or item type.
class Filter {
public:
    // Filters share their text id through this box, so that ids set after a filter was made still reach it.
    class NameLocalId {
    public:
        int value = 0;
    };

    Filter(int index, bool all, int type, std::shared_ptr<NameLocalId> localId)
        : _index(index), _all(all), _type(type), _localId(std::move(localId)) {}

    int GetIndex() const { return _index; }
    bool IsAll() const { return _all; }
    int GetFilterType() const { return _type; }
    int GetLocalId() const { return _localId ? _localId->value : 0; }

private:
    int _index = 0;
    bool _all = false;
    int _type = 0;
    std::shared_ptr<NameLocalId> _localId;
};

// A fixed row of filters with a current one, stepped by a button, whose name a label shows.
class FilterSet {
public:
    // The outgame controller hands over the names once at start-up.
    static void SetLocalIds(int localIdForAll, int localIdForMinion, int localIdForWyvel, int localIdForWeapon,
                            int localIdForArmor, int localIdForAccessory);
    static FilterSet MakeCardFilterSet();
    static FilterSet MakeItemFilterSet();

    explicit FilterSet(std::vector<Filter> filters);

    void SetLabel(Label* filterLabel);
    const Filter* GetCurFilter() const;
    void ChangeFilter();
    void Reset();
    void UpdateLabel();

private:
    using LocalIdBox = std::shared_ptr<Filter::NameLocalId>;
    static LocalIdBox& Box(LocalIdBox& box);

    std::vector<Filter> _filters;
    int _curFilter = -1;  // The index of the current filter; -1 for none.
    Handle<Label> _filterLabel;

    static inline LocalIdBox _filterAllLocalId, _filterMinionLocalId, _filterWyvelLocalId, _filterWeaponLocalId,
        _filterArmorLocalId, _filterAccessoryLocalId;
};

}  // namespace Ostrevan::Outgame
