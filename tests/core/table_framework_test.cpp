/*
 * Feeds small CSV texts, plain or encoded, through the splitter, the number parsers, a probe table
 * and the untyped handler, and compares the values that come out. The probe table is a single
 * instance shared by its tests, so their fixture empties it before each one. One test damages
 * files at random and asks only that reading them ends within bounds.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/parse.h"
#include "core/tables/data_handler.h"
#include "core/tables/db_encoder.h"
#include "core/tables/db_trap_skill.h"
#include "support/tables.h"

namespace Ostrevan {
namespace {

// The name shared is declared both as a number and as a local text, to see which one takes the
// column. No file below has a column called absent.
OSV_COLUMNS(DbProbe, Ints(count, shared, absent), Floats(ratio), Bools(on), Strs(note), IntArrs(list), Locals(shared));

class DbProbe_Record : public DbRecord<DbProbe_Columns> {};
class DbProbe : public DbTable<DbProbe, DbProbe_Record> {};

using Pieces = CsvDbUtil::Pieces;

TEST(CsvDbUtil, SplitsAndTrimsByTheDialect) {
    // Both CRLF and LF CR count as one break, and so does the lone CR at the end, which leaves an
    // empty last line behind it.
    EXPECT_EQ(CsvDbUtil::GetLines("a\r\n\r\nb\n\rc\r\n\r"), (Pieces{"a", "", "b", "c", "", ""}));
    EXPECT_EQ(CsvDbUtil::GetLineValues(R"(a,"b,c",)"), (Pieces{"a", R"("b,c")", ""}));
    // The comma before the lone quote stays in the cell and the one after it splits. This fits a
    // rule that counts the quotes ahead of a comma: one ahead of the first, none ahead of the
    // second.
    EXPECT_EQ(CsvDbUtil::GetLineValues(R"(a,b"c,d)"), (Pieces{R"(a,b"c)", "d"}));
    // Quotes are stripped from both ends however many there are, and doubled ones inside stay
    // doubled. A backslash with n becomes a line break, and any other backslash here is dropped.
    EXPECT_EQ(CsvDbUtil::TrimFieldValue(R"(""a""b\nc\d """)"), "a\"\"b\ncd ");
}

TEST(Parse, TakesOnlyWholeNumbers) {
    // 2147483648 is one more than a 32-bit int holds. Separators are refused in whole numbers,
    // even the 1,000 that would be fine for a float.
    for (const char* text : {"", " ", "+", "1.0", "1e2", "1,000", "2147483648", "+-1", "4 2", "\"42\""})
        EXPECT_FALSE(ParseInt(text)) << text;
    // A comma after the decimal point, a value too large for a float, and the words for
    // not-a-number and infinity are all refused.
    for (const char* text : {"", ".", "abc", "nan", "-inf", "1.5x", "1.5,0", "1e99"})
        EXPECT_FALSE(ParseFloat(text)) << text;
    EXPECT_EQ(ParseInt(" +42\t"), 42);
    EXPECT_EQ(ParseFloat(" -1,200.5e1 "), -12005);
}

class DbTableTest : public testing::Test {
protected:
    void SetUp() override {
        ClearTables();
        // The overlay outlives a Read, so it has to be emptied on its own or it would change the
        // rows of the next test.
        table.ReadIconData("");
        table.Clear();
    }

    DbProbe& table = *DbProbe::instance();
};

TEST_F(DbTableTest, ReadsEveryKindAndDefaultsWhatIsMissing) {
    LoadTexts("id,english\n9,Nine");
    table.Read(CsvDbUtil::FromPlainCsv(R"(id,note,count,count,ratio,on,list,shared,stranger
        7,old,1
        3,"a,b",-5,6,1.5e2,FALSE,3//x/8,9,1
        oops,skipped
        7,short)"),
               true);

    EXPECT_EQ(table.GetClientFilePath(), "DB/db - Probe");
    EXPECT_EQ(table.GetKeys(), (std::vector{3, 7}));
    // The second row 7 replaces the first one whole but keeps its place in the file order, and so
    // its count below is 0 rather than 1. The row whose id is not a number is skipped.
    EXPECT_EQ(table.GetKeysInFileOrder(), (std::vector{7, 3}));
    EXPECT_EQ(table.GetStr(3, DbProbe_Str::note), "a,b");
    // Of two columns with the same name the first one counts, so the 6 is ignored.
    EXPECT_EQ(table.GetInt(3, DbProbe_Int::count), -5);
    EXPECT_EQ(table.GetFloat(3, DbProbe_Float::ratio), 150);
    EXPECT_TRUE(table.GetBool(3, DbProbe_Bool::on));
    // The empty piece and the x are left out of the list.
    EXPECT_EQ(table.GetIntArr(3, DbProbe_IntArr::list), (std::vector{3, 8}));
    EXPECT_EQ(table.GetLocalStr(3, DbProbe_Local::shared), "Nine");
    // The local text took the column, so the number of the same name stays at its default.
    EXPECT_EQ(table.GetInt(3, DbProbe_Int::shared), 0);
    EXPECT_EQ(table.GetInt(7, DbProbe_Int::count), 0);

    int value = -1;
    std::string text = "stale";
    // An existing row is enough for success, even if the file lacks the column. A missing row
    // fails.
    EXPECT_TRUE(table.TryGetInt(3, DbProbe_Int::absent, value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(table.TryGetInt(4, DbProbe_Int::count, value));
    // Failure also clears the text passed in, so a caller never sees the stale one.
    EXPECT_FALSE(table.TryGetLocalStr(7, DbProbe_Local::shared, text));
    EXPECT_EQ(text, "");
}

TEST_F(DbTableTest, MergesOverlaysAndKeepsHandedOutRowsAlive) {
    LoadTable<DbProbe>("id,count,note\n1,10,first");
    const DbProbe_Record* first = table.GetRecord(1);
    EXPECT_EQ(first->GetInt(DbProbe_Int::count), 10);
    LoadTable<DbProbe>("id,count\n2,20");
    table.ReadIconData(CsvDbUtil::FromPlainCsv("id,count\n1,11\n5,55"));
    // The overlay changes rows that exist and adds none: 5 is not a key yet.
    EXPECT_EQ(table.GetKeys(), (std::vector{1, 2}));
    // The record is changed in place, so a pointer handed out earlier sees the new count.
    EXPECT_EQ(first->GetInt(DbProbe_Int::count), 11);

    // Reading with true replaces the rows. The overlay is remembered, and so the 50 read for row 5
    // becomes 55.
    table.Read(CsvDbUtil::FromPlainCsv("id,count\n5,50"), true);
    EXPECT_EQ(table.GetKeys(), std::vector{5});
    EXPECT_EQ(table.GetInt(5, DbProbe_Int::count), 55);
    // Row 1 has left the table, but its record must stay readable for whoever still holds it.
    EXPECT_EQ(first->GetStr(DbProbe_Str::note), "first");
}

TEST_F(DbTableTest, SurvivesCutAndDamagedFiles) {
    const std::string plain =
        CsvDbUtil::FromPlainCsv("id,count,ratio,on,note,list,shared\n1,2,3.5,1,\"é,\\n\",4/5,6\n2,3");
    constexpr std::string_view kNoise = "\",\\\r\n/-9A~\xFF";
    // The fixed seed makes a failing round repeat exactly.
    std::mt19937 random(4);
    for (int round = 0; round < 2000; ++round) {
        std::string file = round % 2 ? plain : DbEncoder::Encode(plain);
        for (int i = 0; i < 4; ++i) file[random() % file.size()] = kNoise[random() % kNoise.size()];
        // The new length runs from zero to the full size, so empty and uncut files occur as well.
        file.resize(random() % (file.size() + 1));

        table.Read(DbEncoder::DecodeDb(file), true);
        for (int key : table.GetKeys()) {
            table.GetFloat(key, DbProbe_Float::ratio);
            ASSERT_LE(table.GetIntArr(key, DbProbe_IntArr::list).size(), file.size());
        }
        DbLocal::instance()->Read(file, true);
    }
}

TEST(DbEncoder, RoundTripsEveryLengthAndPassesPlainTextThrough) {
    // The sizes run 0, 3, 5, 7, 10, 12, 14, 17 and on, so the three-byte character keeps landing
    // at different offsets.
    for (std::string text; text.size() < 80; text += text.size() % 7 ? "a," : "한") {
        const std::string stored = DbEncoder::Encode(text);
        EXPECT_EQ(stored.find_first_of("+/=,"), stored.npos);
        EXPECT_EQ(DbEncoder::DecodeDb(stored), text);
    }
    EXPECT_EQ(DbEncoder::DecodeDb("ab,c"), "ab,c");
    EXPECT_EQ(DbEncoder::DecodeDb("a,\xFF"), "a,\uFFFD");
}

TEST(DbEncoder, UnpacksRowsThatInheritWithinTheirGroup) {
    // Field 2 is changeTrapType0 and field 7 priority; "AQ==" sets the first flag, normalAtk.
    const std::string packed = CsvDbUtil::FromPlainCsv("id,changeTrapType0,encoded\n199,4,AQ==_7=9\n200,5,\n201,6,");
    // The cell AQ==_7=9 holds the flags, an underscore, then a field number with its value. Row
    // 200 has no such cell and takes priority 9 and normalAtk from row 199, but keeps its own 5.
    // Row 201 is in another group and gets zeros.
    const CsvTable rows = DbEncoder::ReadDb("db - TrapSkill.csv", packed).value();
    const auto cells = [&](int key) {
        return std::vector{rows.at(key).at("changeTrapType0"), rows.at(key).at("priority"),
                           rows.at(key).at("normalAtk")};
    };
    EXPECT_EQ(cells(199), (std::vector<CsvValue>{4, 9, 1}));
    EXPECT_EQ(cells(200), (std::vector<CsvValue>{5, 9, 1}));
    EXPECT_EQ(cells(201), (std::vector<CsvValue>{6, 0, 0}));
    // The same text under a table name without a packed form gives no result.
    EXPECT_FALSE(DbEncoder::ReadDb("db - Card", packed));
}

TEST(DataHandler, ConvertsUntypedCells) {
    DataHandler handler;
    handler.AddData("things", CsvDbUtil::FromPlainCsv("id,whole,real,list,blank\n1,12,1.5,3/x/4,"));
    handler.AddData("db - Local", CsvDbUtil::FromPlainCsv("id,french\n12,douze"));
    EXPECT_EQ(handler.GetString("things", 1, "whole"), "12");
    EXPECT_EQ(handler.GetFloat("things", 1, "real"), 1.5f);
    EXPECT_EQ(handler.GetInt("things", 1, "real"), 0);
    EXPECT_EQ(handler.GetIntList("things", 1, "list"), (std::vector{3, 4}));
    // A blank cell still answers, while a missing column, row or table, as tried below, does not.
    EXPECT_TRUE(handler.GetBool("things", 1, "blank"));
    // The cell holds 12, which serves as the row to look up in the text table, where the french
    // column says douze.
    EXPECT_EQ(handler.GetLocal("things", 1, "whole", "french"), "douze");
    EXPECT_FALSE(handler.GetIntList("things", 1, "absent"));
    EXPECT_FALSE(handler.GetBool("things", 2, "blank"));
    EXPECT_FALSE(handler.GetKeys("nothing"));
}

}  // namespace
}  // namespace Ostrevan
