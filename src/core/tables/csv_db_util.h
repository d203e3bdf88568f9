#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrevan {

// The dialect of stored tables: three free lines, a header line, then a row a line. Field 0 is free and field 1 is
// the row's key. Lines and fields are views into the text that was split.
class CsvDbUtil {
public:
    static constexpr size_t FieldNameLineIndex = 3;
    static constexpr size_t ValueLineIndexMin = 4;
    static constexpr size_t KeyFieldIndex = 1;
    static constexpr size_t ValueFieldIndexMin = 1;

    using Pieces = std::vector<std::string_view>;
    using FieldNameToIndex = std::map<std::string_view, int>;

    // CR LF and LF CR each count as one break.
    static Pieces GetLines(std::string_view csvData);
    // A comma separates when an even number of double quotes follows it on the line.
    static Pieces GetLineValues(std::string_view line);
    // Drops the outer quotes, turns backslash-n into a line break and drops other backslashes. Inner quotes stay
    // doubled.
    static std::string TrimFieldValue(std::string_view value);
    static bool TryGetLineKey(const Pieces& lineValues, int& key);

    // Nothing when there is no header line. A repeated name stands for its first column.
    static std::optional<FieldNameToIndex> MakeFieldNameToIndex(const Pieces& lines);
    // The column of each name, or -1.
    static std::vector<int> GetFieldIndexs(const FieldNameToIndex& fieldNameToIndex,
                                           std::span<const std::string_view> names);

    // Turns a table whose first line is its header and whose first field is its key into the dialect.
    static std::string FromPlainCsv(std::string_view csv);
};

}  // namespace Ostrevan
