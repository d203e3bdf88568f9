/*
 * Turns numbers into styled text, fills patterns such as "{0,8:N2}", and holds the small text
 * helpers this needs. `FormatTextWith` finds the braces, `Fill` splits their inside into index,
 * width and style, and `FormatNumber` passes finite numbers on to `Styled`. Rounding and grouping
 * work on decimal digits held as strings, not on binary values, so the result follows the digits a
 * reader would see. Bad patterns come back unchanged instead of raising an error.
 */
#include "engine/base/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Ostrevan::inline Engine {
namespace {

// Bounds both the decimals and the padding that a pattern can ask for.
constexpr int kMostDigits = 64;

// A number as decimal digits. Floats are taken at their shortest decimal form, so 2.675f rounds to 2.68.
struct Decimal {
    bool negative = false;
    std::string whole;
    std::string fraction;

    explicit Decimal(auto number) {
        // Enough for any double without an exponent: the largest has 309 digits, and the smallest
        // need some 325 places.
        char buffer[400];
        char* end;
        if constexpr (std::integral<decltype(number)>) {
            end = std::to_chars(buffer, std::end(buffer), number).ptr;
        } else {
            end = std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed).ptr;
        }
        negative = buffer[0] == '-';
        char* point = std::find(buffer, end, '.');
        // Skips the sign. At least one digit is left, "0" for 0.5, and `TimesHundred` relies on
        // that.
        whole.assign(buffer + negative, point);
        if (point != end) fraction.assign(point + 1, end);
    }

    void TimesHundred() {
        fraction.resize(std::max<size_t>(fraction.size(), 2), '0');
        whole += fraction.substr(0, 2);
        fraction.erase(0, 2);
        // Moving the point turns 0.125 into "012" and "5", and the leading zero goes. For 0 the
        // whole part is "000", of which one zero must stay.
        whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    }

    // Rounds halves away from zero, and pads with zeros when there are too few places. 9.996 to
    // two places: the 6 sets the carry, "99" becomes "00", "9" becomes "0", and the carry left
    // over goes in front, giving 10.00.
    void Round(size_t places) {
        bool carry = fraction.size() > places && fraction[places] >= '5';
        fraction.resize(places, '0');
        for (std::string* digits : {&fraction, &whole}) {
            for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry) whole.insert(0, 1, '1');
    }

    std::string Text(size_t leastWhole, size_t leastPlaces, size_t mostPlaces, bool grouped) {
        Round(mostPlaces);
        while (fraction.size() > leastPlaces && fraction.back() == '0') fraction.pop_back();
        // Checked after rounding, so that -0.001 to two places gives "0.00" and not "-0.00".
        const bool zero = (whole + fraction).find_first_not_of('0') == std::string::npos;
        if (whole.size() < leastWhole) whole.insert(0, leastWhole - whole.size(), '0');
        // Works from the right, so that a comma does not shift the places still to come: "1234567"
        // becomes "1234,567", then "1,234,567". Padding zeros are grouped too, since they are
        // already in.
        for (size_t at = whole.size(); grouped && at > 3; at -= 3) whole.insert(at - 3, 1, ',');
        return (negative && !zero ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
    }
};

std::string Styled(Decimal number, std::string_view style) {
    // A picture style: "#,##0.0#" asks for one whole digit, one to two places and grouping, so
    // 1234.5 gives "1,234.5". Text after a second point is ignored.
    if (!style.empty() && style.find_first_not_of("0#,.") == std::string_view::npos) {
        const std::vector<std::string_view> sides = Split(style, '.');
        const std::string_view places = sides.size() > 1 ? sides[1] : "";
        return number.Text(std::ranges::count(sides[0], '0'), std::ranges::count(places, '0'), places.size(),
                           sides[0].find(',') != std::string_view::npos);
    }
    // A letter style: "N1" has one place, and a missing or unreadable count means two. "D" alone
    // is the exception, with a least width of one digit.
    const int digits = style.empty() ? 0 : std::clamp(ParseNumber<int>(style.substr(1)).value_or(2), 0, kMostDigits);
    // Clearing this bit makes a small letter a capital, so "n2" and "N2" are the same.
    switch (style.empty() ? 0 : style[0] & ~0x20) {
        case 'N': return number.Text(1, digits, digits, true);
        case 'F': return number.Text(1, digits, digits, false);
        // The count is the least number of whole digits here: "D3" turns 7 into "007". A fraction
        // is rounded off, so 2.5 gives "3".
        case 'D': return number.Text(style.size() > 1 ? digits : 1, 0, 0, false);
        case 'P': number.TimesHundred(); return number.Text(1, digits, digits, true) + "%";
        default: return number.Text(1, 0, number.fraction.size(), false);
    }
}

// The inside of one pair of braces: index[,width][:style].
std::optional<std::string> Fill(std::string_view item, std::span<const FormatArg> args) {
    const size_t colon = item.find(':');
    const std::vector<std::string_view> head = Split(item.substr(0, colon), ',');
    const std::optional<uint64_t> index = ParseNumber<uint64_t>(head[0]);
    const std::optional<int> width = head.size() > 1 ? ParseNumber<int>(head[1]) : 0;
    if (!index || *index >= args.size() || !width || *width > kMostDigits || *width < -kMostDigits) return std::nullopt;

    const std::string text = FormatNumber(args[*index], colon == std::string_view::npos ? "" : item.substr(colon + 1));
    if (*width == 0) return text;
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

}  // namespace

std::string FormatNumber(FormatArg number, std::string_view style) {
    return std::visit(
        [style](auto value) {
            if constexpr (std::same_as<decltype(value), std::string_view>) {
                return std::string(value);
            } else {
                // Infinity and NaN have no digits to round, so they skip the style.
                return std::isfinite(static_cast<double>(value)) ? Styled(Decimal(value), style)
                                                                 : fmt::to_string(value);
            }
        },
        number.value);
}

std::string FormatTextWith(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        if (letter != '{' && letter != '}') {
            text += letter;
            continue;
        }
        if (at + 1 < pattern.size() && pattern[at + 1] == letter) {
            // Steps over the first brace of a pair, and the loop over the second, so "{{{0}}}"
            // with 5 gives "{5}".
            text += pattern[at++];
            continue;
        }
        const size_t close = pattern.find('}', at);
        // One fault gives back the whole pattern, including the parts already filled.
        if (letter == '}' || close == std::string_view::npos) return std::string(pattern);
        const std::optional<std::string> filled = Fill(pattern.substr(at + 1, close - at - 1), args);
        if (!filled) return std::string(pattern);
        text += *filled;
        at = close;
    }
    return text;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a leading plus, so it is taken off here. In "+-5" it stays, to keep that
    // text from passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the text: "12px" gives none, and so do empty text and a value too
    // large for the type.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The template's body is in this source, so other sources can use only the types listed here.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<int64_t> ParseNumber(std::string_view);
template std::optional<uint64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    // In text of nothing but spaces both searches find nothing: the minimum removes everything,
    // and the wrapped position plus one is 0.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

// Gives at least one piece, which `Styled` and `Fill` count on when they take the first: "" gives
// one empty piece, and "a," gives "a" and an empty one. The pieces point into `text`, which must
// outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // Text put in is not searched again, so replacing "a" with "aa" ends. An empty `what` would be
    // found forever, and so leaves the text as it is.
    for (size_t at; !what.empty() && (at = text.find(what)) != std::string_view::npos;
         text.remove_prefix(at + what.size())) {
        result.append(text.substr(0, at)).append(with);
    }
    return result.append(text);
}

}  // namespace Ostrevan::inline Engine
