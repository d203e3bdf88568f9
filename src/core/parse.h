#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/format.h"

namespace Ostrevan::inline Tool {

// The numbers of stored texts, read the same in every locale: white space around them and a sign are allowed.
std::optional<int> ParseInt(std::string_view text);
// Also takes an exponent, and commas between the digits before the point.
std::optional<float> ParseFloat(std::string_view text);

// The pieces that are integers, in order.
std::vector<int> ParseIntList(std::string_view text, char separator);

}  // namespace Ostrevan::inline Tool
