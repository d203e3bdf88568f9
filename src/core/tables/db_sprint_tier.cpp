/*
 * Maps a race rank to its columns, works out point changes and finds the tier for a score or a
 * sprint type.
 */
#include "core/tables/db_sprint_tier.h"

#include <algorithm>

namespace Ostrevan {
namespace {

constexpr int kRankColumnCount = 6;
constexpr int kMaxTierGap = 5;

DbSprintTier_Int ColumnOfRank(DbSprintTier_Int first, int rank) {
    // Counts on the six columns being declared in a row: rank 3 from chestCount1 gives
    // chestCount3, while 0 or 9 gives chestCount6.
    if (rank < 1 || rank > kRankColumnCount) rank = kRankColumnCount;
    return static_cast<DbSprintTier_Int>(static_cast<int>(first) + rank - 1);
}

}  // namespace

DbSprintTier_Int DbSprintTier_Record::GetChestCountField(int rank) {
    return ColumnOfRank(Int::chestCount1, rank);
}

DbSprintTier_Int DbSprintTier_Record::GetPointChangeField(int rank) {
    return ColumnOfRank(Int::rank1, rank);
}

int DbSprintTier_Record::GetPointChange(int rank, int avgEnemyTier) const {
    // In tier 8 against an average of 6 the gap is -2 and costs 6 points. The loss stops at 15,
    // and stronger rivals add nothing.
    return GetInt(GetPointChangeField(rank)) + TIER_GAP_HANDICAP * std::clamp(avgEnemyTier - GetKey(), -kMaxTierGap, 0);
}

std::string DbSprintTier_Record::GetIntLabelText(Int t) const {
    if (GetInt(t) < 0) return {};
    if (t == Int::point) return FormatNumber(GetInt(t), "N0") + "+";
    return t == Int::seasonReward ? FormatNumber(GetInt(t), "N0") : "";
}

int DbSprintTier::GetTierId(int point) const {
    int reached = -1;
    for (int id : GetKeys()) {
        // Ids ascend with `point`, so the last to pass is the highest tier reached.
        if (GetInt(id, Int::point) <= point) reached = id;
    }
    return reached;
}

const DbSprintTier_Record* DbSprintTier::GetSprintTypeRecord(int sprintType) const {
    const Record* found = nullptr;
    for (int id : GetKeysInFileOrder()) {
        if (GetInt(id, Int::sprintType) == sprintType) found = GetRecord(id);
    }
    return found;
}

}  // namespace Ostrevan
