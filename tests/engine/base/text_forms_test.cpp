/*
 * Checks how values become text and come back: number patterns, base64 and JSON records. Records
 * go in through ParseRecord and out through ToJson and Dump, using the fields each struct lists.
 * Outputs are compared as whole strings, so key order and the spelling of numbers count too.
 */
#include <gtest/gtest.h>

#include "engine/base/base64.h"
#include "engine/base/field_types.h"
#include "engine/base/format.h"

namespace Ostrevan {
namespace {

// The gap before 5 tells the stored value apart from the position in the list, which would be 1.
enum class Mood { Calm, VeryAngry = 5 };

struct Base {
    uint64_t id = 0;
    OSV_FIELDS(id)
};

struct Derived : Base {
    int continue_ = 4;
    float ratio = 0.1f;
    Mood mood = Mood::Calm;
    std::vector<std::shared_ptr<Base>> parts;
    // The key "continue" is a C++ keyword and cannot name the member, hence the separate stored
    // name. The fields of Base are written first.
    OSV_DERIVED_FIELDS(Base, StoredAs("continue", continue_), ratio, mood, parts)
};

TEST(Format, NumbersAndPatterns) {
    // Halves round away from zero (2.5 gives 3), and a result of zero loses its minus sign. The
    // float nearest 999.995 lies just below it yet must give 1,000.00, so rounding cannot go by
    // the exact binary value. Placeholders without an argument or a closing brace stay in the text
    // as they are.
    const std::pair<std::string, const char*> cases[] = {
        {FormatNumber(-1234567, "N0"), "-1,234,567"},
        {FormatNumber(999.995f, "N2"), "1,000.00"},
        {FormatNumber(2.5f, "F0"), "3"},
        {FormatNumber(-0.04f, "N1"), "0.0"},
        {FormatNumber(0.075f, "P1"), "7.5%"},
        {FormatNumber(7, "D2"), "07"},
        {FormatNumber(1.5f, "00.##"), "01.5"},
        {FormatNumber(0.1f), "0.1"},
        {FormatText("{1} has {0:N0} {{gold}}", 1200, "Ann"), "Ann has 1,200 {gold}"},
        {FormatText("{0,3}|{0,-3}|", 1), "  1|1  |"},
        {FormatText("{0} and {1}", 1), "{0} and {1}"},
        {FormatText("open {0", 1), "open {0"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    // A number too large for int is refused here, whereas a record clamps it.
    for (const char* bad : {"", "1x", "1.5", "3000000000", "+-1"})
        EXPECT_EQ(ParseNumber<int>(bad), std::nullopt) << bad;
}

TEST(Base64, RoundTripsAndRefusesOtherText) {
    EXPECT_EQ(ToBase64(AsBytes("Many!")), "TWFueSE=");
    // Lengths 0, 1, 2 and 4 cover no padding, two signs, one sign and a second group.
    for (const std::string_view text : {"", "a", "ab", "abc\xFF"})
        EXPECT_EQ(AsText(*FromBase64(ToBase64(AsBytes(text)))), text);
    for (const char* bad : {"A", "AA=A", "A===", "AA*A"}) EXPECT_FALSE(FromBase64(bad)) << bad;
}

TEST(Records, AreWrittenInDeclaredOrderWithExactNumbers) {
    // The id is the largest uint64_t, which a double would round, so integers must not pass
    // through one.
    const std::string text =
        R"({"id":18446744073709551615,"continue":-3,"ratio":0.1,"mood":5,"parts":[{"id":2},null]})";
    EXPECT_EQ(ToJson(*ParseRecord<Derived>(text)).Dump(), text);
}

TEST(Records, StoredDataIsReadSoftly) {
    // An unknown key is skipped, a value of the wrong type leaves the default, 1e30 stops at the
    // largest int, and an enum may be given by name.
    const Derived read =
        *ParseRecord<Derived>(R"({"unknown":1,"ratio":"x","continue":1e30,"mood":"very-angry","parts":7})");
    EXPECT_EQ(ToJson(read).Dump(), R"({"id":0,"continue":2147483647,"ratio":0.1,"mood":5,"parts":[]})");
    EXPECT_EQ(ParseRecord<Derived>(R"({"id":1})")->continue_, 4) << "an absent key keeps its default";
    for (const char* bad : {"", "[]", "{} x", "{\"id\":"}) EXPECT_FALSE(ParseRecord<Derived>(bad)) << bad;
    // The brackets balance, so it is the depth of nesting that gets this refused.
    EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')));
}

}  // namespace
}  // namespace Ostrevan
