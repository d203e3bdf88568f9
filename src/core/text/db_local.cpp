/*
 * Loads texts by key into one map per language and answers lookups from the map that `_field`
 * selects. Read fills the maps for every language at once, so a change of `_field` needs no new
 * read.
 */
#include "core/text/db_local.h"

#include "core/tables/csv_db_util.h"

namespace Ostrevan {

DbLocal* DbLocal::instance() {
    static DbLocal table;
    return &table;
}

void DbLocal::Clear() {
    for (auto& texts : _dics) texts.clear();
}

void DbLocal::Read(std::string_view input, bool reset) {
    // Clearing comes before the header check, so input without a usable header leaves the table
    // empty after a reset.
    if (reset) Clear();

    const CsvDbUtil::Pieces lines = CsvDbUtil::GetLines(input);
    const auto header = CsvDbUtil::MakeFieldNameToIndex(lines);
    if (!header) return;

    const std::vector<int> columns = CsvDbUtil::GetFieldIndexs(*header, kLanguageNames);
    for (std::string_view line : std::span(lines).subspan(CsvDbUtil::ValueLineIndexMin)) {
        const CsvDbUtil::Pieces fields = CsvDbUtil::GetLineValues(line);
        int key = 0;
        if (!CsvDbUtil::TryGetLineKey(fields, key)) continue;

        for (int language = 0; language < kLanguageCount; ++language) {
            const int column = columns[language];
            // A language without a column, or a line too short to reach it, is skipped; when
            // merging, the text read earlier stays.
            if (column < int{CsvDbUtil::ValueFieldIndexMin} || column >= std::ssize(fields)) continue;
            _dics[language][key] = CsvDbUtil::TrimFieldValue(fields[column]);
        }
    }
}

std::string DbLocal::GetStr(int key) const {
    const std::string* text = Find(key);
    return text ? *text : "";
}

bool DbLocal::TryGetStr(int key, std::string& value) const {
    const std::string* text = Find(key);
    value = text ? *text : "";
    return text != nullptr;
}

const std::string* DbLocal::Find(int key) const {
    // Checked first, because `_field` serves as an array index below.
    if (!IsLanguage(_field)) return nullptr;
    const auto& texts = _dics[static_cast<size_t>(_field)];
    const auto text = texts.find(key);
    return text == texts.end() ? nullptr : &text->second;
}

}  // namespace Ostrevan
