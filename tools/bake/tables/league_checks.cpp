// The rules of the league's tables: its tiers, the racing level behind each tier and the themes of the maps that its
// players build.

#include <fmt/format.h>

#include <algorithm>

#include "bake/tables/table_set.h"
#include "core/tables/db_theme.h"

namespace Ostrevan::Baking {
namespace {

using Row = TableSource::Row;

// The trap table has a unit id column for each theme type, type1_uIds to type3_uIds.
constexpr int kThemeTypes = 3;
// A player owns a theme by one bit of a 32-bit set.
constexpr int kThemeIdMax = 32;
// The leagues that offer themes: racing and survival.
constexpr int kLeagueTypeMin = 1;
constexpr int kLeagueTypeMax = 2;
constexpr int kBonusTypeMax = static_cast<int>(DbTheme_StatType::Size) - 1;

std::vector<const Row*> ByKey(const TableSource& table) {
    std::vector<const Row*> rows;
    for (const Row& row : table.rows()) rows.push_back(&row);
    std::ranges::sort(rows, {}, &Row::key);
    return rows;
}

// The season table puts tier n in slot (n - 1) % 5 of group (n - 1) / 5, and a player's tier is found by walking the
// ids while the points reach the next tier's min: the ids count from 1 without a gap, and the mins rise with them.
void CheckTiers(const TableSource& tiers) {
    const std::vector<const Row*> rows = ByKey(tiers);
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& tier = *rows[i];
        if (tier.key != static_cast<int>(i) + 1)
            tier.Fail(fmt::format("the tier ids count from 1 without a gap, but {} is missing", i + 1));
        if (i > 0 && tier.Int("min") <= rows[i - 1]->Int("min"))
            tier.Fail(fmt::format("min must rise with the tier id: tier {} starts at {}", rows[i - 1]->key,
                                  rows[i - 1]->Int("min")));
    }
}

// A tier's maps are built and raced on the racing level of the tier's id, and level 0 is the editor's tutorial.
void CheckRacingLevels(const TableSet& tables) {
    const std::vector<const Row*> levels = ByKey(tables["Racing"]);
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i]->key != static_cast<int>(i))
            levels[i]->Fail(fmt::format("the racing levels count from 0 without a gap, but {} is missing", i));
    }
    const std::vector<const Row*> tiers = ByKey(tables["Tier"]);
    if (!tiers.empty() && !tables["Racing"].Find(tiers.back()->key))
        tiers.back()->Fail(
            fmt::format("the top tier needs racing level {}, and every level below it", tiers.back()->key));
}

// A theme change pairs the traps' unit ids of two themes by their place in the list of all traps, so every trap must
// have as many ids in the theme's column as in that of the default theme.
void CheckThemeLengths(const TableSet& tables, const Row& theme) {
    const int type = theme.Int("theme_type");
    if (type == 1) return;
    const std::string column = fmt::format("type{}_uIds", type);
    for (const Row& trap : tables["Trap"].rows()) {
        const size_t count = trap.Ints(column).size();
        const size_t base = trap.Ints("type1_uIds").size();
        if (count != base)
            trap.Fail(
                fmt::format("{}: {} unit ids where type1_uIds has {}; theme {} would put its traps in the "
                            "places of others",
                            column, count, base, theme.key));
    }
}

void CheckThemes(const TableSet& tables) {
    const TableSource& themes = tables["Theme"];
    if (!themes.rows().empty() && !themes.Find(DbTheme::DefaultThemeId))
        themes.rows().front().Fail(
            fmt::format("theme {}, the default, is missing; a map without a theme takes it", DbTheme::DefaultThemeId));
    for (const Row& theme : themes.rows()) {
        if (theme.key < 1 || theme.key > kThemeIdMax)
            theme.Fail(fmt::format("a theme's id is a bit of the themes that a player owns: 1 to {}", kThemeIdMax));
        const int type = theme.Int("theme_type");
        if (type < 1 || type > kThemeTypes)
            theme.Fail(fmt::format("theme_type: {} picks no unit id column of the traps; 1 to {}", type, kThemeTypes));
        const int league = theme.Int("league_type");
        if (league < kLeagueTypeMin || league > kLeagueTypeMax)
            theme.Fail(
                fmt::format("league_type: {} is no league that offers themes; 1 (racing) or 2 (survival)", league));
        for (std::string_view column : {"bonus1_type", "bonus2_type"}) {
            if (theme.Int(column) < 0 || theme.Int(column) > kBonusTypeMax)
                theme.Fail(fmt::format("{}: {} is no bonus; 0 to {}", column, theme.Int(column), kBonusTypeMax));
        }
        CheckThemeLengths(tables, theme);
    }
}

}  // namespace

void CheckLeague(const TableSet& tables) {
    CheckTiers(tables["Tier"]);
    CheckRacingLevels(tables);
    CheckThemes(tables);
}

}  // namespace Ostrevan::Baking
