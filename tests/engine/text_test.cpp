/*
 * Lays out short texts and checks glyph order, faces, line breaks, fitted size and colors. Lay
 * makes each layout with the same font, and Lines turns glyph positions back into strings so that
 * breaks can be compared as text. The language given to Font::SetLanguage is state shared by the
 * tests; it steers the choice of face and the breaks, so it must be set before a text is laid out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"

namespace Ostrevan {
namespace {

TextLayout Lay(std::string_view text, TextBox box = {}) {
    return TextLayout::Make(text, Font::Get("", true), box);
}

// Finds breaks from the glyphs alone: y points up, so a pen that drops by at least the font size
// between neighbours has begun a new line. For "one two three" the drop comes at character 8, so
// the first line is characters 0 to 7, its space included. This needs glyphs in text order, which
// a right-to-left run does not give. With no glyphs the whole text comes back as one line.
std::vector<std::string> Lines(std::string_view text, const TextLayout& layout) {
    const std::u32string characters = Unicode::Decode(text);
    std::vector<std::string> lines;
    int start = 0;
    for (size_t i = 1; i < layout.glyphs.size(); ++i) {
        if (layout.glyphs[i - 1].pen.y - layout.glyphs[i].pen.y < layout.fontSize) continue;
        lines.push_back(Unicode::Encode(characters.substr(start, layout.glyphs[i].character - start)));
        start = layout.glyphs[i].character;
    }
    lines.push_back(Unicode::Encode(characters.substr(start)));
    return lines;
}

TEST(Text, ArabicIsJoinedAndRunsFromTheRightAroundItsNumbers) {
    const TextLayout layout = Lay("بب 12");
    std::vector<int> fromLeft;
    for (const TextLayout::Glyph& glyph : layout.glyphs) fromLeft.push_back(glyph.character);
    // One character may be drawn with several glyphs, so neighbouring repeats are folded before
    // the order is compared.
    fromLeft.erase(std::unique(fromLeft.begin(), fromLeft.end()), fromLeft.end());
    EXPECT_THAT(fromLeft, testing::ElementsAre(3, 4, 2, 1, 0));
    EXPECT_LT(Lay("بب").size.x, 1.8f * Lay("ب").size.x) << "the first letter takes its short joining form";
}

TEST(Text, EveryScriptFindsAFaceAndAMissingGlyphIsNoticed) {
    EXPECT_FALSE(Lay("Aя ữ 용 ド 龍 龙 มั ع ★").missingGlyphs);
    EXPECT_TRUE(Lay("\U0010FFF0").missingGlyphs);
    const auto hanFace = [](const char* language) {
        Font::SetLanguage(language);
        return Lay("直").glyphs[0].face;
    };
    EXPECT_NE(hanFace("ja"), hanFace("en"));
}

TEST(Text, LinesBreakWhereTheirLanguageAllows) {
    const struct {
        const char* language;
        const char* text;
        float ems;
        std::vector<std::string> lines;
    } cases[] = {
        {"en", "one two three", 5, {"one two ", "three"}},
        {"en", "a\nb", 5, {"a\n", "b"}},
        {"zh-Hans", "金貨を守る。", 5.2f, {"金貨を守", "る。"}},
        {"ja", "金貨を守る。", 5.2f, {"金貨を", "守る。"}},
        {"ja", "毎日ギフトをプレゼント！", 7, {"毎日ギフトを", "プレゼント！"}},
        {"ja", "クラウドから読込", 7, {"クラウドから", "読込"}},
        {"ja", "期間限定特別大型報酬", 4.1f, {"期間限定", "特別大型", "報酬"}},
        {"ko", "오래된 다리에서", 5.5f, {"오래된 ", "다리에서"}},
        {"en", "มังกรเหรียญทอง", 4.6f, {"มังกร", "เหรียญ", "ทอง"}},
        {"en", "mmmmm", 3.1f, {"mmm", "mm"}},
        // Thai parts its phrases with spaces and not its words: a line ends with a phrase where that fills half of it,
        // and a word built of words, held by joiners, stays whole.
        {"th",
         "หากไม่คืนชีพ คุณจะแพ้การต่อสู้ การนับ\u2060ถอย\u2060หลังจะรอ",
         16,
         {"หากไม่คืนชีพ คุณจะแพ้การต่อสู้ ", "การนับ\u2060ถอย\u2060หลังจะรอ"}},
        {"th", "ไม่ คุณจะแพ้การต่อสู้", 8, {"ไม่ คุณจะแพ้การ", "ต่อสู้"}},
        {"th", "เพิ่มเวลาอีก 30 วินาที", 7.5f, {"เพิ่มเวลาอีก ", "30 วินาที"}},
        {"th", "การนับ\u2060ถอย\u2060หลัง", 6, {"การ", "นับ\u2060ถอย\u2060หลัง"}},
    };
    // The factor 32 turns ems into layout units: 5 ems make a box 160 wide.
    for (const auto& [language, text, ems, lines] : cases) {
        Font::SetLanguage(language);
        EXPECT_EQ(Lines(text, Lay(text, {.width = ems * 32})), lines) << language << " " << text;
    }
    Font::SetLanguage("en");
}

TEST(Text, ItShrinksToFitAndIsCutOnlyAtItsSmallest) {
    const TextBox box{.fontSize = 40, .minFontSize = 20, .width = 200, .maxLines = 1};
    EXPECT_EQ(Lay("Short", box).fontSize, 40);
    const TextLayout shrunk = Lay("Somewhat long", box);
    EXPECT_TRUE(shrunk.fontSize < 40 && shrunk.fontSize > 20 && !shrunk.overflows);
    const TextLayout cut = Lay("Far too long for so narrow a place", box);
    EXPECT_TRUE(cut.overflows);
    for (const TextLayout* layout : {&shrunk, &cut}) {
        EXPECT_EQ(layout->lineCount, 1);
        EXPECT_LE(layout->size.x, 200.5f);
    }
    // Two line feeds ask for more lines than the box allows, so the limit must hold for empty
    // lines too.
    EXPECT_EQ(Lay("\n\n", {.width = 1, .maxLines = 1}).lineCount, 1);
}

TEST(Text, ColorCodesNestAndCanBeTurnedOff) {
    // Codes work as a stack: b is red, c green, the first [-] brings red back for d and the second
    // brings back no color. The third finds nothing left to close and is swallowed. [x] is no code
    // and stays as text.
    const MarkedText marked = MarkedText::Parse("a[FF0000]b[00ff00]c[-]d[-][-]e[x]", true);
    EXPECT_EQ(marked.characters, U"abcde[x]");
    EXPECT_THAT(std::span(marked.colors).first(5),
                testing::ElementsAre(std::nullopt, 0xFF0000, 0x00FF00, 0xFF0000, std::nullopt));
    // Six characters in brackets are not enough: G and the minus sign are no hex digits, so both
    // stay.
    EXPECT_EQ(StripColorCodes("[GG0000][-12345]"), "[GG0000][-12345]");
    EXPECT_EQ(MarkedText::Parse("[FF0000]\xFF", false).characters, U"[FF0000]\uFFFD");
}

}  // namespace
}  // namespace Ostrevan
