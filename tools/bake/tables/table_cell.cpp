/*
 * Turns one source cell into the stored text of one row. ExpandCell picks the row's entry,
 * computes either the whole cell or the formulas inside it, and then holds the result against the
 * column's kind. The helpers report a mistake by throwing std::invalid_argument without a place,
 * since they do not know the row; the caller has to add it.
 */
#include "bake/tables/table_cell.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "bake/tables/source_line.h"
#include "core/parse.h"

namespace Ostrevan::Baking {
namespace {

constexpr std::string_view kInlineFormula = "$(";

std::string_view PickEntry(std::string_view cell, PlaceInRange place) {
    // On a line for a single row a bar is plain text, and a cell without one serves all rows
    // alike.
    if (place.count == 1 || cell.find('|') == cell.npos) return cell;

    const std::vector<std::string_view> entries = Split(cell, '|');
    if (std::ssize(entries) != place.count)
        throw std::invalid_argument(fmt::format("{} entries for {} rows", entries.size(), place.count));
    return Trim(entries[place.index]);
}

std::string Compute(std::string_view formula, DbKind kind, const FormulaNames& names) {
    const double value = EvaluateFormula(formula, names);
    // A Float goes through float, so that 0.30000000000000004 is written as 0.3. Adding 0.0 turns
    // a rounded -0.0 into 0.0, so -0.2 gives 0 and not -0.
    return kind == DbKind::Float ? fmt::format("{}", static_cast<float>(value))
                                 : fmt::format("{:.0f}", std::round(value) + 0.0);
}

size_t FindClosingBracket(std::string_view text) {
    // The caller has already cut off the opening bracket, hence 1: in (a+b)*c) the bracket at
    // index 4 brings the depth back to 1, and the one at index 7 ends the formula.
    int depth = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return i;
    }
    throw std::invalid_argument("')' is missing");
}

std::string ComputeInline(std::string_view text, DbKind kind, const FormulaNames& names) {
    std::string result;
    for (size_t start; (start = text.find(kInlineFormula)) != text.npos;) {
        result += text.substr(0, start);
        text.remove_prefix(start + kInlineFormula.size());
        const size_t end = FindClosingBracket(text);
        result += Compute(text.substr(0, end), kind, names);
        text.remove_prefix(end + 1);
    }
    return result.append(text);
}

// What the value should have been; empty when it is fine.
std::string_view Expected(std::string_view value, DbKind kind) {
    switch (kind) {
        case DbKind::Int: return ParseInt(value) ? "" : "a whole number";
        case DbKind::Local: return ParseInt(value) ? "" : "a text id";
        case DbKind::Float: return ParseFloat(value) && value.find(',') == value.npos ? "" : "a number";
        case DbKind::Bool: return value == "0" || value == "1" ? "" : "0 or 1 (the game reads any other text as true)";
        case DbKind::IntArr:
            return ParseIntList(value, '/').size() == Split(value, '/').size() ? "" : "a list such as 3/5/8";
        case DbKind::Str:
            return SurvivesStoring(value)
                       ? ""
                       : "storable: it begins or ends with a quote, or has a backslash other than \\n";
    }
    return {};
}

}  // namespace

std::string ExpandCell(std::string_view cell, DbKind kind, PlaceInRange place, const FormulaNames& names) {
    cell = PickEntry(cell, place);
    // An empty cell is valid for any kind and skips the check below.
    if (cell.empty()) return {};

    // A text may begin with = and stays text; only $( ) is computed in it.
    const bool isFormula = kind != DbKind::Str && cell.starts_with('=');
    const std::string value = isFormula ? Compute(cell.substr(1), kind, names) : ComputeInline(cell, kind, names);
    if (const std::string_view expected = Expected(value, kind); !expected.empty())
        throw std::invalid_argument(fmt::format("'{}' is not {}", value, expected));
    return value;
}

}  // namespace Ostrevan::Baking
