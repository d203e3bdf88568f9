#include "core/int_arr_converter.h"

#include "core/parse.h"

namespace Ostrevan::inline Tool {

std::vector<int> IntArrConverter::ConvertStringToIntArr(std::string_view str) {
    std::vector<int> values;
    if (str.empty()) return values;
    for (std::string_view piece : Split(str, ' ')) values.push_back(ParseInt(piece).value_or(0));
    return values;
}

std::string IntArrConverter::ConvertIntArrToString(std::span<const int> intArr) {
    std::string text;
    for (int value : intArr) {
        if (!text.empty()) text += ' ';
        text += std::to_string(value);
    }
    return text;
}

}  // namespace Ostrevan::inline Tool
