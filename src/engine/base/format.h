// Numbers and texts as the player reads them. Nothing here depends on the C locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Ostrevan::inline Engine {

// One value for a "{0}" pattern.
struct FormatArg {
    FormatArg(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(const char* text) : value(std::string_view(text)) {}

    std::variant<int64_t, float, double, std::string_view> value;
};

// `style` is a letter and a count of digits: "N0" groups thousands (1,234), "F1" is plain (1234.0), "P0" is a
// percentage (0.5 is 50%), "D2" pads an integer with zeros. A picture such as "00" or "0.##" works too; an empty or
// unknown style gives the shortest exact form. Halves round away from zero.
std::string FormatNumber(FormatArg number, std::string_view style = {});

// Fills "{0}", "{1:N0}" and "{0,4}" in a pattern; "{{" and "}}" are braces. A bad pattern keeps its text.
std::string FormatTextWith(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatTextWith(pattern, {list.begin(), list.size()});
}

// The whole text, less white space around it, must be one number that fits the type. For int, int64_t, uint64_t,
// float and double.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

std::string_view Trim(std::string_view text);
// Keeps empty pieces, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

}  // namespace Ostrevan::inline Engine
