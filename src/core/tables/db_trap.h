/*
 * Ties the columns of a trap row, the record that interprets one row and the table that finds rows
 * by trap id. A theme type selects a unit column through GetUidField, which leads from a trap to
 * its units; ThemeTrapInfo holds the way back, from a unit id to a trap id. Rules that need no
 * particular row are statics of the record, and the table forwards to some of them so that callers
 * can stay with one class.
 */
#pragma once

#include <map>

#include "core/tables/db_table.h"

namespace Ostrevan {

// Trap5 to Trap8 get 5 to 8 by counting on from Racing = 4, so names and numbers agree only while
// nothing is inserted between them.
enum class DbTrap_Type { Racing = 4, Trap5, Trap6, Trap7, Trap8, DeathFall = 9999 };

// Numbered implicitly from None = 0 to TimeLimit = 12, so a value added in the middle renumbers
// those after it. Count is a stat in its own right, not the number of enumerators.
enum class TrapStatType {
    None,
    Lv,
    Hp,
    TerrainCost,
    Atk,
    Cool,
    RailSpeed,
    SummonUnitLv,
    Sp,
    Count,
    WhirlSpeed,
    TrapCost,
    TimeLimit
};

OSV_COLUMNS(DbTrap, Ints(type, cost, maxBuild, tokenType), Floats(), Bools(onGround, onWall), Strs(icon, iconOff),
            IntArrs(type1_uIds, type2_uIds, type3_uIds, sameUnit, levelUpStats), Locals(name, description));

// One trap.
class DbTrap_Record : public DbRecord<DbTrap_Columns> {
public:
    static constexpr int AcquisitionLocalId = 1526;
    static constexpr int LevelUpLocalId = 1527;

    // Theme types 2 and 3 have units of their own; every other takes those of type 1.
    static IntArr GetUidField(int themeType);
    const std::vector<int>& GetUids(int themeType) const { return GetIntArr(GetUidField(themeType)); }
    // What an entry of `levelUpStats` stands for.
    static TrapStatType GetLvUpStatType(int index);

    static void SetStatTypeLabel(Label* label, TrapStatType trapStatType);
    void SetNameAndTrapGet(Label* label) const;
    void SetNameAndLevelUp(Label* label) const;
    std::string GetStrSpriteName(Str t, Asset<Atlas>& atlas) const override;

protected:
    std::string GetIntLabelText(Int t) const override;
};

// The traps that a player places on a defence map, by trap id.
class DbTrap : public DbTable<DbTrap, DbTrap_Record> {
public:
    // The units of all traps in one theme type.
    struct ThemeTrapInfo {
        std::vector<int> allTrapUids;
        std::map<int, int> trapUidToIdDic;  // The smaller id wins when two traps share a unit.
    };

    // The trap that uses a unit, in any theme type.
    bool TryGetId(int uid, int& trapId) const;
    const ThemeTrapInfo& GetThemeTrapInfo(int themeType) const;
    const std::vector<int>& GetAllTrapUids(int themeType) const { return GetThemeTrapInfo(themeType).allTrapUids; }
    const std::map<int, int>& GetTrapUidToIdDic(int themeType) const {
        return GetThemeTrapInfo(themeType).trapUidToIdDic;
    }
    const std::vector<int>& GetUids(int themeType, Row row) const {
        return GetIntArr(row, Record::GetUidField(themeType));
    }
    // The list is fetched before Answer looks at `row`, so GetIntArr is called for a null row too.
    bool TryGetUids(int themeType, Row row, std::vector<int>& uids) const {
        return Answer(row, GetUids(themeType, row), uids);
    }

    static bool IsTrapTypeInShop(int type);
    // The type alone decides, so traps that share a type get the same answer.
    bool IsTrapInShop(int trapId) const { return IsTrapTypeInShop(GetInt(trapId, Int::type)); }

    int ConvertTrap5Level(int trap5Level, int forTrapId) const;
    bool HasNextTrapLevel(int trapId, int curLevel) const;
    int GetTrapLevelUpCost(int trapId, int level) const;
    int GetTrapLevelUpTokenCount(int trapId, int level) const;
    static TrapStatType GetLvUpStatType(int index) { return Record::GetLvUpStatType(index); }

    void SetNameAndTrapGet(Label* label, Row row) const;
    void SetNameAndLevelUp(Label* label, Row row) const;
    static void SetStatTypeLabel(Label* label, TrapStatType trapStatType) {
        Record::SetStatTypeLabel(label, trapStatType);
    }
    static std::string GetStatLabelText(TrapStatType statType, float value);
    static void SetStatLabel(Label* label, TrapStatType statType, float value);
    static void GetLevelUpStatLabelTexts(TrapStatType statType, float beforeStat, float afterStat,
                                         std::string& beforeStatStr, std::string& afterStatStr, std::string& statUpStr);
    static void SetLevelUpStatLabels(Label* beforeLabel, Label* afterLabel, Label* upLabel, TrapStatType statType,
                                     float beforeStat, float afterStat);

protected:
    void ClearKeys() override;

private:
    // Mutable so that const lookups can write to it. A std::map keeps references to its entries
    // valid while others are added, which suits getters that return references.
    mutable std::map<int, ThemeTrapInfo> _themeTrapInfoDic;
};

}  // namespace Ostrevan
