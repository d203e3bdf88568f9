/*
 * Loads the tables and texts of a content folder and checks them, all within the constructor, so a
 * TableSet that exists has passed the checks. The order matters: the two skill tables are read
 * after the others, whose rows set the top unit and trap levels, and CheckTables comes last
 * because it looks rows up across the whole set.
 */
#include "bake/tables/table_set.h"

#include <algorithm>
#include <set>

#include "core/tables/db_card_skill.h"
#include "core/tables/db_tables.h"
#include "core/tables/db_trap_skill.h"

namespace Ostrevan::Baking {
namespace {

// A file under a misspelt name would otherwise just be left out.
void RefuseStrangers(const std::filesystem::path& folder, const std::set<std::string>& stems,
                     std::string_view extension) {
    if (!std::filesystem::is_directory(folder)) return;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Any folder counts as a source, because a table may be split over a folder of its name;
        // files with another extension are left alone.
        const bool isSource = entry.is_directory() || entry.path().extension() == extension;
        if (isSource && !stems.contains(entry.path().stem()))
            SourceLine{entry.path(), 1, {}}.Fail("no table or language has this name");
    }
}

}  // namespace

TableSet::TableSet(const std::filesystem::path& contentFolder) : _texts(contentFolder / "text") {
    const std::filesystem::path folder = contentFolder / "tables";
    const DbSchema& cardSkills = DbCardSkill_Columns::schema;
    const DbSchema& trapSkills = DbTrapSkill_Columns::schema;

    std::set<std::string> stems;
    for (const DbTableBase* table : DbTables::All()) {
        const DbSchema& schema = table->schema();
        stems.insert(TableSource::FileStem(schema));
        // The skill tables are told apart by the address of their schema. Their stems are in the
        // list all the same, or their files would be refused. The map's keys are views, so the
        // schemas' names have to outlive the set.
        if (&schema != &cardSkills && &schema != &trapSkills) _tables.try_emplace(schema.name(), schema, folder);
    }
    // The skills come last, because the other tables say how many levels they need.
    _tables.try_emplace(cardSkills.name(), cardSkills, folder, TopUnitLevel());
    _tables.try_emplace(trapSkills.name(), trapSkills, folder, TopTrapLevel());

    std::set<std::string> textStems(kLanguageNames.begin(), kLanguageNames.end());
    textStems.insert("forbidden");
    RefuseStrangers(folder, stems, ".csv");
    RefuseStrangers(contentFolder / "text", textStems, ".txt");
    CheckTables(*this);
}

int TableSet::TopUnitLevel() const {
    int level = 1;
    for (const TableSource::Row& row : (*this)["LvUnit"].rows()) level = std::max(level, row.key);
    for (std::string_view table : {"Stage", "StageTower", "StageSprint"}) {
        level = std::max({level, Highest(table, "level_unit"), Highest(table, "level_boss")});
    }
    // A racing play fixes its units and traps at the level's limit_TrapLv.
    level = std::max(level, Highest("Racing", "limit_TrapLv"));
    // This comes on top of the maximum: with levels up to 60 and a levelAdd of 10, skills need 70
    // levels.
    return level + Highest("StageTowerTier", "levelAdd");
}

int TableSet::TopTrapLevel() const {
    int level = std::max(1, Highest("LvTrap", "level"));
    for (std::string_view table : {"Stage", "StageTower", "StageSprint"})
        level = std::max(level, Highest(table, "level_trap"));
    return std::max(level, Highest("Racing", "limit_TrapLv"));
}

int TableSet::Highest(std::string_view table, std::string_view column) const {
    // An empty table or column gives 0, which leaves the callers' maximum as it is.
    int highest = 0;
    for (const TableSource::Row& row : (*this)[table].rows()) highest = std::max(highest, row.Int(column));
    return highest;
}

}  // namespace Ostrevan::Baking
