// What the unit data reader learns from the stage, and its registry of levels.

#include "battle/model/stats/unit_data_reader.h"
#include "battle/setup/records/defense_deck.h"
#include "battle/setup/records/unit_view_data.h"
#include "core/tables/db_card.h"
#include "core/tables/db_racing.h"
#include "core/tables/db_stage.h"
#include "core/tables/db_stage_sprint.h"
#include "core/tables/db_stage_tower.h"
#include "core/tables/db_theme.h"
#include "core/tables/db_trap.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Model {

using namespace Setting;

namespace {

// The order of the columns has no effect, since RegisterTrap gives all of them the same level and
// no card.
constexpr DbTrap_IntArr kTrapUidFields[] = {DbTrap_IntArr::type1_uIds, DbTrap_IntArr::type2_uIds,
                                            DbTrap_IntArr::type3_uIds, DbTrap_IntArr::sameUnit};
// Shared by everything in the defense deck. A test level still replaces it, because
// RegisterCardUids applies that to whatever it stores.
constexpr int kDefenseLevel = 1;
// The ten levels of a card's own skill have consecutive ids, the last a multiple of ten.
constexpr int kCardSkillLevels = 10;

// Keeps levels at 1 or above: a level of 3 with an addition of -5 gives 1. Zero in particular must
// not get through, as ResolveUnitData takes level 0 as a request to ask the registry.
int ValidLevel(int level) {
    return std::max(1, level);
}

// Ids of zero or below mean "none" and never reach the table. Callers have to handle the null.
template <class Table>
const typename Table::Record* FindRow(int id) {
    return id > 0 ? Table::instance()->GetRecord(id) : nullptr;
}

}  // namespace

// Without a row the unit and boss defaults stay at 1, unitLevel is ignored, and only the traps get
// levelAdd + 1. With a row, unitLevel 10, levelAdd 5 and a boss level of 12 give 15 for units and
// 17 for bosses.
template <class Row>
void UnitDataReader::ReadLevels(const Row* row, int unitLevel, int levelAdd) {
    if (!row) return RegisterDefaultTrapLevel(levelAdd + 1);
    _stage.defaultUnitLv = ValidLevel(levelAdd + unitLevel);
    _stage.defaultBossLv = ValidLevel(levelAdd + row->GetInt(Row::Int::level_boss));
    _stage.bossSkillIds = row->GetBossSkillIds();
    RegisterDefaultTrapLevel(ValidLevel(levelAdd + row->GetInt(Row::Int::level_trap)));
}

// Racing and tower set-up do not call this, so their ratios stay at the neutral 1 that clearing
// restores.
template <class Row>
void UnitDataReader::ReadRatios(const Row& row) {
    _stage.hpRatio = row.GetFloat(Row::Float::hp_ratio);
    _stage.atkRatio = row.GetFloat(Row::Float::atk_ratio);
}

// Works for each row type whose Int and Float enums spell these columns alike; stages and racings
// use it.
template <class Row>
void UnitDataReader::ReadBossBuffs(const Row& row) {
    using Int = typename Row::Int;
    using Float = typename Row::Float;
    const auto readBuff = [&](Int type, Float value, Float max) {
        return BossBuff{BossTimeBuffTypeUtil::GetBossTimeBuffType(row.GetInt(type)), row.GetFloat(value),
                        row.GetFloat(max)};
    };
    _stage.bossBuffStartTime = static_cast<float>(row.GetInt(Int::buff_startTime));
    _stage.bossBuffCool = static_cast<float>(row.GetInt(Int::buff_cool));
    _stage.bossBuffs[0] = readBuff(Int::buff1_type, Float::buff1_value, Float::buff1_max);
    _stage.bossBuffs[1] = readBuff(Int::buff2_type, Float::buff2_value, Float::buff2_max);
}

void UnitDataReader::SetStageId(int stageId, int unitLevel) {
    // Clearing also drops the level limit and the fixed level, so SetUnitLvLimit and
    // SetUnitLvFixed have to come after the stage is chosen. The registry, the test level and the
    // theme survive.
    ClearDefaultValue();
    const DbStage_Record* row = FindRow<DbStage>(stageId);
    // Called even for a null row, because the traps need a level either way.
    ReadLevels(row, unitLevel, 0);
    if (!row) return;
    ReadRatios(*row);
    ReadBossBuffs(*row);
}

void UnitDataReader::SetRacingId(int racingId) {
    ClearDefaultValue();
    if (const DbRacing_Record* row = FindRow<DbRacing>(racingId)) ReadBossBuffs(*row);
    // Racing reads no levels from its row, so unregistered units, bosses and traps all stand at
    // level 1 unless a test level is set.
    RegisterDefaultTrapLevel(1);
}

void UnitDataReader::SetTowerId(int towerId, int unitLevel, int levelAdd) {
    ClearDefaultValue();
    ReadLevels(FindRow<DbStageTower>(towerId), unitLevel, levelAdd);
}

void UnitDataReader::SetSprintId(int sprintId, int unitLevel) {
    ClearDefaultValue();
    const DbStageSprint_Record* row = FindRow<DbStageSprint>(sprintId);
    ReadLevels(row, unitLevel, 0);
    if (row) ReadRatios(*row);
}

// Kept outside the stage values, so it may be set before or after the stage.
void UnitDataReader::SetThemeId(int themeId) {
    _themeBuff = DbTheme::instance()->GetBuff(themeId);
}

void UnitDataReader::SetUnitLvLimit(int lvLimit) {
    _stage.unitLvLimit = ValidLevel(lvLimit);
}

void UnitDataReader::SetUnitLvFixed(int racingId) {
    // An unknown racing id leaves any earlier fixed level in place. The column's level binds every
    // registered kind, not just traps.
    if (const auto* row = FindRow<DbRacing>(racingId))
        _stage.unitLvFixed = ValidLevel(row->GetInt(DbRacing_Int::limit_TrapLv));
}

void UnitDataReader::SetTestLv(int level) {
    // Takes effect as entries are stored, so it must be set before SetProfile to reach the owner's
    // cards. A limit or fixed level still overrides it for registered units.
    _testLv = ValidLevel(level);
}

void UnitDataReader::SetTestLvForRacing(int racingId) {
    if (const auto* row = FindRow<DbRacing>(racingId)) SetTestLv(row->GetInt(DbRacing_Int::limit_TrapLv));
}

void UnitDataReader::SetTestMaxLv() {
    SetTestLv(TestMaxLevel);
    // Makes GetCardSkillId raise the card's own skill to its last level as well.
    _testMaxLv = true;
}

// Rounds up to the next multiple of ten: 1203 becomes 1210, and 1210 stays as it is.
int UnitDataReader::GetCardRandomSkillId_TestMaxLv(int skillId) {
    const int level = skillId % kCardSkillLevels;
    return level == 0 ? skillId : skillId - level + kCardSkillLevels;
}

// With skipIfExist false the last registration of a uid wins, which is why SetProfile walks its
// lists backwards: the first card listed prevails.
void UnitDataReader::RegisterCardUids(const std::vector<int>& uids, int cardLevel, int cardDotId, bool isCardMainUnit,
                                      bool skipIfExist) {
    for (int uid : uids) {
        if (uid <= 0 || (skipIfExist && _levelDic.contains(uid))) continue;
        _levelDic[uid] = {_testLv.value_or(cardLevel), cardDotId, isCardMainUnit};
    }
}

void UnitDataReader::RegisterCard(int cardDotCardId, int cardDotId, int cardLevel, bool skipIfExist) {
    const DbCard_Record* row = DbCard::instance()->GetRecord(cardDotCardId);
    if (!row) return;
    RegisterCardUids(row->GetIntArr(DbCard_IntArr::uIds), cardLevel, cardDotId, true, skipIfExist);
    RegisterCardUids(row->GetIntArr(DbCard_IntArr::gradeUnit), cardLevel, cardDotId, true, skipIfExist);
    // These units take over the card's level but not the card, so neither its skill nor its
    // abilities reach them.
    RegisterCardUids(row->GetIntArr(DbCard_IntArr::sameUnit), cardLevel, NullCardDotId, false, skipIfExist);
}

void UnitDataReader::RegisterTrap(int trapId, int trapLevel, bool skipIfExist) {
    for (DbTrap_IntArr column : kTrapUidFields) {
        RegisterCardUids(DbTrap::instance()->GetIntArr(trapId, column), trapLevel, NullCardDotId, false, skipIfExist);
    }
}

void UnitDataReader::RegisterDefaultTrapLevel(int defaultTrapLevel) {
    // Skipping known uids keeps the owner's trap levels if the profile came first. If it comes
    // later, SetProfile overwrites these defaults, so both orders end alike.
    for (int trapId : DbTrap::instance()->GetKeys()) RegisterTrap(trapId, defaultTrapLevel, /*skipIfExist=*/true);
}

void UnitDataReader::RegisterDefenseTraps(const DefenseSetting* defenseSetting) {
    // The setting only switches this on; the cards themselves come from the shared deck.
    const DefenseDeck* deck = defenseSetting ? DefenseDeck::instance() : nullptr;
    if (!deck) return;
    // Takes the register method as a member pointer, so one loop with its null checks serves both
    // traps and units.
    const auto registerCards = [this](const DefenseDeck::Cards& cards, auto registerOne) {
        for (const DefenseCard* card : cards) {
            if (card && card->prefab) (this->*registerOne)(card->prefab->unitData, kDefenseLevel);
        }
    };
    registerCards({deck->castle}, &UnitDataReader::RegisterDefenseTrap);
    registerCards(deck->heros, &UnitDataReader::RegisterDefenseUnit);
    registerCards(deck->towers, &UnitDataReader::RegisterDefenseTrap);
    registerCards(deck->shortRangeUnitFactories, &UnitDataReader::RegisterDefenseTrap);
    registerCards(deck->longRangeUnitFactories, &UnitDataReader::RegisterDefenseTrap);
}

void UnitDataReader::RegisterDefenseTrap(const UnitData& trap, int trapLevel) {
    int trapId = 0;
    if (DbTrap::instance()->TryGetId(trap.id, trapId)) RegisterTrap(trapId, trapLevel, /*skipIfExist=*/true);
    // Soldiers are registered even if the spawner itself has no trap row, and at the spawner's
    // level.
    if (!trap.hasSquadSpawner) return;
    for (Node* soldier : trap.squadSpawnData.unitPrefab.prefabs) {
        const UnitViewData* viewData = soldier ? soldier->GetComponent<UnitViewData>() : nullptr;
        if (viewData) RegisterDefenseUnit(viewData->unitData, trapLevel);
    }
}

void UnitDataReader::RegisterDefenseUnit(const UnitData& unit, int unitLevel) {
    int cardId = 0;
    // With no owned card behind it, GetUnitLevel reports neither a card nor a main unit for these,
    // so they get the level alone.
    if (DbCard::instance()->TryGetId(unit.id, cardId))
        RegisterCard(cardId, NullCardDotId, unitLevel, /*skipIfExist=*/false);
}

}  // namespace Ostrevan::Ingame::Model
