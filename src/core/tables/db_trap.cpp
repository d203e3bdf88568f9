/*
 * Resolves traps by theme, and names and formats their stats. Each theme type has its own column
 * of uids, from which a list and a uid-to-trap map are built on first use and kept until the table
 * is read again or cleared. Level questions go to the trap level table, which works by trap type,
 * so a trap id is first turned into its type. Stat texts are shaped by the stat type alone.
 */
#include "core/tables/db_trap.h"

#include "core/tables/db_lv_trap.h"
#include "core/tables/sprite_data.h"
#include "core/tables/stat_text.h"
#include "core/text/level_text.h"

namespace Ostrevan {
namespace {

constexpr int kThemeTypeCount = 3;

// By TrapStatType: the English originals of the texts at kStatTypeTextId + the type.
constexpr int kStatTypeTextId = 24090;
// The array is indexed by the enum's number, so a new type needs its text at the matching
// position. Type 2 pairs "HP" with text id 24092. The empty first entry only fills the place of
// None.
constexpr std::string_view kStatTypeTexts[] = {"",      "Lv",        "HP",        "Terrain Cost", "ATK",
                                               "Cool",  "Speed",     "Unit Lv",   "Max SP",       "Mounting Limit",
                                               "Speed", "Trap Cost", "Time Limit"};

bool IsStat(TrapStatType type) {
    // This check guards the array index above, so its upper end must stay in step with the last
    // text.
    return type > TrapStatType::None && type <= TrapStatType::TimeLimit;
}

StatFormat FormatOf(TrapStatType type) {
    if (!IsStat(type)) return {};
    const bool hasDecimals =
        type == TrapStatType::Cool || type == TrapStatType::RailSpeed || type == TrapStatType::WhirlSpeed;
    return {hasDecimals ? StatFormat::Kind::Float : StatFormat::Kind::Int};
}

void SetNameAndText(Label* label, const DbTrap_Record* trap, int textId) {
    // A missing trap is passed as no name at all, which keeps it distinct from a trap whose name
    // is empty.
    DbLabelUtil::SetNameAndText(label, trap ? std::optional(trap->GetLocalStr(DbTrap_Local::name)) : std::nullopt,
                                textId);
}

}  // namespace

DbTrap_IntArr DbTrap_Record::GetUidField(int themeType) {
    // Anything but 2 and 3 falls back to the first column, including the 0 that a missing theme
    // reads as.
    if (themeType == 3) return IntArr::type3_uIds;
    return themeType == 2 ? IntArr::type2_uIds : IntArr::type1_uIds;
}

TrapStatType DbTrap_Record::GetLvUpStatType(int index) {
    const auto type = static_cast<TrapStatType>(index);
    return IsStat(type) ? type : TrapStatType::None;
}

void DbTrap_Record::SetStatTypeLabel(Label* label, TrapStatType trapStatType) {
    const int type = static_cast<int>(trapStatType);
    DbLabelUtil::SetText(label, IsStat(trapStatType) ? TextOr(kStatTypeTextId + type, kStatTypeTexts[type]) : "");
}

void DbTrap_Record::SetNameAndTrapGet(Label* label) const {
    SetNameAndText(label, this, AcquisitionLocalId);
}

void DbTrap_Record::SetNameAndLevelUp(Label* label) const {
    SetNameAndText(label, this, LevelUpLocalId);
}

std::string DbTrap_Record::GetStrSpriteName(Str t, Asset<Atlas>& atlas) const {
    atlas = SpriteData::FindAtlas(&SpriteData::trapAtlas);
    // The extra atlas is only a fallback for when the main one is not found; the sprite name is
    // the same either way.
    if (!atlas) atlas = SpriteData::FindAtlas(&SpriteData::trapAtlasEx);
    return GetStr(t);
}

std::string DbTrap_Record::GetIntLabelText(Int t) const {
    return t == Int::cost ? std::to_string(GetInt(t)) : "";
}

bool DbTrap::TryGetId(int uid, int& trapId) const {
    // Higher theme types are tried first, so a uid listed under types 1 and 3 resolves to the trap
    // of type 3. Each miss sets trapId to 0, which is what a failed search leaves behind.
    for (int themeType = kThemeTypeCount; themeType >= 1; --themeType) {
        if (TryGetValue(GetTrapUidToIdDic(themeType), uid, trapId)) return true;
    }
    return false;
}

const DbTrap::ThemeTrapInfo& DbTrap::GetThemeTrapInfo(int themeType) const {
    // The entry is inserted before it is filled, and isNew tells the first request from later
    // ones. A theme type without uids is remembered too, so its scan is not repeated.
    const auto [entry, isNew] = _themeTrapInfoDic.try_emplace(themeType);
    ThemeTrapInfo& info = entry->second;
    if (!isNew) return info;

    for (int id : GetKeys()) {
        for (int uid : GetUids(themeType, id)) {
            info.allTrapUids.push_back(uid);
            // Keys ascend and emplace does not overwrite, so the lowest trap id wins. If traps 2
            // and 5 both list uid 7, the list holds 7 twice while the map gives 2.
            info.trapUidToIdDic.emplace(uid, id);
        }
    }
    return info;
}

bool DbTrap::IsTrapTypeInShop(int type) {
    const auto trapType = static_cast<DbTrap_Type>(type);
    // The range depends on the enum's order: any type numbered between Trap5 and Trap8 counts as
    // sold.
    return (trapType >= DbTrap_Type::Trap5 && trapType <= DbTrap_Type::Trap8) || trapType == DbTrap_Type::DeathFall;
}

int DbTrap::ConvertTrap5Level(int trap5Level, int forTrapId) const {
    // Traps of the same type share their levels. An unknown trap id is passed on as type 0.
    return DbLvTrap::instance()->ConvertTrapTypeToTrap5Level(trap5Level, GetInt(forTrapId, Int::type));
}

bool DbTrap::HasNextTrapLevel(int trapId, int curLevel) const {
    return DbLvTrap::instance()->HasNextTrapTypeLevel(GetInt(trapId, Int::type), curLevel);
}

int DbTrap::GetTrapLevelUpCost(int trapId, int level) const {
    return DbLvTrap::instance()->GetTrapTypeLevelUpCost(GetInt(trapId, Int::type), level);
}

int DbTrap::GetTrapLevelUpTokenCount(int trapId, int level) const {
    return DbLvTrap::instance()->GetTrapTypeLevelUpTokenCount(GetInt(trapId, Int::type), level);
}

void DbTrap::SetNameAndTrapGet(Label* label, Row row) const {
    SetNameAndText(label, row, Record::AcquisitionLocalId);
}

void DbTrap::SetNameAndLevelUp(Label* label, Row row) const {
    SetNameAndText(label, row, Record::LevelUpLocalId);
}

std::string DbTrap::GetStatLabelText(TrapStatType statType, float value) {
    return FormatOf(statType).GetText(value);
}

void DbTrap::SetStatLabel(Label* label, TrapStatType statType, float value) {
    DbLabelUtil::SetText(label, GetStatLabelText(statType, value));
}

void DbTrap::GetLevelUpStatLabelTexts(TrapStatType statType, float beforeStat, float afterStat,
                                      std::string& beforeStatStr, std::string& afterStatStr, std::string& statUpStr) {
    FormatOf(statType).GetLevelUpTexts(beforeStat, afterStat, beforeStatStr, afterStatStr, statUpStr);
}

void DbTrap::SetLevelUpStatLabels(Label* beforeLabel, Label* afterLabel, Label* upLabel, TrapStatType statType,
                                  float beforeStat, float afterStat) {
    FormatOf(statType).SetLevelUpLabels(beforeLabel, afterLabel, upLabel, beforeStat, afterStat);
}

void DbTrap::ClearKeys() {
    // The base call drops the sorted keys, from which the theme lookups are built. Both have to go
    // together, or lookups would keep describing rows from before the read.
    DbTable::ClearKeys();
    _themeTrapInfoDic.clear();
}

}  // namespace Ostrevan
