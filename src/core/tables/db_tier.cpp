/*
 * Moves players between tiers by points and shortens tier names for display, relying on ids and
 * `min` rising together.
 */
#include "core/tables/db_tier.h"

#include <algorithm>

namespace Ostrevan {

std::string DbTier_Record::RemoveNumbersAtEnd(std::string_view text) {
    // In "Gold 3" the last other character is at index 3, so four are kept. A text of only digits
    // and spaces becomes empty.
    const size_t last = text.find_last_not_of(" 0123456789");
    return std::string(text.substr(0, last == text.npos ? 0 : last + 1));
}

void DbTier_Record::SetNoNumberedNameLabel(Label* label) const {
    DbTier::instance()->SetNoNumberedNameLabel(label, this);
}

int DbTier::UpdateTierId(int tierId, int point) const {
    const std::vector<int>& tiers = GetKeys();
    // The walk starts at the current tier and can cross several. With minimums 0, 100 and 200, 250
    // points lift tier 1 to tier 3.
    auto tier = std::ranges::find(tiers, tierId);
    if (tier == tiers.end()) return tierId;

    while (tier + 1 != tiers.end() && point >= GetInt(tier[1], Int::min)) ++tier;
    while (tier != tiers.begin() && point < GetInt(*tier, Int::min)) --tier;
    return *tier;
}

int DbTier::GetNextTierId(int tierId) const {
    const auto next = std::ranges::upper_bound(GetKeys(), tierId);
    return HasData(tierId) && next != GetKeys().end() ? *next : tierId;
}

void DbTier::SetNoNumberedNameLabel(Label* label, Row row) const {
    DbLabelUtil::SetText(label, Record::RemoveNumbersAtEnd(GetLocalStr(row, Local::name)));
}

}  // namespace Ostrevan
