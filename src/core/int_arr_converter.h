#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrevan::inline Tool {

// Integer lists as space-separated text.
class IntArrConverter {
public:
    // Nothing for the empty text; a piece that is no number reads as 0.
    static std::vector<int> ConvertStringToIntArr(std::string_view str);
    static std::string ConvertIntArrToString(std::span<const int> intArr);
};

}  // namespace Ostrevan::inline Tool
