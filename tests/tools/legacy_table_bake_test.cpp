/*
 * Bakes the rune and box tables from CSV, loads the result through the game's own list of tables
 * and checks both the refusals and the loaded rows. BakeAndLoad comes in two forms: one takes a
 * content folder, the other writes a map of paths and texts to a temporary folder and passes that
 * on. Both return the bake's problems as text, empty when there are none. The tables are single
 * instances shared by the whole process, so they are emptied before each load and after each test.
 */
#include <fmt/ranges.h>

#include <fstream>

#include "bake/bake.h"
#include "bake/tables/bake_tables.h"
#include "battle/setup/loader/res_loader.h"
#include "core/tables/db_box.h"
#include "core/tables/db_encoder.h"
#include "core/tables/db_rune.h"
#include "engine/base/temp_folder.h"
#include "player/rune.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

using Sources = std::map<std::string, std::string>;

// The programs stand in build/PRESET.
const Path kSources = Files::ProgramFolder() / "../../content";

class RuneAndBoxTables : public WorldTest {
protected:
    ~RuneAndBoxTables() override { ClearTables(); }

    // Bakes the tables of that content folder and loads the tables that the game loads, as it loads them.
    static std::string BakeAndLoad(const Path& content) {
        Baking::Bake bake(content, content / "out");
        bake.Attempt([&] { Baking::BakeTables(bake); });
        // Without this, rows from an earlier call in the same test could remain beside the new
        // ones.
        ClearTables();
        const auto stored = [&](const IDbTable& table) {
            // A table without a baked file reads as empty text, so a case may give just the one
            // CSV that it is about.
            return Files::Read(bake.Output() / table.GetIconFilePath()).value_or("");
        };
        // The texts are read as they are stored, while the other tables have to be decoded first.
        DbLocal::instance()->Read(stored(*DbLocal::instance()), true);
        for (DbTableBase* table : ResLoader::GetClientDbTables())
            table->Read(DbEncoder::DecodeDb(stored(*table)), true);
        return fmt::to_string(fmt::join(bake.Problems(), "\n"));
    }
    static std::string BakeAndLoad(const Sources& sources) {
        const TempFolder folder;
        for (const auto& [path, text] : sources) {
            std::filesystem::create_directories((folder.path() / path).parent_path());
            std::ofstream(folder.path() / path) << text;
        }
        // The rows are in memory by the time this returns, so the folder may go with the end of
        // the function.
        return BakeAndLoad(folder.path());
    }
};

TEST_F(RuneAndBoxTables, RefusesRowsThatTheOlderScreensWouldShowWrong) {
    const std::string runes = "id,grade,statType,sell_point,upgrade_point,unequip_cost\n";
    // Each case breaks one rule. The upgrade price of 0 is refused because row 2 has the same stat
    // at grade 2, so rune 1 can be upgraded. The box row ends in a comma, which leaves its second
    // icon empty.
    const std::pair<Sources, std::string> cases[] = {
        {{{"tables/rune.csv", runes + "0,1,1,10,50,100"}}, "row 0: a rune id counts from 1"},
        {{{"tables/rune.csv", runes + "1,0,1,10,50,100"}}, "grade: a rune's grade counts from 1"},
        {{{"tables/rune.csv", runes + "1,1,9,10,50,100"}}, "statType: 9 is no stat"},
        {{{"tables/rune.csv", runes + "1,1,1,-5,50,100"}}, "sell_point: a price is not below 0"},
        {{{"tables/rune.csv", runes + "1,1,1,10,50,-1"}}, "unequip_cost: a price is not below 0"},
        {{{"tables/rune.csv", runes + "1,1,1,10,0,100\n2,2,1,25,0,250"}},
         "upgrade_point: rune 1 has a next grade, which would cost nothing"},
        {{{"tables/box.csv", "id,icon_001,icon_002\n2,ico_chest,"}}, "icon_002: a box needs its sprite"},
    };
    for (const auto& [sources, reason] : cases) EXPECT_THAT(BakeAndLoad(sources), testing::HasSubstr(reason));

    // The top grade of a stat has no next grade, and is free of an upgrade price.
    EXPECT_EQ(BakeAndLoad(Sources{{"tables/rune.csv", runes + "1,1,1,10,50,100\n2,2,1,25,0,250\n3,1,2,10,50,100"}}),
              "");
}

// The game's own rows, loaded as the game loads its tables: the rune screen finds a rune of each stat at each grade,
// each leading to the next, and the reward boxes their pictures.
TEST_F(RuneAndBoxTables, TheGameLoadsRunesOfEachStatAndGradeAndTheBoxesItOpens) {
    const TempFolder folder;
    // Links let the bake read the real sources, while its output goes to the temporary folder
    // beside them and not into the content.
    for (const char* shared : {"tables", "text"})
        std::filesystem::create_symlink(kSources / shared, folder.path() / shared);
    ASSERT_EQ(BakeAndLoad(folder.path()), "");

    const DbRune& runes = *DbRune::instance();
    // The grades are collected in the order of the keys, so comparing with 1, 2, 3, 4 also proves
    // that the ids of a stat rise with its grade, with no gap or repeat.
    std::map<int, std::vector<int>> gradesOfStat;
    for (int id : runes.GetKeys())
        gradesOfStat[runes.GetInt(id, DbRune_Int::statType)].push_back(runes.GetInt(id, DbRune_Int::grade));
    EXPECT_EQ(gradesOfStat.size(), 3u);
    for (const auto& [stat, grades] : gradesOfStat) EXPECT_EQ(grades, (std::vector{1, 2, 3, 4})) << stat;

    const Rune first{.id = 1, .rune_id = runes.GetKeys().front()};
    // The next grade is the row right after this one, which holds only while the grades of a stat
    // have consecutive ids.
    EXPECT_EQ(first.GetNextGradeRuneId(), first.rune_id + 1);
    EXPECT_GT(first.UpgradeCost(), 0);
    EXPECT_GT(runes.GetInt(first.rune_id, DbRune_Int::sell_point), 0);
    EXPECT_GT(runes.GetInt(first.rune_id, DbRune_Int::unequip_cost), 0);
    const Rune top{.id = 2, .rune_id = runes.GetKeys().back()};
    // The last row is the top grade of its stat, and -1 says that nothing follows.
    EXPECT_EQ(top.GetNextGradeRuneId(), -1);

    const DbBox& boxes = *DbBox::instance();
    // Both icons are checked, as a box has a separate picture in each column.
    for (BoxType box : {BoxType::CommonBox, BoxType::BigBox}) {
        EXPECT_FALSE(boxes.GetStr(box, DbBox_Str::icon_001).empty()) << static_cast<int>(box);
        EXPECT_FALSE(boxes.GetStr(box, DbBox_Str::icon_002).empty()) << static_cast<int>(box);
    }
}

}  // namespace
}  // namespace Ostrevan::Testing
