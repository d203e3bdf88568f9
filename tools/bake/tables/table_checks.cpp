/*
 * Holds the loaded tables against each other and stops the bake at the first row that breaks a
 * rule, by way of Row::Fail, which throws. CheckTables runs the checks in a fixed order: cells and
 * references come first, so the later ones can lean on them. The checks change nothing in the
 * TableSet they are given. Many of them read numbers through Row::Int, which gives 0 for an empty
 * or unreadable cell, so 0 is treated as "none".
 */
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "bake/tables/table_set.h"
#include "core/parse.h"
#include "core/tables/db_ingame_rule.h"
#include "core/tables/db_quest.h"
#include "core/tables/db_shop.h"
#include "core/tables/db_trap_skill.h"
#include "engine/base/field_types.h"
#include "player/reward_figure.h"

namespace Ostrevan::Baking {
namespace {

using Row = TableSource::Row;

// Columns, separated by spaces, whose numbers are keys of another table; 0 is none.
struct Reference {
    // Named as in TableSet, without "Db"; a name it does not hold makes the lookup throw
    // std::out_of_range.
    std::string_view table;
    // These must match the schema's names exactly, because Row::Text gives empty text for a column
    // it does not hold.
    std::string_view columns;
    std::string_view target;
};

constexpr Reference kReferences[] = {
    {"Ability", "stat", "Stat"},
    {"Card", "ability1_id ability2_id ability3_id ability4_id ability5_id", "Ability"},
    {"Card", "uIds gradeUnit sameUnit", "Unit"},
    {"Card", "tokenType", "Card"},
    {"Chest", "item_grade_min item_grade_max wyvel_grade_min wyvel_grade_max", "Grade"},
    {"Item", "cardskill_id", "CardSkill"},
    {"Item", "stat", "Stat"},
    {"Item", "type", "Scroll"},
    {"ItemSecondary", "stat", "Stat"},
    {"LvItem", "grade", "Grade"},
    {"Quest", "type", "QuestType"},
    {"QuestType", "card_id", "Card"},
    {"Shop", "ad", "Ad"},
    {"SprintTier", "chestId", "Chest"},
    {"Stage", "type", "StageType"},
    {"Stage", "tier", "Tier"},
    {"Talent", "type", "TalentType"},
    {"TalentType", "stat", "Stat"},
    {"Tier", "box_id", "Box"},
    {"Trap", "type1_uIds type2_uIds type3_uIds sameUnit", "Unit"},
};

// A column such as dailyReward counts too, but rewardType does not, as the ending is compared.
bool IsRewardColumn(std::string_view column) {
    return column == "reward" || column == "rewardJson" || column.ends_with("Reward");
}

void CheckJson(const Row& row, std::string_view column, nlohmann::json::value_t shape) {
    const std::string_view text = row.Text(column);
    // With exceptions turned off, broken JSON parses to a value of the type "discarded", which
    // matches no shape and so fails here too. Empty text and null mean that there is nothing to
    // check.
    if (text.empty() || text == "null" || nlohmann::json::parse(text, nullptr, false).type() == shape) return;
    row.Fail(fmt::format("{}: '{}' is not a JSON {}", column, text, nlohmann::json(shape).type_name()));
}

// The game passes over a key that it does not know, and would grant a card or stack that no table has.
void CheckReward(const TableSet& tables, const Row& row, std::string_view column) {
    CheckJson(row, column, nlohmann::json::value_t::object);
    const std::optional<Json> json = Json::Parse(row.Text(column));
    if (!json || !json->IsObject()) return;

    RewardFigure reward;
    FieldReader reader{.strict = true};
    TypeOfField<RewardFigure>().Read(&reward, *json, reader);
    if (!reader.problems.empty()) row.Fail(fmt::format("{}: {}", column, reader.problems.front().message));

    const auto require = [&](std::string_view table, int key) {
        if (key != 0 && !tables[table].Find(key)) row.Fail(fmt::format("{}: Db{} has no row {}", column, table, key));
    };
    const auto requireGrades = [&](const auto& goods) {
        require("Grade", goods.grade);
        for (const GradeWeight& choice : goods.grades) require("Grade", choice.id);
    };
    for (const Card& card : reward.cards) require("Card", card.card_id);
    for (const Item& item : reward.items) require("Item", item.item_id);
    std::ranges::for_each(reward.cards, requireGrades);
    std::ranges::for_each(reward.items, requireGrades);
    for (const Scroll& scroll : reward.scrolls) require("Scroll", scroll.type);
    for (const Token& token : reward.tokens) require("Card", token.type);
    for (const Buff& buff : reward.buffs) require("Buff", static_cast<int>(buff.type));
}

void CheckCells(const TableSet& tables, const TableSource& table) {
    for (std::string_view column : table.schema().Columns(DbKind::Local)) {
        for (const Row& row : table.rows()) {
            const int id = row.Int(column);
            if (id != 0 && !tables.texts().Has(id)) row.Fail(fmt::format("{}: there is no text {}", column, id));
        }
    }
    for (std::string_view column : table.schema().Columns(DbKind::Str)) {
        for (const Row& row : table.rows()) {
            if (IsRewardColumn(column)) CheckReward(tables, row, column);
            if (column == "skills") CheckJson(row, column, nlohmann::json::value_t::array);
        }
    }
}

void CheckReference(const TableSet& tables, const Reference& reference) {
    for (std::string_view column : Split(reference.columns, ' ')) {
        for (const Row& row : tables[reference.table].rows()) {
            // A single number is read as a list of one, so the same loop serves number and list
            // columns: 3/5/8 checks three keys.
            for (int key : row.Ints(column)) {
                if (key != 0 && !tables[reference.target].Find(key))
                    row.Fail(fmt::format("{}: Db{} has no row {}", column, reference.target, key));
            }
        }
    }
}

// The game finds level n of a levelled skill at the first level's id + n - 1, and without that row the skill is lost.
void CheckSkills(const TableSet& tables, std::string_view user, std::string_view columnPrefix) {
    const int topUnitLevel = tables.TopUnitLevel();
    const int topTrapLevel = tables.TopTrapLevel();
    for (std::string_view column : tables[user].schema().Columns(DbKind::Int)) {
        if (!column.starts_with(columnPrefix)) continue;
        for (const Row& row : tables[user].rows()) {
            const int id = row.Int(column);
            if (id == 0) continue;

            // The id alone tells which table holds the skill, as unit and trap skills can stand in
            // the same column.
            const bool ofTrap = DbTrapSkill::IsValidId(id);
            const TableSource& skills = tables[ofTrap ? "TrapSkill" : "CardSkill"];
            // This must throw for a missing row, since the next step reads through Find(id)
            // without a null check.
            if (!skills.Find(id)) row.Fail(fmt::format("{}: {} has no row {}", column, skills.schema().className, id));

            const bool levelled = ofTrap ? DbTrapSkill::IsLeveled(id) : skills.Find(id)->Int("haveSkillLevel") != 0;
            const int top = ofTrap ? topTrapLevel : topUnitLevel;
            // With id 101 and a top level of 3, rows 102 and 103 must exist; level 1 is the row
            // found above.
            for (int level = 2; levelled && level <= top; ++level) {
                if (!skills.Find(id + level - 1))
                    row.Fail(fmt::format("{}: skill {} has no row for level {} of {}", column, id, level, top));
            }
        }
    }
}

void CheckRatios(const TableSource& stages) {
    for (const Row& row : stages.rows()) {
        for (std::string_view column : {"hp_ratio", "atk_ratio"}) {
            // An empty or unreadable ratio counts as 0 and is refused too.
            if (ParseFloat(row.Text(column)).value_or(0) <= 0)
                row.Fail(fmt::format("{} must be above 0; it multiplies the enemies' stat", column));
        }
    }
}

void CheckStageIds(const TableSet& tables) {
    for (const Row& stage : tables["Stage"].rows()) {
        const Row* type = tables["StageType"].Find(stage.Int("type"));
        if (!type) stage.Fail("a stage needs a type");
        // With stage_min 101 and level 3 the id must be 103. The comparison with stage_max also
        // catches a level beyond the type's end.
        if (stage.key < type->Int("stage_min") || stage.key > type->Int("stage_max") ||
            stage.key != type->Int("stage_min") + stage.Int("level") - 1) {
            stage.Fail("stage ids must be consecutive: the type's stage_min + level - 1, up to its stage_max");
        }
    }
    // The tower's type counts its floors.
    const auto ofType = [&](std::string_view table, int id, int typeId) {
        const Row* stage = tables[table].Find(id);
        return stage && stage->Int("type") == typeId;
    };
    // The loop above starts from the stages and cannot see a gap, so this one walks the type's
    // ids. With stage_min 101 and stage_max 103, the ids 101, 102 and 103 each need a row of this
    // type in one of the two tables. A type whose stage_min is 0 is passed over.
    for (const Row& type : tables["StageType"].rows()) {
        for (int id = type.Int("stage_min"); id != 0 && id <= type.Int("stage_max"); ++id) {
            if (!ofType("Stage", id, type.key) && !ofType("StageTower", id, type.key))
                type.Fail(fmt::format("stage ids must be consecutive, but the type has no stage {}", id));
        }
    }
}

void CheckConsecutive(const TableSource& table) {
    // For an empty table this is the end iterator, which is never read because the loop below does
    // not run.
    const auto lowest = std::ranges::min_element(table.rows(), {}, &Row::key);
    for (const Row& row : table.rows()) {
        // Each row but the lowest needs the id before it, whatever the order in the file: 1, 2, 4
        // fails at 4, because 3 is missing.
        if (row.key != lowest->key && !table.Find(row.key - 1))
            row.Fail(fmt::format("the ids must be consecutive, but {} is missing", row.key - 1));
    }
}

void CheckFileOrders(const TableSet& tables) {
    std::map<int, int> trapLevels;
    for (const Row& row : tables["LvTrap"].rows()) {
        // A new type starts at 0 in the map, so its first row has to be level 1. Rows of different
        // types may be mixed, as each type keeps its own count.
        if (row.Int("level") != ++trapLevels[row.Int("type")])
            row.Fail("a trap type's levels must follow each other in the file, from 1");
    }
    std::map<int, int> quests;
    for (const Row& row : tables["Quest"].rows()) {
        // The count goes up before it is compared, so exactly kMaxOrder quests still pass.
        if (++quests[row.Int("type")] > DbQuest_Record::kMaxOrder)
            row.Fail(fmt::format("a quest type holds at most {} quests", DbQuest_Record::kMaxOrder));
    }
}

// A watched ad grants the ad's own reward, while the shop shows the goods' bundle: the two must be one.
void CheckAdReward(const TableSet& tables, const Row& row) {
    // CheckReference has already refused an ad id without a row, so in the order of CheckTables a
    // null here means no ad.
    const Row* ad = row.Int("ad") != 0 ? tables["Ad"].Find(row.Int("ad")) : nullptr;
    if (!ad) return;
    const auto parsed = [](std::string_view text) { return nlohmann::json::parse(text, nullptr, false); };
    // Parsed values are compared, not texts, so spacing and the order of keys make no difference.
    if (parsed(row.Text("rewardJson")) != parsed(ad->Text("reward")))
        row.Fail(fmt::format("rewardJson: an ad pays its own reward, so it must be ad {}'s", row.Int("ad")));
}

// The shop takes no payments: goods are paid in gold or gems, by an ad, or, for the monthly pass's day, by waiting.
// The detail pop-up of a package is picked by its id's last digit, and Wyvel and day-shop goods list but never sell.
void CheckShop(const TableSet& tables) {
    const Row* dayRule = tables["IngameRule"].Find(static_cast<int>(IngameRule::PremiumDayShopId));
    // Without the rule this is 0. The value may have decimals, which are cut off to get an id.
    const int dayShopId = dayRule ? static_cast<int>(ParseFloat(dayRule->Text("value")).value_or(0)) : 0;
    for (const Row& row : tables["Shop"].rows()) {
        const auto reward = static_cast<ShopRewardType>(row.Int("rewardType"));
        // Row 1204 gives 4, which suits a package; row 1202 gives 2, which suits a limited one.
        const int lastDigit = row.key % 10;
        if (reward <= ShopRewardType::None || reward >= ShopRewardType::Size)
            row.Fail(fmt::format("rewardType: {} is no kind of goods", row.Int("rewardType")));
        if (reward == ShopRewardType::Wyvel || reward == ShopRewardType::DayShop)
            row.Fail("rewardType: Wyvel and day-shop goods cannot be bought");
        if (reward == ShopRewardType::Package && lastDigit >= 1 && lastDigit <= 3)
            row.Fail("a package's id must end in 0 or 4 to 9, which pick its detail pop-up");
        if (reward == ShopRewardType::LimitedPackage && (lastDigit < 1 || lastDigit > 3))
            row.Fail("a limited package's id must end in 1, 2 or 3, which pick its detail pop-up");

        CheckAdReward(tables, row);
        // An empty costType reads as 0 and ends in the default case.
        switch (static_cast<ShopCostType>(row.Int("costType"))) {
            case ShopCostType::Gold:
            case ShopCostType::Gem:
                if (ParseFloat(row.Text("cost")).value_or(0) <= 0) row.Fail("cost must be above 0");
                break;
            case ShopCostType::Ad:
                if (row.Int("ad") == 0) row.Fail("goods paid by an ad need an ad");
                break;
            case ShopCostType::Time:
                if (row.key != dayShopId || reward != ShopRewardType::MonthReward)
                    row.Fail("only the monthly pass's day, which rule 200000 names, is paid by waiting");
                break;
            default: row.Fail("costType: goods are paid in gold (1), gems (2), by an ad (4) or by waiting (3)");
        }
    }
    const Row* day = tables["Shop"].Find(dayShopId);
    // The loop above tests just the rows that are paid by waiting, so the rule is checked from its
    // own side here: the row it names must exist and be of the right kind.
    if (dayRule && (!day || day->Int("rewardType") != static_cast<int>(ShopRewardType::MonthReward)))
        dayRule->Fail(fmt::format("value: shop row {} is not the monthly pass's day", dayShopId));
}

}  // namespace

void CheckTables(const TableSet& tables) {
    for (const auto& [name, table] : tables.tables()) CheckCells(tables, table);
    for (const Reference& reference : kReferences) CheckReference(tables, reference);

    // The last argument is a prefix, so any Int column that begins with it is checked.
    CheckSkills(tables, "Unit", "skill_");
    for (std::string_view name : {"Stage", "StageTower", "StageSprint"}) CheckSkills(tables, name, "boss_skill");
    for (std::string_view name : {"Stage", "StageSprint"}) CheckRatios(tables[name]);

    CheckStageIds(tables);
    // Stage is not in this list, because its ids run on within a type and may leave gaps between
    // types.
    for (std::string_view name : {"StageTower", "LvUnit", "LvAbility", "LvItem", "LvLeader", "LvUser"})
        CheckConsecutive(tables[name]);
    CheckFileOrders(tables);
    CheckShop(tables);
    CheckProgression(tables);
    CheckLeague(tables);
    CheckLegacy(tables);
}

}  // namespace Ostrevan::Baking
