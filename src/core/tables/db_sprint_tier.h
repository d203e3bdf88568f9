#pragma once

#include "core/tables/db_table.h"
#include "core/tables/sprite_data.h"

namespace Ostrevan {

OSV_COLUMNS(DbSprintTier,
            Ints(point, sprintType, seasonReward, chestId, chestCount1, chestCount2, chestCount3, chestCount4,
                 chestCount5, chestCount6, rank1, rank2, rank3, rank4, rank5, rank6),
            Floats(spRatio), Bools(), Strs(icon), IntArrs(), Locals(name));

// One tier. Its sixth chest count and point change serve every rank but 1 to 5.
class DbSprintTier_Record : public DbRecord<DbSprintTier_Columns> {
public:
    static constexpr int TIER_GAP_HANDICAP = 3;

    static Int GetChestCountField(int rank);
    static Int GetPointChangeField(int rank);
    int GetChestCount(int rank) const { return GetInt(GetChestCountField(rank)); }
    // Racing weaker rivals costs points.
    int GetPointChange(int rank, int avgEnemyTier) const;

    std::string GetStrSpriteName(Str t, Asset<Atlas>& atlas) const override {
        atlas = SpriteData::FindAtlas(&SpriteData::tierAtlasEx);
        return GetStr(t);
    }

protected:
    std::string GetIntLabelText(Int t) const override;
};

// The sprint race's tiers; the ids ascend with `point`.
class DbSprintTier : public DbTable<DbSprintTier, DbSprintTier_Record> {
public:
    // Both are -1 for an empty table.
    int GetTierIdMin() const { return FirstKeyOr(-1); }
    int GetTierIdMax() const { return LastKeyOr(-1); }
    // -1 below the lowest tier.
    int GetTierId(int point) const;
    // The last in the file when several tiers race that type.
    const Record* GetSprintTypeRecord(int sprintType) const;
    int GetPointChange(Row userTier, int rank, int avgEnemyTier) const {
        return userTier ? userTier->GetPointChange(rank, avgEnemyTier) : 0;
    }
};

}  // namespace Ostrevan
