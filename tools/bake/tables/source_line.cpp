/*
 * Turns a source file into trimmed lines that keep their file and number, so that a mistake found
 * much later can still be reported as file:number: reason. The other two functions tell whether a
 * value can be stored and how it is quoted.
 */
#include "bake/tables/source_line.h"

#include <fmt/format.h>

#include "bake/bake.h"

namespace Ostrevan::Baking {

void SourceLine::Fail(const std::string& reason) const {
    throw BakeError(fmt::format("{}:{}: {}", file, number, reason));
}

std::vector<SourceLine> ReadSourceLines(const std::filesystem::path& file) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::string content = Files::Read(file).value_or("");
    std::string_view text = content;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    std::vector<SourceLine> lines;
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
        // Counted before the filter, so skipped lines still move the number on.
        ++number;
        line = Trim(line);
        if (!line.empty() && !line.starts_with('#')) lines.push_back({file, number, std::string(line)});
    }
    return lines;
}

bool SurvivesStoring(std::string_view value) {
    if (value.starts_with('"') || value.ends_with('"')) return false;
    // The pair "\n" is taken out first, so a\nb passes while a\tb or a raw carriage return is
    // refused.
    return ReplaceAll(value, "\\n", "").find_first_of("\\\r") == value.npos;
}

std::string StoredField(std::string_view value) {
    if (value.find_first_of(",\"") == value.npos) return std::string(value);
    return '"' + ReplaceAll(value, "\"", "\"\"") + '"';
}

}  // namespace Ostrevan::Baking
