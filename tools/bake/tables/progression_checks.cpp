// The rules that keep a player's growth going: levels, abilities, grades and talents.

#include <fmt/format.h>

#include <map>
#include <set>

#include "bake/tables/table_set.h"
#include "core/parse.h"
#include "core/tables/db_lv_ability.h"
#include "engine/base/json.h"

namespace Ostrevan::Baking {
namespace {

using Row = TableSource::Row;

float Float(const Row& row, std::string_view column) {
    return ParseFloat(row.Text(column)).value_or(0);
}

// A card's stats read, for each stat, only the last ability in the file that raises it, while a battle counts every
// slot: two abilities of one stat would show one number and fight with another.
void CheckAbilityStats(const TableSet& tables) {
    std::map<int, int> abilityOfStat;
    for (const Row& ability : tables["Ability"].rows()) {
        const int stat = ability.Int("stat");
        if (stat == 0) continue;
        if (const auto [other, added] = abilityOfStat.try_emplace(stat, ability.key); !added)
            ability.Fail(fmt::format("stat: ability {} raises stat {} already; a card's stats would read only one",
                                     other->second, stat));
    }
}

// A card that levels with tokens opens a slot at each of the ability levels, and a slot that holds nothing stays
// shut.
void CheckCardAbilities(const TableSet& tables) {
    for (const Row& card : tables["Card"].rows()) {
        if (card.Int("tokenType") == 0) continue;
        for (int slot = 1; slot <= DbLvAbility::CardAbilCount; ++slot) {
            const std::string column = fmt::format("ability{}_id", slot);
            if (card.Int(column) == 0)
                card.Fail(
                    fmt::format("{}: a card that levels needs an ability in every slot; this one opens at "
                                "level {}",
                                column, DbLvAbility::GetAbilOpenLevel(slot - 1)));
        }
    }
}

// A card tells what it does through the skills of its unit that show their words; without one its page is mute.
void CheckCardWords(const TableSet& tables) {
    for (const Row& card : tables["Card"].rows()) {
        const std::vector<int> units = card.Ints("uIds");
        if (card.Int("tokenType") == 0 || units.empty()) continue;
        const Row* unit = tables["Unit"].Find(units.front());
        bool told = false;
        for (int number = 1; unit && number <= 10 && !told; ++number) {
            const Row* skill = tables["CardSkill"].Find(unit->Int(fmt::format("skill_{}", number)));
            told = skill && skill->Int("showInfo") != 0 && skill->Int("name") != 0 && skill->Int("info") != 0;
        }
        if (!told)
            card.Fail(
                fmt::format("uIds: unit {} has no skill with showInfo, a name and an info to tell what the card "
                            "does",
                            units.front()));
    }
}

// A card's skill is the row of its skill type whose level is the card's grade, and composing may give any grade.
void CheckCardSkillGrades(const TableSet& tables) {
    std::set<std::pair<int, int>> typeLevels;
    for (const Row& skill : tables["CardSkill"].rows()) typeLevels.emplace(skill.Int("type"), skill.Int("level"));
    for (const Row& card : tables["Card"].rows()) {
        const std::optional<Json> types = Json::Parse(card.Text("skills"));
        if (!types || !types->IsArray()) continue;
        for (const Json& type : types->Elements()) {
            for (const Row& grade : tables["Grade"].rows()) {
                if (!typeLevels.contains({type.AsInt(), grade.key}))
                    card.Fail(fmt::format("skills: no card skill has type {} and level {}, for a card of grade {}",
                                          type.AsInt(), grade.key, grade.key));
            }
        }
    }
}

// Each row is the price of the next level, and the last row is the top. A free step before it is a mistake.
void CheckLevelPrices(const TableSource& table, std::initializer_list<std::string_view> columns) {
    if (table.rows().empty()) return;
    const int top = std::ranges::max(table.rows(), {}, &Row::key).key;
    for (const Row& row : table.rows()) {
        for (std::string_view column : columns) {
            if (row.key >= 1 && row.key < top && row.Int(column) <= 0)
                row.Fail(fmt::format("{} must be above 0 below the top level {}", column, top));
        }
    }
}

// Breaking an item up pays back what its levels cost, counted from row 0; without it a level-1 item pays nothing and
// cannot be broken up.
void CheckItemLevels(const TableSet& tables) {
    const TableSource& levels = tables["LvItem"];
    if (!levels.rows().empty() && !levels.Find(0))
        levels.rows().front().Fail("the item levels need a row 0, which a level-1 item is broken up by");
}

// Composing two of a grade may give the next one; the top grade has none to give. A grade without a price can never be
// composed, and one that yields nothing can never be broken up.
void CheckGrades(const TableSet& tables) {
    const TableSource& grades = tables["Grade"];
    if (grades.rows().empty()) return;
    const int top = std::ranges::max(grades.rows(), {}, &Row::key).key;
    for (const Row& grade : grades.rows()) {
        const float chance = Float(grade, "gradeUpChance");
        if (chance < 0 || chance > 1) grade.Fail("gradeUpChance is a chance, from 0 to 1");
        if (grade.key == top && chance > 0) grade.Fail("the top grade cannot rise: its gradeUpChance must be 0");
        if (grade.key < top && grade.Int("composeCost") <= 0)
            grade.Fail("composeCost must be above 0 below the top grade, or its items can never be composed");
        if (grade.Int("decomposeScroll") <= 0 || grade.Int("decomposeGold") <= 0)
            grade.Fail("decomposeScroll and decomposeGold must be above 0, or its items can never be broken up");
    }
}

// A player may take as many talent steps as the user level, and a step that costs nothing ends them early.
void CheckTalents(const TableSet& tables) {
    const TableSource& talents = tables["Talent"];
    const TableSource& levels = tables["LvUser"];
    CheckLevelPrices(talents, {"cost"});
    for (const Row& type : tables["TalentType"].rows()) {
        if (std::ranges::none_of(talents.rows(), [&](const Row& step) { return step.Int("type") == type.key; }))
            type.Fail("no talent step raises this type, so its level stays 0");
    }
    if (talents.rows().empty() || levels.rows().empty()) return;
    const int topUserLevel = std::ranges::max(levels.rows(), {}, &Row::key).key + 1;
    const Row& last = std::ranges::max(talents.rows(), {}, &Row::key);
    if (last.key < topUserLevel)
        last.Fail(fmt::format("the talents must reach the highest user level, {}", topUserLevel));
}

// Each scroll levels one type of item, and a reward of a type without items would give one of another type.
void CheckItemTypes(const TableSet& tables) {
    for (const Row& scroll : tables["Scroll"].rows()) {
        if (std::ranges::none_of(tables["Item"].rows(),
                                 [&](const Row& item) { return item.Int("type") == scroll.key; }))
            scroll.Fail("no item is of this type");
    }
}

}  // namespace

void CheckProgression(const TableSet& tables) {
    CheckAbilityStats(tables);
    CheckCardWords(tables);
    CheckCardAbilities(tables);
    CheckCardSkillGrades(tables);
    CheckLevelPrices(tables["LvUnit"], {"token", "gold"});
    CheckLevelPrices(tables["LvAbility"], {"token", "gold"});
    CheckLevelPrices(tables["LvItem"], {"scroll", "cost"});
    CheckItemLevels(tables);
    CheckItemTypes(tables);
    CheckGrades(tables);
    CheckTalents(tables);
}

}  // namespace Ostrevan::Baking
