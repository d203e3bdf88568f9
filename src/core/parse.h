#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrevan::inline Tool {

// The numbers of stored texts, read the same in every locale: white space around them and a sign are allowed.
std::optional<int> ParseInt(std::string_view text);
// Also takes an exponent, and commas between the digits before the point.
std::optional<float> ParseFloat(std::string_view text);

// Splits at every separator, so empty pieces are kept and the empty text is one piece.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);
// The pieces that are integers, in order.
std::vector<int> ParseIntList(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace Ostrevan::inline Tool
