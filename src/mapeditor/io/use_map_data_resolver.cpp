/*
 * Looks up what the user-map editor and its battles need from the player's data, the tables and
 * the loaded prefabs. One group of methods reads budgets, wave values, cards and level-up
 * conditions from the user, or from an opponent's league record when asked. The other builds
 * dictionaries that translate piece ids between themes and lead from ids to unit data. Absent
 * input gives zeros, null or an empty optional, so callers have to check the results.
 */
#include "mapeditor/io/use_map_data_resolver.h"

#include "battle/setup/loader/res_loader.h"
#include "battle/setup/records/unit_data.h"
#include "battle/setup/records/unit_view_data.h"
#include "battle/setup/records/use_map_setting_data.h"
#include "battle/setup/records/use_map_unit_data.h"
#include "core/int_arr_converter.h"
#include "core/tables/db_card.h"
#include "core/tables/db_racing.h"
#include "core/tables/db_theme.h"
#include "core/tables/db_trap.h"
#include "player/data_mngr.h"
#include "player/league.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

User* GetUser() {
    const DataMngr* dataMngr = DataMngr::instance();
    return dataMngr ? dataMngr->user() : nullptr;
}

// The wave base whose level sets the budgets: the opponent's in a league attack, else the player's own.
Trap* GetWaveBase(User& user, bool enemyData) {
    // When no attack record is found, the code falls through to the player's own wave base.
    if (enemyData) {
        if (LeagueLog* attackInfo = UseMapDataResolver::GetAttackInfo(&user))
            return DataMngr::GetWaveBase(attackInfo->enemy_traps);
    }
    return user.waveBase();
}

const DbRacing_Record* GetRacingRow(const Trap* waveBase) {
    return waveBase ? DbRacing::instance()->GetRecord(waveBase->level) : nullptr;
}

}  // namespace

LeagueLog* UseMapDataResolver::GetAttackInfo(const User* user) {
    // A lent record takes precedence over the user's own, and it is returned even when there is no
    // user.
    if (lentAttackInfo) return lentAttackInfo;
    return user ? user->attackInfo() : nullptr;
}

void UseMapDataResolver::GetWaveBaseSpAndInterval(bool enemyData, Setting::UseMapSettingData* settingData, int& sp,
                                                  int& interval) {
    // The defaults are set first and stay when there is no user, no wave base, a level of 0 or no
    // table row. They are also written into the settings, replacing whatever was there.
    sp = 0;
    interval = NoWaveInterval;
    if (User* user = GetUser()) {
        const Trap* waveBase = GetWaveBase(*user, enemyData);
        if (waveBase && waveBase->level > 0) {
            if (const DbRacing_Record* row = GetRacingRow(waveBase)) {
                sp = row->GetInt(DbRacing_Int::limit_sp);
                interval = row->GetInt(DbRacing_Int::spawnDelay);
            }
        }
    }
    if (!settingData) return;
    settingData->waveBaseSp = sp;
    settingData->waveBaseInterval = interval;
}

// An empty optional means that there is no user or that the string holds no ids. If ids were given
// but none leads to a card, the result is an empty list instead.
std::optional<std::vector<int>> UseMapDataResolver::GetWaveBaseCardUids(std::string_view cardIdStr, bool enemyData,
                                                                        IntCallback setFirstCardDotId) {
    User* user = GetUser();
    if (!user) return std::nullopt;
    // Stays null when the opponent's cards are wanted but no attack record exists, and the
    // player's own cards are searched then.
    const LeagueLog* attackInfo = enemyData ? GetAttackInfo(user) : nullptr;

    // The opponent's cards are records of the log, the player's own are shared; both are looked up by instance id.
    const auto findCardId = [&](int cardDotId) -> std::optional<int> {
        if (attackInfo) {
            for (const Card& card : attackInfo->enemy_cards) {
                if (card.id == cardDotId) return card.card_id;
            }
            return std::nullopt;
        }
        for (const std::shared_ptr<Card>& card : user->cards) {
            if (card && card->id == cardDotId) return card->card_id;
        }
        return std::nullopt;
    };

    const std::vector<int> cardDotIds = IntArrConverter::ConvertStringToIntArr(cardIdStr);
    if (cardDotIds.empty()) return std::nullopt;

    std::vector<int> uids;
    for (size_t i = 0; i < cardDotIds.size(); ++i) {
        const std::optional<int> cardId = findCardId(cardDotIds[i]);
        // Ids without a card are skipped, and the rest keep their order.
        if (!cardId) continue;
        // The callback hears only of the first id in the string, and only if its card was found.
        // For ids 12 and 15 it gets 12; if 12 is unknown, it is not called for 15 either. It runs
        // before the table lookup, so a card without a row is still reported.
        if (setFirstCardDotId && i == 0) {
            const IntCallback callback = setFirstCardDotId;
            callback(cardDotIds[i]);
        }
        setFirstCardDotId = nullptr;
        const DbCard_Record* row = DbCard::instance()->GetRecord(*cardId);
        if (!row) continue;
        const std::vector<int>& cardUids = row->GetIntArr(DbCard_IntArr::uIds);
        // Uids are appended in card order and repeats are kept, so a card listed twice adds its
        // units twice.
        uids.insert(uids.end(), cardUids.begin(), cardUids.end());
    }
    return uids;
}

// The map holds copies of the trap records, so changing them does not alter the user. No user and
// no traps both give null.
UseMapDataResolver::UserTrapDic UseMapDataResolver::GetUserTrapDic() {
    const User* user = GetUser();
    if (!user || user->traps.empty()) return nullptr;

    // Walking back to the front lets the earlier of two records with one trap id win.
    auto dic = std::make_unique<std::map<int, Trap>>();
    for (auto trap = user->traps.rbegin(); trap != user->traps.rend(); ++trap) (*dic)[trap->trap_id] = *trap;
    return dic;
}

bool UseMapDataResolver::IsTrapOfType7(int trapId) {
    return DbTrap::instance()->GetInt(trapId, DbTrap_Int::type) == UnitTrapType;
}

bool UseMapDataResolver::IsTrapOfType8(int trapId) {
    return DbTrap::instance()->GetInt(trapId, DbTrap_Int::type) == WaveBaseLevelTrapType;
}

bool UseMapDataResolver::HasNextTrapLevel(int trapId, int curLevel) {
    return DbTrap::instance()->HasNextTrapLevel(trapId, curLevel);
}

bool UseMapDataResolver::CanTrapLevelUp(int trapId, int curLevel) {
    User* user = GetUser();
    if (!user) return false;
    // These two conditions come before the free level-up, so even a free one cannot go past the
    // last level.
    if (IsTrapOfType8(trapId) || !HasNextTrapLevel(trapId, curLevel)) return false;
    // A free level-up needs neither gold nor tokens.
    if (user->CanFreeLevelUpTrap(trapId)) return true;

    const DbTrap* traps = DbTrap::instance();
    if (user->gold < traps->GetTrapLevelUpCost(trapId, curLevel)) return false;
    const int tokenCount = traps->GetTrapLevelUpTokenCount(trapId, curLevel);
    // A count of zero or less means that gold alone is enough.
    if (tokenCount <= 0) return true;

    const int tokenType = traps->GetInt(trapId, DbTrap_Int::tokenType);
    for (const Token& token : user->tokens) {
        // The first stack of the right type decides; further stacks of that type are not added up.
        if (token.type == tokenType) return token.stack >= tokenCount;
    }
    return false;
}

const std::vector<int>& UseMapDataResolver::GetAllTrapUids(int themeId) {
    return DbTheme::instance()->GetAllTrapUids(themeId);
}

// Maps each piece id of one theme to the id at the same position in the other. From 101, 102 to
// 201, 202, 203 gives 101 to 201 and 102 to 202, and 203 is left out. With equal themes each id
// maps to itself.
std::optional<UseMapDataResolver::TrapUidConverter> UseMapDataResolver::MakeTrapUidConverter(int toThemeId,
                                                                                             int fromThemeId) {
    const std::vector<int>& toUids = GetAllTrapUids(toThemeId);
    if (toUids.empty()) return std::nullopt;
    const std::vector<int>& fromUids = toThemeId == fromThemeId ? toUids : GetAllTrapUids(fromThemeId);
    if (fromUids.empty()) return std::nullopt;

    // The lists run parallel to the trap rows; walking from the back lets the earliest of a repeated id win.
    TrapUidConverter converter;
    // The test compares before it decrements, so the unsigned index ends the loop after 0 without
    // being used in a wrapped state. For source ids 5, 5 and targets 7, 8 the first step writes 8
    // and the second replaces it with 7.
    for (size_t i = std::min(toUids.size(), fromUids.size()); i-- > 0;) converter[fromUids[i]] = toUids[i];
    return converter;
}

// The keys are ids of the source theme, while the data comes from the target theme's prefabs. A
// map authored in one theme can thus be looked up by its own ids and get the pieces of another.
std::optional<UseMapDataResolver::UnitIdToDataDic> UseMapDataResolver::MakeUnitIdToDataDic(
    const TrapUidConverter* trapUidConverter, std::set<int>* minionTrapIdSet) {
    const ResLoader* loader = ResLoader::instance();
    if (!trapUidConverter || !loader) return std::nullopt;

    UnitIdToDataDic dic;
    for (const auto& [fromUid, toUid] : *trapUidConverter) {
        // Pieces that are not loaded are left out of the dictionary, so load the target theme
        // before calling this.
        Node* prefab = loader->IsUnitPrefabLoaded(toUid) ? loader->GetUnitPrefab(toUid) : nullptr;
        auto* data = prefab ? prefab->GetComponent<Setting::UseMapUnitData>() : nullptr;
        const Setting::UnitData* unitData = Setting::UseMapUnitData::GetUnitData(data);
        if (!unitData) continue;
        dic[fromUid] = data;
        // Ids are only added to the caller's set; it is not emptied first.
        if (minionTrapIdSet && unitData->replacedByMinions) minionTrapIdSet->insert(fromUid);
    }
    return dic;
}

std::optional<UseMapDataResolver::UnitIdToDataDic> UseMapDataResolver::MakeUnitIdToDataDic(
    std::span<const Handle<Setting::UseMapUnitData>> useMapUnitDatas, std::set<int>* minionTrapIdSet) {
    if (useMapUnitDatas.empty()) return std::nullopt;

    UnitIdToDataDic dic;
    std::set<const Setting::UseMapUnitData*> seen;
    // The first pass enters all listed units without their variants, back to front, so the
    // earliest of two listed units with one id wins. The second pass then follows the variants. A
    // variant that is itself listed has been seen by then and is passed over, but its own variants
    // are still reached on its turn.
    for (size_t i = useMapUnitDatas.size(); i-- > 0;)
        AddUnitIdToData(useMapUnitDatas[i], dic, seen, minionTrapIdSet, false);
    for (size_t i = useMapUnitDatas.size(); i-- > 0;)
        AddChangedUnitIdToDatas(useMapUnitDatas[i], dic, seen, minionTrapIdSet);
    return dic;
}

void UseMapDataResolver::AddUnitIdToData(Setting::UseMapUnitData* data, UnitIdToDataDic& dic,
                                         std::set<const Setting::UseMapUnitData*>& seen, std::set<int>* minionTrapIdSet,
                                         bool addChangedUnit) {
    // Entries are recognised by object, not by id, and are marked before their variants are
    // followed. If A turns into B and B back into A, the walk adds each once and stops.
    if (!data || !seen.insert(data).second) return;
    if (const Setting::UnitData* unitData = Setting::UseMapUnitData::GetUnitData(data)) {
        dic[unitData->id] = data;
        if (minionTrapIdSet && unitData->replacedByMinions) minionTrapIdSet->insert(unitData->id);
    }
    if (addChangedUnit) AddChangedUnitIdToDatas(data, dic, seen, minionTrapIdSet);
}

void UseMapDataResolver::AddChangedUnitIdToDatas(Setting::UseMapUnitData* data, UnitIdToDataDic& dic,
                                                 std::set<const Setting::UseMapUnitData*>& seen,
                                                 std::set<int>* minionTrapIdSet) {
    if (!data) return;
    // A chain of variants ends where an entry repeats, since a seen entry adds nothing and goes no further.
    AddUnitIdToData(data->rotatedUnitInfo, dic, seen, minionTrapIdSet, true);
    AddUnitIdToData(data->changedUnitInfo, dic, seen, minionTrapIdSet, true);
}

// The key is the prefab node itself, so look radii up with the same node pointer. Prefabs without
// view data get no entry.
UseMapDataResolver::UnitBodyRadiusDic UseMapDataResolver::MakeUnitBodyRadiusDic(
    std::span<const Handle<Node>> unitPrefabs) {
    UnitBodyRadiusDic dic;
    for (size_t i = unitPrefabs.size(); i-- > 0;) {
        const Node* prefab = unitPrefabs[i];
        const auto* view = prefab ? prefab->GetComponent<Setting::UnitViewData>() : nullptr;
        if (view) dic[prefab] = view->unitData.bodyRadius;
    }
    return dic;
}

void UseMapDataResolver::GetUserUseMapCostMax(int& terrainCostMax, int& trapCostMax) {
    // Both budgets stay 0 without a user, a wave base or a table row. The player's own wave base
    // is used here even if an attack record is present.
    terrainCostMax = trapCostMax = 0;
    User* user = GetUser();
    const DbRacing_Record* row = user ? GetRacingRow(user->waveBase()) : nullptr;
    if (!row) return;
    terrainCostMax = row->GetInt(DbRacing_Int::cost_terrain);
    trapCostMax = row->GetInt(DbRacing_Int::cost_trap);
}

}  // namespace Ostrevan::Ingame::UseMap
