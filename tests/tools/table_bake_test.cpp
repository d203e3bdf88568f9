/*
 * Bakes tables and texts from short CSV and text sources, loads the stored result into the game's
 * table singletons, and checks either the cells found there or the wording of the problems. Most
 * tests go through BakeAndLoad, which does all of this in one call and answers the problems as one
 * string, empty when there are none. The singletons are shared by the whole program, so they are
 * cleared before each load and again when a fixture test ends. The last two tests use the
 * project's own content instead of made-up rows.
 */
#include <fmt/ranges.h>

#include <fstream>

#include "bake/bake.h"
#include "bake/tables/bake_tables.h"
#include "bake/tables/table_source.h"
#include "battle/setup/loader/res_loader.h"
#include "core/tables/db_card_skill.h"
#include "core/tables/db_encoder.h"
#include "core/tables/db_lv_unit.h"
#include "core/tables/db_racing.h"
#include "core/tables/db_theme.h"
#include "core/tables/db_tier.h"
#include "core/tables/db_tutorial.h"
#include "core/text/level_text.h"
#include "engine/base/temp_folder.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

using Sources = std::map<std::string, std::string>;

// Bakes the sources, loads the stored files as the game does, and answers the problems.
std::string BakeAndLoad(const Sources& sources) {
    // The stored files are read into the singletons before this folder goes out of scope, so a
    // test can query the tables after the call.
    const TempFolder folder;
    for (const auto& [path, text] : sources) {
        std::filesystem::create_directories((folder.path() / path).parent_path());
        std::ofstream(folder.path() / path) << text;
    }
    Baking::Bake bake(folder.path(), folder.path() / "out");
    // A problem does not end the function: loading goes on with whatever was stored, and the
    // caller decides what the problems mean.
    bake.Attempt([&] { Baking::BakeTables(bake); });

    // One test may call this many times, so rows of an earlier call must go before the stored
    // files are read.
    ClearTables();
    // A file that was not stored reads as empty text, so a refused bake can still pass through the
    // loading below.
    const auto stored = [&](const IDbTable& table) {
        return Files::Read(bake.Output() / table.GetIconFilePath()).value_or("");
    };
    // The texts are read as they are stored, while the other tables go through DecodeDb first.
    DbLocal::instance()->Read(stored(*DbLocal::instance()), true);
    for (DbTableBase* table : DbTables::All()) {
        // A plain CSV with more than one column would contain a comma, so this shows that the
        // stored text is encoded. Empty text passes too.
        EXPECT_EQ(stored(*table).find(','), std::string::npos);
        table->Read(DbEncoder::DecodeDb(stored(*table)), true);
    }
    return fmt::to_string(fmt::join(bake.Problems(), "\n"));
}

// Takes the map by value, so the caller's sources stay as they are and can be the base of other
// cases. A path that is already there gets the new text.
Sources With(Sources sources, const std::string& path, const std::string& text) {
    sources[path] = text;
    return sources;
}

class TableBake : public WorldTest {
protected:
    // The fixture is destroyed after every test, also when an ASSERT has left the body early, so
    // no rows leak into the next test.
    ~TableBake() override { ClearTables(); }
};

// One row, with key 1, in which every reference and rule is met by the number 1.
std::string RowOfOnes(const DbSchema& schema) {
    // The cells are added kind by kind, while the header comes from AllColumns, so both must list
    // the columns in the same order. The skills column gets skill types 1 and 2, and every other
    // string column a reward.
    std::string row = "1";
    for (DbKind kind : kDbKinds) {
        for (std::string_view column : schema.Columns(kind)) {
            if (kind == DbKind::Str)
                row += column == "skills" ? R"(,"[1,2]")" : R"(,"{""gold"":1,""gem"":2}")";
            else
                row += kind == DbKind::Float ? ",0.5" : kind == DbKind::IntArr ? ",1/1" : ",1";
        }
    }
    return fmt::format("id,{}\n{}\n", fmt::join(schema.AllColumns(), ","), row);
}

TEST_F(TableBake, EveryColumnOfEveryTableReachesItsTypedCell) {
    Sources sources{{"text/english.txt", "1: One"}};
    for (const DbTableBase* table : DbTables::All())
        sources["tables/" + Baking::TableSource::FileStem(table->schema()) + ".csv"] = RowOfOnes(table->schema());
    // A file in a folder named after a table adds rows to that table, so this row joins the row 1
    // from card_skill.csv.
    sources["tables/card_skill/second_level.csv"] = "id\n2";
    // What the rules of growth ask beyond one row: an item level 0, a top grade and a talent for the top user level.
    sources["tables/lv_item/zero.csv"] = "id\n0";
    // Row 1 has a gradeUpChance of 0.5, which the top grade must not have. Grade 2 leaves the
    // chance empty and takes over as the top one.
    sources["tables/grade/top.csv"] = "id,decomposeScroll,decomposeGold\n2,1,1";
    // The highest user level is one above the last row of lv_user. That table has only row 1 here,
    // so the talents must reach 2.
    sources["tables/talent/top.csv"] = "id\n2";
    // A card's skill types need a row for each grade. With grades 1 and 2 and types 1 and 2 that
    // makes four pairs: row 1 is type 1 at level 1, and these rows are the other three.
    sources["tables/card_skill/types.csv"] = "id,type,level\n3,1,2\n4,2,1\n5,2,2";
    // The racing levels count from 0 without a gap, so row 1 alone would be refused.
    sources["tables/racing/tutorial.csv"] = "id\n0";
    ASSERT_EQ(BakeAndLoad(sources), "");
    EXPECT_EQ(DbTables::Client().size(), 43u);

    for (const DbTableBase* table : DbTables::All()) {
        SCOPED_TRACE(table->schema().className);
        const DbRecordBase* row = table->Find(1);
        ASSERT_NE(row, nullptr);
        for (const auto& cell : row->GetIntFields()) EXPECT_EQ(cell.GetValue(), 1);
        for (const auto& cell : row->GetFloatFields()) EXPECT_EQ(cell.GetValue(), 0.5f);
        for (const auto& cell : row->GetBoolFields()) EXPECT_TRUE(cell.GetValue());
        // The outer quotes of the CSV cell are gone after loading, but the doubled quotes inside
        // it are still doubled.
        for (const auto& cell : row->GetStrFields())
            EXPECT_THAT(cell.GetValue(), testing::AnyOf("[1,2]", R"({""gold"":1,""gem"":2})"));
        for (const auto& cell : row->GetIntArrFields()) EXPECT_EQ(cell.GetValue(), (std::vector{1, 1}));
        for (const auto& cell : row->GetLocalFields()) EXPECT_EQ(DbLocal::instance()->GetStr(cell.GetValue()), "One");
    }
}

// Covers the short forms of a row: ranges of ids, lists with one entry per row, formulas, and a
// formula inside a text. Arguments in a formula are separated by semicolons, since a comma would
// end the cell.
TEST_F(TableBake, RegularRowsAreExpanded) {
    ASSERT_EQ(BakeAndLoad(
                  {{"tables/lv_unit.csv", "id, token, gold\n# The curve\n1..3, 5|10|20, =round(token * 1.5^n; 5)\n4,,"},
                   {"tables/card_skill.csv", "id,level,cool,haveSkillLevel\n5001..,=n,=10 - -(n-1)/4,1"},
                   {"tables/unit.csv", "id,skill_1\n1,5001"},
                   {"tables/tutorial.csv", "id,reward\n7..8,\"{\"\"gold\"\":$(max(id; 2) * 10)}\""}}),
              "");
    // In row 2, n is 2 and the token is 10, so the formula gives 10 * 2.25 = 22.5, which rounds to
    // 25 as a multiple of 5.
    EXPECT_EQ(DbLvUnit::instance()->GetInt(2, DbLvUnit_Int::gold), 25);
    // The tokens of rows 1 to 3 add up to 5 + 10 + 20 = 35; row 4 leaves its token empty and adds
    // nothing.
    EXPECT_EQ(DbLvUnit::instance()->GetMaxRestToken(1, 0), 35);
    // The range 5001.. has no end of its own. It comes out as four rows, as many as lv_unit has
    // here.
    EXPECT_EQ(DbCardSkill::instance()->GetKeys(), (std::vector{5001, 5002, 5003, 5004}));
    // Skill 5004 is the fourth row, so n is 4 and the formula gives 10 + 3/4 = 10.75.
    EXPECT_EQ(DbCardSkill::instance()->GetFloat(5004, DbCardSkill_Float::cool), 10.75f);
    // For id 8 the part in $( ) gives max(8, 2) * 10 = 80, and the text around it stays.
    EXPECT_EQ(DbTutorial::instance()->GetStr(8, DbTutorial_Str::reward), R"({""gold"":80})");
}

TEST_F(TableBake, AnUntranslatedTextIsEnglish) {
    // French has no text 2, so that one must fall back to English. Its quotes in the source keep
    // the blanks at both ends, and the backslash with n becomes a line break, while the curly
    // quotes stay as they are.
    ASSERT_EQ(BakeAndLoad({{"text/english.txt", "1: Yes\n2: \" Well, {0}:\\n“no” \""}, {"text/french.txt", "1: Oui"}}),
              "");
    DbLocal::instance()->SetLocal(Localization::french);
    EXPECT_EQ(DbLocal::instance()->GetStr(1), "Oui");
    EXPECT_EQ(DbLocal::instance()->GetStr(2), " Well, {0}:\n“no” ");
}

// Each case is a small set of sources with a part of the problem it must raise. Only that part is
// looked for, so a case may raise further problems without failing.
TEST_F(TableBake, RefusesWhatTheGameWouldGetWrongInSilence) {
    const std::pair<std::string, std::string> levels{"tables/lv_unit.csv", "id\n1..3"};
    // This stage type spans the stages 10 to 12, so a case that lists only 10 and 12 lacks stage
    // 11.
    const std::pair<std::string, std::string> type{"tables/stage_type.csv", "id,stage_min,stage_max\n1,10,12"};
    // The list 1|3|2 gives level 1 to stage 10 and level 3 to stage 11. The step from 1 to 3 is
    // what gets row 11 refused.
    const std::string stages = "id,type,level,hp_ratio,atk_ratio\n";
    // Abilities 3 to 5 exist but leave their stat empty, so a card that names the first four
    // breaks only the rule about its fifth slot.
    const Sources abilities{{"tables/ability.csv", "id,stat\n1,1\n2,2\n3..5,"}, {"tables/stat.csv", "id\n1..2"}};
    const std::string grades = "id,composeCost,gradeUpChance,decomposeScroll,decomposeGold\n";
    const std::pair<Sources, std::string> cases[] = {
        {{{"tables/unit.csv", "id,air\n\n1,false"}}, "unit.csv:3: row 1: air: 'false' is not 0 or 1"},
        {{{"tables/unit.csv", "id,hp\n1,1.5"}}, "not a whole number"},
        {{{"tables/unit.csv", "id,hp\n1,=atk*2"}}, "'atk' is not n, id or"},
        {{{"tables/unit.csv", "id,hp\n1,=1/0"}}, "not a number"},
        {{{"tables/unit.csv", "id,hp\n1..3,1|2"}}, "2 entries for 3 rows"},
        {{{"tables/unit.csv", "id,hp\n1,2,3"}}, "3 cells"},
        {{{"tables/unit.csv", "id,hP"}}, "no column of DbUnit"},
        {{{"tables/unit.csv", "id\n1..5\n5"}}, "already taken"},
        {{{"tables/unit.csv", "id,name\n1,9"}}, "no text 9"},
        {{{"tables/units.csv", "id"}}, "no table or language"},
        {{{"tables/card.csv", "id,uIds\n1,7"}}, "DbUnit has no row 7"},
        {{{"tables/ad.csv", "id,reward\n1,{gold:1}"}}, "not a JSON object"},
        {{{"tables/ad.csv",
           "id,reward\n"
           R"(1,"{""golds"":1}")"}},
         "golds"},
        {{{"tables/ad.csv",
           "id,reward\n"
           R"(1,"{""cards"":[{""card_id"":7}]}")"}},
         "reward: DbCard has no row 7"},
        {{levels, {"tables/unit.csv", "id,skill_2\n1,50"}, {"tables/card_skill.csv", "id,haveSkillLevel\n50..51,1"}},
         "no row for level 3"},
        {{{"tables/lv_trap.csv", "id,type,level\n1..2,5,=n"},
          {"tables/unit.csv", "id,skill_1\n1,100000"},
          {"tables/trap_skill.csv", "id\n100000"}},
         "no row for level 2"},
        {{type, {"tables/stage.csv", stages + "10..12,1,=n,1,"}}, "atk_ratio must be above 0"},
        {{type, {"tables/stage.csv", stages + "10,1,1,1,1\n12,1,3,1,1"}}, "no stage 11"},
        {{type, {"tables/stage.csv", stages + "10..12,1,1|3|2,1,1"}}, "row 11: stage ids must be consecutive"},
        {{{"tables/stage_tower.csv", "id\n1\n3"}}, "2 is missing"},
        {{{"text/english.txt", "1: {0} of {1}"}, {"text/thai.txt", "1: {0}"}},
         "thai.txt:1: text 1 must have the same placeholders"},
        {{{"text/thai.txt", "1: x"}}, "no English original"},
        {With(abilities, "tables/card.csv",
              "id,tokenType,ability1_id,ability2_id,ability3_id,ability4_id\n1,1,1,2,3,4"),
         "ability5_id: a card that levels needs an ability in every slot; this one opens at level 40"},
        {{{"tables/card.csv", "id,tokenType,uIds\n1,1,2"},
          {"tables/unit.csv", "id,skill_1\n2,3"},
          {"tables/card_skill.csv", "id,showInfo\n3,1"}},
         "unit 2 has no skill with showInfo, a name and an info"},
        {{{"tables/card.csv", "id,skills\n1,[7]"},
          {"tables/grade.csv", grades + "1,1,0.5,1,1\n2,0,0,1,1"},
          {"tables/card_skill.csv", "id,type,level\n5,7,1"}},
         "skills: no card skill has type 7 and level 2"},
        {{{"tables/ability.csv", "id,stat\n1,1\n2,1"}, {"tables/stat.csv", "id\n1"}},
         "row 2: stat: ability 1 raises stat 1 already"},
        {{{"tables/lv_unit.csv", "id,token,gold\n1,2,100\n2,0,100\n3,0,0"}}, "row 2: token must be above 0"},
        {{{"tables/lv_item.csv", "id,scroll,cost\n1..2,1,1"}}, "need a row 0"},
        {{{"tables/grade.csv", grades + "1,1,0,1,1\n2,0,0.5,1,1"}}, "the top grade cannot rise"},
        {{{"tables/grade.csv", grades + "1,0,0.5,1,1\n2,0,0,1,1"}}, "row 1: composeCost must be above 0"},
        {{{"tables/grade.csv", grades + "1,1,0,1,0"}}, "can never be broken up"},
        {{{"tables/lv_user.csv", "id\n1..3"}, {"tables/talent.csv", "id,cost\n1..3,1"}},
         "the talents must reach the highest user level, 4"},
        {{{"tables/talent.csv", "id,cost\n1,1\n2,0\n3,1\n4,0"}}, "row 2: cost must be above 0"},
        {{{"tables/talent_type.csv", "id\n1..2"}, {"tables/talent.csv", "id,type\n1,1"}},
         "row 2: no talent step raises this type"},
        {{{"tables/scroll.csv", "id\n1..2"}, {"tables/item.csv", "id,type\n1,2"}}, "row 1: no item is of this type"},
        {{{"text/english.txt", "1: say \"a, b\""}}, "straight double quote"},
    };
    for (const auto& [sources, reason] : cases) EXPECT_THAT(BakeAndLoad(sources), testing::HasSubstr(reason));
}

// The rules tie together a goods' kind, the way it is paid, the last digit of its id, and the rows
// that other tables point to.
TEST_F(TableBake, RefusesGoodsThatTheShopCannotSell) {
    const std::string shop = "id,rewardType,costType,cost,ad\n";
    // Names shop row 1401 as the monthly pass's day. Cost type 3 is accepted only for a row that
    // this rule names and whose reward type is 14, so cases fail when either half is missing.
    const std::pair<std::string, std::string> dayRule{"tables/ingame_rule.csv", "id,value\n200000,1401"};
    const std::pair<Sources, std::string> cases[] = {
        {{{"tables/shop.csv", shop + "101,1,0,99,"}}, "row 101: costType: goods are paid in gold"},
        {{{"tables/shop.csv", shop + "101,1,2,0,"}}, "row 101: cost must be above 0"},
        {{{"tables/shop.csv", shop + "101,1,4,0,"}}, "row 101: goods paid by an ad need an ad"},
        {{{"tables/shop.csv", shop + "101,1,3,0,"}}, "row 101: only the monthly pass's day"},
        {{{"tables/shop.csv", shop + "701,7,2,300,"}}, "row 701: rewardType: Wyvel and day-shop goods"},
        {{{"tables/shop.csv", shop + "1101,11,2,300,"}}, "row 1101: rewardType: Wyvel and day-shop goods"},
        {{{"tables/shop.csv", shop + "1801,18,2,300,"}}, "row 1801: rewardType: 18 is no kind of goods"},
        {{{"tables/shop.csv", shop + "1502,15,2,300,"}}, "row 1502: a package's id must end in 0 or 4 to 9"},
        {{{"tables/shop.csv", shop + "1604,16,2,300,"}}, "row 1604: a limited package's id must end in 1, 2 or 3"},
        {{dayRule, {"tables/shop.csv", shop + "1401,13,3,0,"}}, "row 1401: only the monthly pass's day"},
        {{dayRule, {"tables/shop.csv", shop + "1301,13,2,600,"}}, "row 200000: value: shop row 1401 is not"},
    };
    for (const auto& [sources, reason] : cases) EXPECT_THAT(BakeAndLoad(sources), testing::HasSubstr(reason));
    // These are the counterparts of the refused rows: 1401 has reward type 14 and is named by the
    // rule, package 1510 ends in 0, and limited package 1603 ends in 3.
    EXPECT_EQ(BakeAndLoad({dayRule, {"tables/shop.csv", shop + "1401,14,3,0,\n1510,15,2,9,\n1603,16,1,9,"}}), "");

    // What a goods offers by ad is what the ad grants, whichever way its price is paid.
    const std::pair<std::string, std::string> ad{"tables/ad.csv", "id,reward\n16,\"{\"\"gold\"\":1500}\""};
    // Builds shop row 103, which offers ad 16. Doubled braces in the format string come out as
    // single ones, and the doubled quotes are the CSV form of a quote inside a cell.
    const auto byAd = [](int costType, int cost, int gold) {
        return fmt::format("id,rewardType,costType,cost,ad,rewardJson\n103,1,{},{},16,\"{{\"\"gold\"\":{}}}\"",
                           costType, cost, gold);
    };
    // Ad 16 grants 1500 gold, so a row that promises 100 is refused both when the ad is the price
    // and when the goods cost 60 of type 2. With 1500 the row passes.
    EXPECT_THAT(BakeAndLoad({ad, {"tables/shop.csv", byAd(4, 0, 100)}}),
                testing::HasSubstr("row 103: rewardJson: an ad pays its own reward, so it must be ad 16's"));
    EXPECT_THAT(BakeAndLoad({ad, {"tables/shop.csv", byAd(2, 60, 100)}}), testing::HasSubstr("must be ad 16's"));
    EXPECT_EQ(BakeAndLoad({ad, {"tables/shop.csv", byAd(4, 0, 1500)}}), "");
}

TEST_F(TableBake, RefusesLeagueRowsThatTheMapEditorWouldMisread) {
    // Levels 0 to 3 are enough for a top tier of 3, so the tier cases that use them fail for their
    // own reason and not for a missing level.
    const std::pair<std::string, std::string> levels{"tables/racing.csv", "id\n0..3"};
    const std::string themes = "id,league_type,theme_type,bonus1_type\n";
    // In the last case trap 2 lists two units for the first theme type and one for the second. A
    // theme change swaps traps by their place in these lists, so they must be of equal length.
    const std::pair<Sources, std::string> cases[] = {
        {{levels, {"tables/tier.csv", "id,min\n1,0\n3,100"}}, "row 3: the tier ids count from 1 without a gap, but 2"},
        {{levels, {"tables/tier.csv", "id,min\n1,0\n2,0"}}, "row 2: min must rise with the tier id"},
        {{{"tables/racing.csv", "id\n0\n2"}}, "row 2: the racing levels count from 0 without a gap, but 1"},
        {{{"tables/racing.csv", "id\n0..1"}, {"tables/tier.csv", "id,min\n1,0\n2,100"}},
         "row 2: the top tier needs racing level 2"},
        {{levels, {"tables/tier.csv", "id,box_id\n1,9"}}, "box_id: DbBox has no row 9"},
        {{{"tables/racing.csv", "id,limit_TrapLv\n0,3"},
          {"tables/unit.csv", "id,skill_1\n1,100000"},
          {"tables/trap_skill.csv", "id\n100000"}},
         "skill 100000 has no row for level 2 of 3"},
        {{{"tables/theme.csv", themes + "2,1,2,"}}, "theme 1, the default, is missing"},
        {{{"tables/theme.csv", themes + "1,1,1,\n33,1,1,"}}, "row 33: a theme's id is a bit"},
        {{{"tables/theme.csv", themes + "1,1,4,"}}, "theme_type: 4 picks no unit id column"},
        {{{"tables/theme.csv", themes + "1,0,1,"}}, "league_type: 0 is no league that offers themes"},
        {{{"tables/theme.csv", themes + "1,1,1,7"}}, "bonus1_type: 7 is no bonus"},
        {{{"tables/theme.csv", themes + "1,1,1,\n2,1,2,"},
          {"tables/trap.csv", "id,type1_uIds,type2_uIds\n1,5,5\n2,5/6,7"},
          {"tables/unit.csv", "id\n5..7"}},
         "trap.csv:3: row 2: type2_uIds: 1 unit ids where type1_uIds has 2; theme 2"},
    };
    for (const auto& [sources, reason] : cases) EXPECT_THAT(BakeAndLoad(sources), testing::HasSubstr(reason));
}

// The programs stand in build/PRESET.
const Path kSources = Files::ProgramFolder() / "../../content";

// A level's English original stands in for its text, so the two must not drift apart.
TEST(LevelTexts, MatchTheirEnglishOriginals) {
    // If the file cannot be read, the text is empty and every level form fails below, so a wrong
    // path does not pass unnoticed.
    const std::string english = Files::Read(kSources / "text/english.txt").value_or("");
    for (const LevelForm& form : LevelForms::All) {
        std::string written(form.english);  // as the table writes a line break
        std::erase(written, '\r');
        // Each line break becomes two characters, a backslash and an n, so the search moves on by
        // 2 to continue behind them.
        for (size_t at = 0; (at = written.find('\n', at)) != std::string::npos; at += 2) written.replace(at, 1, "\\n");
        // The line breaks on both sides make the entry fill a whole line. Without the first one,
        // id 7 would also match the end of a line for id 17.
        EXPECT_THAT(english, testing::HasSubstr(fmt::format("\n{}: {}\n", form.localId, written)));
    }
}

// The game's own league rows, loaded as the game loads its tables, answer what the map editor and the league ask.
TEST_F(TableBake, TheGameLoadsTheLeagueRowsThatTheMapEditorReads) {
    // The links let the bake read the project's tables and texts while its output goes to the
    // temporary folder, so the content folder is not written to.
    const TempFolder folder;
    for (const char* shared : {"tables", "text"})
        std::filesystem::create_symlink(kSources / shared, folder.path() / shared);
    Baking::Bake bake(folder.path(), folder.path() / "out");
    bake.Attempt([&] { Baking::BakeTables(bake); });
    // The checks below read rows by id and use the first and last keys, so the test stops here if
    // the bake refused anything.
    ASSERT_EQ(fmt::to_string(fmt::join(bake.Problems(), "\n")), "");

    ClearTables();
    const auto stored = [&](const IDbTable& table) {
        return Files::Read(bake.Output() / table.GetIconFilePath()).value_or("");
    };
    DbLocal::instance()->Read(stored(*DbLocal::instance()), true);
    // Loads the list of client tables that ResLoader gives, not DbTables::All as BakeAndLoad does.
    for (DbTableBase* table : ResLoader::GetClientDbTables()) table->Read(DbEncoder::DecodeDb(stored(*table)), true);

    const DbTier& tiers = *DbTier::instance();
    const DbRacing& racing = *DbRacing::instance();
    ASSERT_FALSE(tiers.GetKeys().empty());
    // The last key stands for the top tier, which relies on the keys being in rising order.
    const int top = tiers.GetKeys().back();
    // Starts at 0, a racing level without a tier of the same id, and ends at the level that the
    // top tier needs.
    for (int level = 0; level <= top; ++level) {
        SCOPED_TRACE(level);
        ASSERT_NE(racing.GetRecord(level), nullptr);
        for (DbRacing_Int column : {DbRacing_Int::cost_terrain, DbRacing_Int::cost_trap, DbRacing_Int::spawnDelay,
                                    DbRacing_Int::limit_sp, DbRacing_Int::limit_time, DbRacing_Int::maxUnit})
            EXPECT_GT(racing.GetInt(level, column), 0);
    }
    EXPECT_GT(racing.GetInt(top, DbRacing_Int::cost_terrain), racing.GetInt(1, DbRacing_Int::cost_terrain));
    EXPECT_GT(racing.GetInt(top, DbRacing_Int::cost_trap), racing.GetInt(1, DbRacing_Int::cost_trap));

    // A score of 1000 is not enough to leave tier 1. The next two calls show that one update may
    // cross many tiers, from the bottom to the top and back.
    EXPECT_EQ(tiers.UpdateTierId(1, 1000), 1);
    EXPECT_EQ(tiers.UpdateTierId(1, 1'000'000), top);
    EXPECT_EQ(tiers.UpdateTierId(top, 0), 1);
    EXPECT_EQ(tiers.GetLocalStr(1, DbTier_Local::name), "Iron 5");
    // The blank before the number goes as well, leaving a name that the tiers of one group share.
    EXPECT_EQ(DbTier_Record::RemoveNumbersAtEnd(tiers.GetLocalStr(1, DbTier_Local::name)), "Iron");
    EXPECT_EQ(tiers.GetStr(top, DbTier_Str::icon), "tier_crystal");

    // The theme selector offers the racing league's themes; a theme change swaps each trap for the one in its place.
    const DbTheme& themes = *DbTheme::instance();
    std::vector<int> racingThemes;
    for (int id : themes.GetKeys()) {
        if (themes.GetInt(id, DbTheme_Int::league_type) == 1) racingThemes.push_back(id);
    }
    EXPECT_EQ(racingThemes, (std::vector{1, 2, 3}));
    // The default theme's list is the reference: a unit's position in it is the position of its
    // counterpart in every other theme.
    const std::vector<int>& base = themes.GetAllTrapUids(DbTheme::DefaultThemeId);
    const auto waveBase = std::ranges::find(base, 401);
    // The position is used as an index further down, so the search must have found unit 401.
    ASSERT_NE(waveBase, base.end());
    EXPECT_EQ(themes.GetDefaultTrapUidToIdDic().at(401), 1);
    const std::pair<int, int> waveBases[] = {{2, 412}, {3, 413}};
    for (const auto& [theme, unit] : waveBases) {
        const std::vector<int>& uids = themes.GetAllTrapUids(theme);
        // Equal lengths are asserted before the lookup, since a shorter list could be read past
        // its end.
        ASSERT_EQ(uids.size(), base.size());
        // Unit 401 of the default theme must have 412 in its place in theme 2 and 413 in theme 3.
        EXPECT_EQ(uids[waveBase - base.begin()], unit);
    }
    EXPECT_EQ(themes.GetBuff(2)->GetBuffVal(DbTheme_StatType::TrapHp), 1.1f);
}

}  // namespace
}  // namespace Ostrevan::Testing
