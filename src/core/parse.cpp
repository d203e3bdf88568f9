#include "core/parse.h"

#include <algorithm>
#include <charconv>

namespace Ostrevan::inline Tool {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Leaves what from_chars takes; empty unless a digit or a point follows the sign, which also rules out "inf" and "nan".
std::string_view BareNumber(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return {};
    text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);

    const size_t body = text[0] == '+' || text[0] == '-' ? 1 : 0;
    if (body == text.size() || !(IsDigit(text[body]) || text[body] == '.')) return {};
    return text[0] == '+' ? text.substr(1) : text;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    if (text.empty()) return std::nullopt;
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(BareNumber(text));
}

std::optional<float> ParseFloat(std::string_view text) {
    text = BareNumber(text);
    if (text.find(',') == text.npos) return ParseWhole<float>(text);

    const size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
    return ParseWhole<float>(ReplaceAll(text.substr(0, wholeEnd), ",", "").append(text.substr(wholeEnd)));
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<int> ParseIntList(std::string_view text, char separator) {
    std::vector<int> values;
    for (std::string_view piece : SplitAt(text, separator)) {
        if (const auto value = ParseInt(piece)) values.push_back(*value);
    }
    return values;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

}  // namespace Ostrevan::inline Tool
