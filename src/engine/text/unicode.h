#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the game needs to know of Unicode. Every std::string is UTF-8; malformed bytes read as U+FFFD.
namespace Ostrevan::inline Engine::Unicode {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

// The number of code points.
int Length(std::string_view text);

// By general category.
bool IsLetter(char32_t c);
bool IsMark(char32_t c);
bool IsNumber(char32_t c);
bool IsSpace(char32_t c);
bool IsControl(char32_t c);
// Joiners, direction marks and the like, which steer shaping and need no glyph.
bool IsInvisible(char32_t c);

// One character for one, the same in every language.
char32_t ToLower(char32_t c);
char32_t ToUpper(char32_t c);
char32_t FoldCase(char32_t c);  // Equal for two characters that differ only in case.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// What a character looks like, the same for characters that are told apart only by width, case or script: the
// compatibility and case folding of the character, then the confusable skeleton of that. Texts that look alike are
// equal character by character in this form. Often several characters, or none.
std::u32string LookAlike(char32_t c);

// Whether the first letter that has a direction runs from right to left.
bool IsRightToLeft(std::u32string_view text);

// The language whose rules break lines: a tag such as "en", "ja" or "zh-Hans".
void SetLineBreakLanguage(std::string_view tag);
// The ascending indexes before which a line may break, ending with the text's length.
std::vector<int> LineBreaks(std::u32string_view text);
// Those of `LineBreaks` where a line had best end, when it is not too short for it: after the spaces that Thai writes
// between phrases, as it writes none between words. None in other languages, whose spaces part every word.
std::vector<int> PhraseBreaks(std::u32string_view text);
// The same for the boundaries of what a reader sees as one character.
std::vector<int> CharacterBreaks(std::u32string_view text);

}  // namespace Ostrevan::inline Engine::Unicode
