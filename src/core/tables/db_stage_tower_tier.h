/*
 * Describes the tower's tiers and works out how large a reward a finishing rank earns, with six
 * reward columns shared out over all ranks from 1 up.
 */
#pragma once

#include "core/tables/db_table.h"
#include "core/tables/sprite_data.h"

namespace Ostrevan {

OSV_COLUMNS(DbStageTowerTier,
            Ints(upLevel, levelAdd, trapSP, reward_1, reward_2, reward_3, reward_4, reward_5, reward_6),
            Floats(spRatio), Bools(), Strs(icon), IntArrs(), Locals(name));

// One tier.
class DbStageTowerTier_Record : public DbRecord<DbStageTowerTier_Columns> {
public:
    std::string GetStrSpriteName(Str t, Asset<Atlas>& atlas) const override {
        atlas = SpriteData::FindAtlas(&SpriteData::tierAtlasEx);
        return GetStr(t);
    }

protected:
    std::string GetIntLabelText(Int t) const override {
        // The range test relies on the reward columns standing side by side in the column list; a
        // column put between them would be formatted as a reward too.
        return t >= Int::reward_1 && t <= Int::reward_6 ? FormatNumber(GetInt(t), "N0") : "";
    }
};

// The tower's tiers.
class DbStageTowerTier : public DbTable<DbStageTowerTier, DbStageTowerTier_Record> {
public:
    // Both are -1 for an empty table.
    int GetTierIdMin() const { return FirstKeyOr(-1); }
    int GetTierIdMax() const { return LastKeyOr(-1); }

    int GetRewardCount(Row row, int rank) const {
        if (rank < 1) return 0;
        // The first three ranks each have their own column, at index rank - 1. Ranks 4 to 6 share
        // reward_4, 7 to 9 share reward_5, and 10 onwards read reward_6, so rank 8 gets reward_5.
        if (rank <= 3) return GetInt(row, std::array{Int::reward_1, Int::reward_2, Int::reward_3}[rank - 1]);
        if (rank <= 6) return GetInt(row, Int::reward_4);
        return GetInt(row, rank <= 9 ? Int::reward_5 : Int::reward_6);
    }
};

}  // namespace Ostrevan
