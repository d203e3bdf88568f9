#include "core/text/name_validator.h"

#include <algorithm>

#include "core/tables/csv_db_util.h"
#include "core/tables/db_encoder.h"
#include "engine/base/content.h"
#include "engine/text/unicode.h"

namespace Ostrevan {
namespace {

constexpr char32_t kFirstLooseJamo = 0x3130;
constexpr char32_t kLastLooseJamo = 0x318F;

std::u32string Stripped(std::string_view text) {
    std::u32string characters = Unicode::Decode(text);
    std::erase_if(characters, std::not_fn(NameValidator::IsNameCharacter));
    return characters;
}

void RemoveAll(std::u32string& text, std::u32string_view word) {
    for (auto from = text.begin();;) {
        const auto match = std::ranges::search(std::ranges::subrange(from, text.end()), word, {}, Unicode::FoldCase,
                                               Unicode::FoldCase);
        if (match.empty()) return;
        from = text.erase(match.begin(), match.end());
    }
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
    for (size_t before = 0; before != text.size();) {
        before = text.size();
        for (std::string_view line : forbiddenWordList) {
            const std::u32string word = Stripped(line);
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
