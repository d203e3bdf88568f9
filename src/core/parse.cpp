/*
 * Turns stored text into optional numbers through ParseNumber; text that is no number gives an
 * empty result, not an error.
 */
#include "core/parse.h"

#include <algorithm>
#include <cmath>

namespace Ostrevan::inline Tool {

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    // Commas are dropped up to the first point or exponent: "1,234.5" is parsed as "1234.5".
    const size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
    const std::string plain = ReplaceAll(text.substr(0, wholeEnd), ",", "").append(text.substr(wholeEnd));
    const std::optional<float> value = ParseNumber<float>(plain);
    // Infinity and NaN count as no number.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::vector<int> ParseIntList(std::string_view text, char separator) {
    std::vector<int> values;
    for (std::string_view piece : Split(text, separator)) {
        if (const auto value = ParseInt(piece)) values.push_back(*value);
    }
    return values;
}

}  // namespace Ostrevan::inline Tool
