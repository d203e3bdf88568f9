#pragma once

#include <algorithm>
#include <string_view>

namespace Ostrevan {

// "null", in any case.
inline bool IsNullText(std::string_view text) {
    return std::ranges::equal(text, std::string_view("null"), {}, [](char letter) { return letter | 0x20; });
}

}  // namespace Ostrevan
