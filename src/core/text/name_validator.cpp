/*
 * Reduces a name to letters, marks and numbers and then runs it through the forbidden lists one
 * after another. The text is decoded to whole characters for each step and encoded again between
 * lists. Words are searched for in look-alike forms but cut from the original characters, so what
 * remains keeps its own spelling. The overload with a callback spreads the lists over frames.
 */
#include "core/text/name_validator.h"

#include <algorithm>

#include "core/tables/csv_db_util.h"
#include "core/tables/db_encoder.h"
#include "engine/base/content.h"
#include "engine/text/unicode.h"

namespace Ostrevan {
namespace {

// The Unicode block of Hangul compatibility letters, such as ㄱ; whole syllables lie outside it.
constexpr char32_t kFirstLooseJamo = 0x3130;
constexpr char32_t kLastLooseJamo = 0x318F;

// Keeps name characters, and no more marks on one letter than the scripts of the game's languages stack.
std::u32string Stripped(std::string_view text) {
    std::u32string characters = Unicode::Decode(text);
    std::erase_if(characters, std::not_fn(NameValidator::IsNameCharacter));
    // A letter followed by five marks keeps the first three. The count is captured by reference,
    // because erase_if may copy its predicate.
    int marks = 0;
    std::erase_if(characters, [&marks](char32_t c) {
        marks = Unicode::IsMark(c) ? marks + 1 : 0;
        return marks > NameValidator::MOST_MARKS_ON_A_LETTER;
    });
    return characters;
}

// A text in the form in which look-alikes are equal, with where each of its characters came from.
struct LookAlikeText {
    explicit LookAlikeText(std::u32string_view text) {
        for (size_t index = 0; index < text.size(); ++index) {
            starts.push_back(form.size());
            form += Unicode::LookAlike(text[index]);
        }
        starts.push_back(form.size());
    }

    // The characters of the first occurrence of `word` that begins and ends on a character's edges, or nothing.
    std::optional<std::pair<size_t, size_t>> Find(std::u32string_view word) const {
        // Stepping by one also finds overlapping candidates. Where each form is one character
        // long, "abc" has starts 0, 1, 2, 3, and "bc" at 1 gives the range 1 to 3.
        for (size_t at = form.find(word); at != std::u32string::npos; at = form.find(word, at + 1)) {
            const auto first = std::ranges::find(starts, at);
            const auto last = std::ranges::find(starts, at + word.size());
            if (first != starts.end() && last != starts.end() && last > first)
                return std::pair(first - starts.begin(), last - starts.begin());
        }
        return std::nullopt;
    }

    std::u32string form;
    std::vector<size_t> starts;  // In `form`, of each character and of the end.
};

void RemoveAll(std::u32string& text, std::u32string_view word) {
    const std::u32string wordForm = LookAlikeText(word).form;
    if (wordForm.empty()) return;
    // The form is rebuilt after each cut, as the old indices no longer fit; a match covers at
    // least one character, so the loop ends.
    while (const auto match = LookAlikeText(text).Find(wordForm))
        text.erase(match->first, match->second - match->first);
}

std::string FilterByFile(std::string_view file, std::string text) {
    const std::optional<std::string> stored = Content::Read(file);
    if (!stored) return text;
    const std::string words = DbEncoder::DecodeDb(*stored);
    return NameValidator::FilterWord(CsvDbUtil::GetLines(words), text);
}

}  // namespace

std::string NameValidator::RemoveForbiddenWord(std::string_view input) {
    std::string text = Unicode::Encode(Stripped(input));
    for (std::string_view file : forbiddenWordFiles) text = FilterByFile(file, text);
    return text;
}

// Both parameters are taken by value because the coroutine outlives the call that starts it.
Task NameValidator::RemoveForbiddenWord(std::string input, std::function<void(const std::string&)> callback) {
    std::string text = Unicode::Encode(Stripped(CheckKorean(input)));
    for (std::string_view file : forbiddenWordFiles) {
        co_await NextFrame();
        text = FilterByFile(file, text);
    }
    if (callback) callback(text);
}

std::string NameValidator::FilterWord(std::span<const std::string_view> forbiddenWordList, std::string_view input) {
    std::u32string text = Unicode::Decode(input);
    // With the words "cd" and "ab", in that order, "cabd" becomes "cd" in the first pass and empty
    // in the second. Cuts only shorten the text, so an equal length means that nothing changed.
    for (size_t before = 0; before != text.size();) {
        before = text.size();
        for (std::string_view line : forbiddenWordList) {
            const std::u32string word = Stripped(line);
            // Measured after stripping: a line "a!" shrinks to "a" and is skipped, or names would
            // lose each a.
            if (word.size() >= FILTER_WORD_MIN_LENGTH) RemoveAll(text, word);
        }
    }
    return Unicode::Encode(text);
}

std::string NameValidator::CheckKorean(std::string_view input) {
    std::u32string text = Unicode::Decode(input);
    std::erase_if(text, [](char32_t c) { return c >= kFirstLooseJamo && c <= kLastLooseJamo; });
    return Unicode::Encode(text);
}

bool NameValidator::IsNameCharacter(char32_t c) {
    return Unicode::IsLetter(c) || Unicode::IsMark(c) || Unicode::IsNumber(c);
}

}  // namespace Ostrevan
