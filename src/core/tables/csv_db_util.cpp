/*
 * Cuts CSV text into lines and fields, and maps column names to their positions. GetLines comes
 * first; its lines feed MakeFieldNameToIndex and GetLineValues, whose fields are still raw until
 * TrimFieldValue cleans them. FromPlainCsv brings a simpler layout into the form that these
 * expect.
 */
#include "core/tables/csv_db_util.h"

#include <algorithm>

#include "core/parse.h"
#include "engine/base/log.h"

namespace Ostrevan {
namespace {

bool IsBreak(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

CsvDbUtil::Pieces CsvDbUtil::GetLines(std::string_view csvData) {
    Pieces lines;
    size_t start = 0;
    for (size_t i = 0; i < csvData.size(); ++i) {
        if (!IsBreak(csvData[i])) continue;
        lines.push_back(csvData.substr(start, i - start));
        // Two different break characters in a row are one break, two equal ones are two: "a\r\nb"
        // gives two lines, "a\n\nb" three, the middle one empty.
        if (i + 1 < csvData.size() && IsBreak(csvData[i + 1]) && csvData[i + 1] != csvData[i]) ++i;
        start = i + 1;
    }
    lines.push_back(csvData.substr(start));
    return lines;
}

CsvDbUtil::Pieces CsvDbUtil::GetLineValues(std::string_view line) {
    Pieces fields;
    auto quotesAhead = std::ranges::count(line, '"');
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') --quotesAhead;
        // An odd number of quotes ahead means that the comma is inside a quoted field: 1,"a,b",2
        // gives three fields.
        if (line[i] != ',' || quotesAhead % 2 != 0) continue;
        fields.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

std::string CsvDbUtil::TrimFieldValue(std::string_view value) {
    while (value.starts_with('"')) value.remove_prefix(1);
    while (value.ends_with('"')) value.remove_suffix(1);
    if (value.find('\\') == value.npos) return std::string(value);
    // The order matters: removing the backslashes first would turn an escaped line break into a
    // plain n.
    return ReplaceAll(ReplaceAll(value, "\\n", "\n"), "\\", "");
}

bool CsvDbUtil::TryGetLineKey(const Pieces& lineValues, int& key) {
    key = 0;
    if (lineValues.size() <= KeyFieldIndex) return false;

    const std::optional<int> parsed = ParseInt(lineValues[KeyFieldIndex]);
    // A line too short to have a key fails silently above; this reports a key that is no integer.
    if (!parsed) Log::Info("{} key failed to add in DB", lineValues[KeyFieldIndex]);
    key = parsed.value_or(0);
    return parsed.has_value();
}

std::optional<CsvDbUtil::FieldNameToIndex> CsvDbUtil::MakeFieldNameToIndex(const Pieces& lines) {
    if (lines.size() <= FieldNameLineIndex) return std::nullopt;

    FieldNameToIndex columns;
    int index = 0;
    for (std::string_view name : GetLineValues(lines[FieldNameLineIndex])) columns.emplace(name, index++);
    return columns;
}

std::vector<int> CsvDbUtil::GetFieldIndexs(const FieldNameToIndex& fieldNameToIndex,
                                           std::span<const std::string_view> names) {
    std::vector<int> indexes;
    for (std::string_view name : names) {
        const auto column = fieldNameToIndex.find(name);
        // The -1 keeps the result parallel to the names asked for.
        indexes.push_back(column == fieldNameToIndex.end() ? -1 : column->second);
    }
    return indexes;
}

std::string CsvDbUtil::FromPlainCsv(std::string_view csv) {
    // Blank lines fill the place before the name line, so the first line with text becomes the
    // column names.
    std::string text(FieldNameLineIndex, '\n');
    for (std::string_view line : GetLines(csv)) {
        const size_t first = line.find_first_not_of(' ');
        // The leading comma adds an empty first field, which moves each column up by one. Lines
        // that are empty or just spaces are dropped.
        if (first != line.npos) text.append(",").append(line.substr(first)).append("\n");
    }
    return text;
}

}  // namespace Ostrevan
