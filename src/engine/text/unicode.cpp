/*
 * Wraps ICU so that the rest of the text code can work on whole code points held in a char32_t
 * string. UTF-8 comes in through Decode and goes out through Encode, while ICU's UTF-16 offsets
 * are turned back into code point indexes by Breaks before a caller sees them. Line breaking
 * depends on one shared language setting and its iterator: SetLineBreakLanguage replaces both,
 * LineBreaks filters what ICU proposes, and PhraseBreaks filters that result further. Character
 * boundaries have an iterator of their own, which the language does not touch.
 */
#include "engine/text/unicode.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace Ostrevan::inline Engine::Unicode {
namespace {

// U_GET_GC_MASK gives a single bit for the character's category, so a mask of several categories
// tests a whole group at once.
bool InCategories(char32_t c, std::uint32_t mask) {
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & mask) != 0;
}

// Works on code points, not bytes, since a mapped character may need a different number of bytes:
// U+0130 takes two, its lower case "i" one.
std::string Map(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string characters = Decode(text);
    for (char32_t& c : characters) c = map(c);
    return Encode(characters);
}

// If ICU refuses a locale, the call is repeated without one. A failure there leaves the pointer
// null, which Breaks checks for.
icu::LocalUBreakIteratorPointer OpenBreaks(UBreakIteratorType type, const char* locale = "") {
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUBreakIteratorPointer iterator(ubrk_open(type, locale, nullptr, 0, &status));
    if (U_FAILURE(status) && *locale) return OpenBreaks(type);
    return iterator;
}

// The tag is kept beside its iterator because the filters in LineBreaks and PhraseBreaks depend on
// it too; the two must change together.
struct LineRules {
    std::string language = "en";
    icu::LocalUBreakIteratorPointer iterator = OpenBreaks(UBRK_LINE);
};

LineRules& lineRules() {
    static LineRules rules;
    return rules;
}

bool IsHangul(char32_t c) {
    return ublock_getCode(static_cast<UChar32>(c)) == UBLOCK_HANGUL_SYLLABLES;
}

bool IsThai(char32_t c) {
    return ublock_getCode(static_cast<UChar32>(c)) == UBLOCK_THAI;
}

// Asks for the script rather than a block, as ideographs are spread over several blocks.
bool IsHan(char32_t c) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(c), &status) == USCRIPT_HAN;
}

// Gives the boundaries after the start, as code point indexes. The iterator keeps a text and a
// position, so it can serve only one call at a time.
std::vector<int> Breaks(UBreakIterator* iterator, std::u32string_view text) {
    const int length = static_cast<int>(text.size());
    std::u16string units;
    std::vector<int> indexOfUnit;
    for (int i = 0; i < length; ++i) {
        if (U16_LENGTH(text[i]) == 1) {
            units += static_cast<char16_t>(text[i]);
        } else {
            units += {U16_LEAD(text[i]), U16_TRAIL(text[i])};
        }
        // Both halves of a surrogate pair get the index of their character. For "a", an emoji and
        // "b" the table is 0, 1, 1, 2, and the 3 added after the loop stands for the end; a break
        // at unit 3 thus becomes index 2.
        indexOfUnit.resize(units.size(), i);
    }
    indexOfUnit.push_back(length);

    UErrorCode status = U_ZERO_ERROR;
    // ICU reads the units in place without copying them, so they must stay unchanged until the
    // loop below is done.
    if (iterator) ubrk_setText(iterator, units.data(), static_cast<int>(units.size()), &status);
    // Without a usable iterator the text is one unbreakable piece. An empty text gives {0}, so the
    // result has an entry even then.
    if (!iterator || U_FAILURE(status) || text.empty()) return {length};
    std::vector<int> breaks;
    for (int unit = ubrk_next(iterator); unit != UBRK_DONE; unit = ubrk_next(iterator)) {
        breaks.push_back(indexOfUnit[unit]);
    }
    return breaks;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const int length = static_cast<int>(text.size());
    for (int i = 0; i < length;) {
        UChar32 c = 0;
        // The macro moves i forward itself, by at least one byte even on malformed input, so the
        // loop needs no step and always ends.
        U8_NEXT_OR_FFFD(bytes, i, length, c);
        characters += static_cast<char32_t>(c);
    }
    return characters;
}

std::string Encode(std::u32string_view text) {
    std::string result;
    for (const char32_t c : text) {
        char bytes[U8_MAX_LENGTH];
        int length = 0;
        // Does not check its input: the character must be a valid code point. The bytes get no
        // terminator, hence the explicit length in append.
        U8_APPEND_UNSAFE(bytes, length, c);
        result.append(bytes, length);
    }
    return result;
}

int Length(std::string_view text) {
    return static_cast<int>(Decode(text).size());
}

bool IsLetter(char32_t c) {
    return InCategories(c, U_GC_L_MASK);
}

bool IsMark(char32_t c) {
    return InCategories(c, U_GC_M_MASK);
}

bool IsNumber(char32_t c) {
    return InCategories(c, U_GC_N_MASK);
}

// Tests the White_Space property instead of a category, so tab and newline count here as well as
// in IsControl.
bool IsSpace(char32_t c) {
    return u_isUWhiteSpace(static_cast<UChar32>(c));
}

bool IsControl(char32_t c) {
    return InCategories(c, U_GC_CC_MASK);
}

bool IsInvisible(char32_t c) {
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

char32_t ToLower(char32_t c) {
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

// Only single-character mappings apply, so a sharp s, whose capital form is two letters, stays as
// it is.
char32_t ToUpper(char32_t c) {
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
}

char32_t FoldCase(char32_t c) {
    return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
}

std::u32string LookAlike(char32_t c) {
    constexpr int32_t kRoom = 64;  // No folding or skeleton of a character comes near.
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* folding = unorm2_getNFKCCasefoldInstance(&status);
    // Opened once and kept: checking through it is safe from any thread.
    static USpoofChecker* const checker = [] {
        UErrorCode opened = U_ZERO_ERROR;
        USpoofChecker* made = uspoof_open(&opened);
        return U_SUCCESS(opened) ? made : nullptr;
    }();
    UChar character[2];
    int32_t length = 0;
    U16_APPEND_UNSAFE(character, length, static_cast<UChar32>(c));
    UChar folded[kRoom];
    // A result longer than kRoom sets a failing status, and ICU calls given a failed status do
    // nothing. One check after both steps is therefore enough, and it falls back to plain case
    // folding.
    const int32_t foldedLength = unorm2_normalize(folding, character, length, folded, kRoom, &status);
    UChar skeleton[kRoom];
    const int32_t skeletonLength =
        checker ? uspoof_getSkeleton(checker, 0, folded, foldedLength, skeleton, kRoom, &status) : 0;
    if (!checker || U_FAILURE(status)) return {FoldCase(c)};

    std::u32string form;
    for (int32_t index = 0; index < skeletonLength;) {
        UChar32 unit = 0;
        U16_NEXT(skeleton, index, skeletonLength, unit);
        form += static_cast<char32_t>(unit);
    }
    return form;
}

std::string ToLower(std::string_view text) {
    // Map's parameter type selects the overload for one character, so this does not call itself.
    return Map(text, ToLower);
}

std::string ToUpper(std::string_view text) {
    return Map(text, ToUpper);
}

// Digits, spaces and punctuation have no strong direction and are passed over: "12" before a
// Hebrew letter gives true, "12" alone gives false.
bool IsRightToLeft(std::u32string_view text) {
    for (const char32_t c : text) {
        const UCharDirection direction = u_charDirection(static_cast<UChar32>(c));
        if (direction == U_LEFT_TO_RIGHT) return false;
        if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC) return true;
    }
    return false;
}

void SetLineBreakLanguage(std::string_view tag) {
    LineRules& rules = lineRules();
    // Spares reopening the iterator when the language stays the same. The tag is stored as given,
    // without the phrase option, since later comparisons expect a bare "ja".
    if (rules.language == tag) return;
    rules.language = tag;
    // Japanese breaks between phrases, not between any two characters as Chinese may.
    const std::string locale = tag == "ja" ? "ja@lw=phrase" : std::string(tag);
    rules.iterator = OpenBreaks(UBRK_LINE, locale.c_str());
}

std::vector<int> LineBreaks(std::u32string_view text) {
    const LineRules& rules = lineRules();
    std::vector<int> breaks = Breaks(rules.iterator.getAlias(), text);
    // Unicode lets Korean break between any two syllables, but readers of short texts expect whole words. A Japanese
    // word of kanji alone, which the phrases do not hold, stays whole as well, and in Thai a number keeps the word that
    // counts after it, across the space that Thai writes between them.
    const bool japanese = rules.language == "ja";
    const bool thai = rules.language == "th";
    std::erase_if(breaks, [&](int i) {
        // The end of the text always stays in the list, and the tests below can read the
        // characters on both sides of i.
        if (i <= 0 || i >= static_cast<int>(text.size())) return false;
        // Applies in every language. Between two syllables the break goes; after a space it stays.
        if (IsHangul(text[i]) && !IsSpace(text[i - 1])) return true;
        // For "5", a space and a Thai word, the break at index 2 has the space at 1 and the digit
        // at 0, so it is removed.
        if (thai && i >= 2 && IsSpace(text[i - 1]) && IsNumber(text[i - 2]) && IsThai(text[i])) return true;
        return japanese && IsHan(text[i]) && IsHan(text[i - 1]);
    });
    return breaks;
}

std::vector<int> PhraseBreaks(std::u32string_view text) {
    if (lineRules().language != "th") return {};
    std::vector<int> breaks = LineBreaks(text);
    // A space beside a number parts no phrases.
    std::erase_if(breaks, [&](int i) {
        // Keeps a break only where Thai, one space and Thai meet. The text's end is dropped too,
        // so unlike LineBreaks this may return an empty list.
        return i < 2 || i >= static_cast<int>(text.size()) || !IsSpace(text[i - 1]) || !IsThai(text[i - 2]) ||
               !IsThai(text[i]);
    });
    return breaks;
}

// A letter followed by a combining accent yields the single boundary 2, so the pair is never
// split.
std::vector<int> CharacterBreaks(std::u32string_view text) {
    static const auto iterator = OpenBreaks(UBRK_CHARACTER);
    return Breaks(iterator.getAlias(), text);
}

}  // namespace Ostrevan::inline Engine::Unicode
