/*
 * Runs names through the forbidden-word filter and checks what text is left. The fixture writes
 * encoded word lists into a temporary DB folder and points Content at it for as long as it lives.
 * The last test takes no lists from that folder: it gives a WordDic its words by hand, each with a
 * matching type.
 */
#include "core/tables/db_encoder.h"
#include "core/text/name_validator.h"
#include "core/text/nick_validator.h"
#include "engine/base/content.h"
#include "engine/base/temp_folder.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

class NameFilter : public WorldTest {
protected:
    NameFilter() {
        std::filesystem::create_directory(folder.path() / "DB");
        // Lines may end in CRLF or LF. The hyphens of an entry do not count, so b-a-d also catches
        // B.A.D, while the one-letter x takes nothing from Max.
        Files::Replace(folder.path() / "DB/forbidden-eng", DbEncoder::Encode("b-a-d\r\nx\nModerator\n"));
        Files::Replace(folder.path() / "DB/forbidden-ru", DbEncoder::Encode("зло"));
        Content::SetFolder(folder.path());
    }
    ~NameFilter() override { Content::SetFolder(contentBefore); }

    TempFolder folder;
    // Initialised before the constructor body switches folders, so it holds the old one.
    Path contentBefore = Content::Folder();
};

TEST_F(NameFilter, RemovesWordsHoweverTheyAreHidden) {
    // From bbadadger the inner bad goes first, the badger left behind loses another, and ger
    // remains. In bзлоad the bad that forms once зло is cut out stays.
    const std::pair<const char*, const char*> cases[] = {
        {" .!? ", ""},     {"Max B.A.D 7", "Max7"},      {"bbadadger", "ger"}, {"ЗЛОба", "ба"},
        {"bзлоad", "bad"}, {"[FF0000]é\xFF", "FF0000é"}, {"ㅋ한", "ㅋ한"}};
    for (const auto& [name, clean] : cases) EXPECT_EQ(NameValidator::RemoveForbiddenWord(name), clean);

    // Told apart only by width, case or the script of a look-alike letter.
    const std::pair<const char*, const char*> lookAlikes[] = {
        {"\uFF4D\uFF4F\uFF44\uFF45\uFF52\uFF41\uFF54\uFF4F\uFF52", ""},
        {"m\u043Ederat\u043Er", ""},
        {"MODERATOR7", "7"},
        {"\u24DC\u24DE\u24D3\u24D4\u24E1\u24D0\u24E3\u24DE\u24E1 Ann", "Ann"},
        {"Modern", "Modern"},
        {"B\u0430d", ""},
    };
    for (const auto& [name, clean] : lookAlikes) EXPECT_EQ(NameValidator::RemoveForbiddenWord(name), clean) << name;

    std::string stacked = "Za";
    for (int mark = 0; mark < 14; ++mark) stacked += "\u0301";
    EXPECT_EQ(NameValidator::RemoveForbiddenWord(stacked), "Za\u0301\u0301\u0301");
    EXPECT_EQ(NameValidator::RemoveForbiddenWord("Vi\u1EC7t \u0E01\u0E34\u0E48"), "Vi\u1EC7t\u0E01\u0E34\u0E48")
        << "the marks of the game's languages stay";

    std::string typed;
    // Unlike the direct calls above, this one also drops the lone jamo ㅋ, so that bㅋad becomes bad
    // and goes too.
    world.StartStep(NameValidator::RemoveForbiddenWord("ㅋ한 bㅋad", [&](const std::string& name) { typed = name; }));
    RunFrames(20);
    EXPECT_EQ(typed, "한");
}

TEST(WordDic, MatchesByNeighbours) {
    using Type = WordDic::MatchingType;
    WordDic words;
    words.AddWord(U"aab", Type::None);
    words.AddWord(U"bc", Type::None);
    words.AddWord(U"xx", Type::IfWholeMatched);
    words.AddWord(U"y", Type::Start_nonEng | Type::End_eng);
    // In aAaBc1 both aab and bc are cut although they share the B, which leaves a1. The y needs a
    // non-English letter before it and an English one after it, so 한yz loses it and 한y does not.
    const std::pair<std::u32string, std::u32string> cases[] = {
        {U"aAaBc1", U"a1"}, {U"xx", U"xx"}, {U"1xx1", U"1xx1"}, {U"xxz", U"z"}, {U"한yz", U"한z"}, {U"한y", U"한y"}};
    for (const auto& [text, clean] : cases) EXPECT_EQ(words.RemoveWordsFromString(text), clean);
    EXPECT_EQ(NickValidator().GetValidNickname("Ad-min+1"), "+1");
}

}  // namespace
}  // namespace Ostrevan::Testing
