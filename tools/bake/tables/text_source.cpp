/*
 * Reads one text file for each language, checks the translations against English, and writes them
 * all as a single table. The constructor fills the languages in index order, and the first one is
 * what the others are measured by. Any line that breaks a rule fails at once, so ToStoredText can
 * rely on every id being an English one.
 */
#include "bake/tables/text_source.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>

#include "bake/tables/source_line.h"
#include "core/parse.h"
#include "core/tables/csv_db_util.h"

namespace Ostrevan::Baking {
namespace {

// The argument numbers of {0}, {1:N0} and the like.
std::set<int> Placeholders(std::string_view text) {
    // A set makes order and repetition irrelevant: "{1} of {0}, {0}" and "{0} of {1:N0}" both give
    // 0 and 1. Doubled opening braces are dropped first, as they print a brace and take no
    // argument. The first piece is skipped because it stands before any brace.
    std::set<int> numbers;
    const std::string unescaped = ReplaceAll(text, "{{", "");
    const std::vector<std::string_view> pieces = Split(unescaped, '{');
    for (std::string_view piece : std::span(pieces).subspan(1)) {
        if (const auto number = ParseInt(piece.substr(0, piece.find_first_of("}:,")))) numbers.insert(*number);
    }
    return numbers;
}

std::string_view TextOf(const SourceLine& line, size_t colon) {
    std::string_view text = Trim(std::string_view(line.text).substr(colon + 1));
    // Outer quotes are removed after trimming, so a text can keep spaces at its ends by being
    // quoted. The size test stops a lone quote from serving as both ends; it is then refused
    // below.
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) text = text.substr(1, text.size() - 2);
    if (text.find('"') != text.npos) line.Fail("the text table cannot hold a straight double quote; write “ and ”");
    if (!SurvivesStoring(text)) line.Fail("the text table cannot hold a backslash, apart from \\n");
    return text;
}

}  // namespace

TextSource::TextSource(const std::filesystem::path& folder) {
    // Language 0 must come first: Has and english() read its map while the others are loading.
    for (int language = 0; language < kLanguageCount; ++language) {
        ReadLanguage(folder / fmt::format("{}.txt", kLanguageNames[language]), _texts[language]);
    }
}

void TextSource::ReadLanguage(const std::filesystem::path& file, Texts& texts) {
    for (const SourceLine& line : ReadSourceLines(file)) {
        const size_t colon = line.text.find(':');
        // Without a colon the whole line is parsed, and anything that is no number becomes 0, so
        // one test refuses both cases.
        const int id = ParseInt(line.text.substr(0, colon)).value_or(0);
        if (colon == line.text.npos || id < 1) line.Fail("a text is written as 'id: text', with an id from 1 up");

        const std::string_view text = TextOf(line, colon);
        if (!texts.emplace(id, text).second) line.Fail(fmt::format("text {} is written twice", id));
        // While English itself is read, its id has just been added, so this check and the next
        // hold by themselves.
        if (!Has(id)) line.Fail(fmt::format("text {} has no English original", id));
        if (Placeholders(text) != Placeholders(english().at(id)))
            line.Fail(fmt::format("text {} must have the same placeholders as in English", id));
    }
}

std::vector<int> TextSource::Untranslated(Localization language) const {
    std::vector<int> ids;
    for (const auto& [id, text] : english()) {
        if (!_texts[static_cast<size_t>(language)].contains(id)) ids.push_back(id);
    }
    return ids;
}

std::string TextSource::ToStoredText() const {
    std::string table = fmt::format("id,{}\n", fmt::join(kLanguageNames, ","));
    // The map is sorted, so rows come out by rising id whatever the order in the file.
    for (const auto& [id, original] : english()) {
        table += std::to_string(id);
        for (const Texts& texts : _texts) table += ',' + StoredField(texts.contains(id) ? texts.at(id) : original);
        table += '\n';
    }
    return CsvDbUtil::FromPlainCsv(table);
}

}  // namespace Ostrevan::Baking
