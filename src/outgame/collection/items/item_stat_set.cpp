/*
 * Fits a row of stat labels to an item by hiding the lines beyond its secondary stats, and fills
 * single labels through the stat table.
 */
#include "outgame/collection/items/item_stat_set.h"

#include "core/tables/db_stat.h"
#include "player/item.h"

namespace Ostrevan::Outgame {

bool ItemStatSet::CanUpdate() {
    // The flag lets the grid be searched only once, even if it holds no labels.
    if (_stats.empty() && !_collected && _grid) {
        _collected = true;
        for (Node* child : _grid->node()->Children()) {
            if (Label* label = child->GetComponent<Label>()) _stats.emplace_back(label);
        }
    }
    return !_stats.empty();
}

void ItemStatSet::Set(const std::shared_ptr<Item>& item) {
    if (!CanUpdate()) return;
    if (!item) {
        for (Label* label : _stats) SetActive(label, false);
        return;
    }
    if (_stats.size() < 2) return;
    const int count = static_cast<int>(item->secondaryStats().size());
    // Label 0 is left alone: with five labels and two secondary stats, 3 and 4 are hidden.
    for (int index = 1; index < std::ssize(_stats); ++index) {
        if (index > count) SetActive(_stats[index], false);
    }
}

void ItemStatSet::SetLabel(Label* label, UnitStatType type, float value) {
    if (!label) return;
    const DbStat_Record* record = DbStat::instance()->GetRecord(static_cast<int>(type));
    if (!record) return label->node()->SetActive(false);
    label->SetText(record->GetStatValue(value));
    label->node()->SetActive(true);
}

}  // namespace Ostrevan::Outgame
