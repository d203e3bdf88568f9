#pragma once

#include "core/tables/db_table.h"
#include "core/tables/sprite_data.h"

namespace Ostrevan {

OSV_COLUMNS(DbTier, Ints(min, box_id, max_stealGold, L1_day_gold, L1_reward, L1_first),
            Floats(L1_enemyBuff_hp, L1_enemyBuff_atk), Bools(), Strs(icon), IntArrs(), Locals(name));

// One tier.
class DbTier_Record : public DbRecord<DbTier_Columns> {
public:
    // "Gold 3" gives "Gold".
    static std::string RemoveNumbersAtEnd(std::string_view text);
    void SetNoNumberedNameLabel(Label* label) const;
    std::string GetStrSpriteName(Str t, Asset<Atlas>& atlas) const override {
        atlas = SpriteData::FindAtlas(&SpriteData::tierAtlas);
        return GetStr(t);
    }
};

// The league's tiers; the ids count from 1 and ascend with `min`.
class DbTier : public DbTable<DbTier, DbTier_Record> {
public:
    // The tier after the points changed. An unknown tier stays as it is.
    int UpdateTierId(int tierId, int point) const;
    // The top tier and an unknown tier are their own next.
    int GetNextTierId(int tierId) const;
    void SetNoNumberedNameLabel(Label* label, Row row) const;
    void SetPointLabel(Label* label, int point) const { DbLabelUtil::SetText(label, FormatNumber(point, "N0")); }
};

}  // namespace Ostrevan
