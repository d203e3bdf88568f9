/*
 * Works out a formula in one pass over its text, without building a tree. Each level takes its
 * part off the front of the shared _rest and returns a value, and brackets and arguments lead back
 * to Sum. A failure at any depth leaves by exception.
 */
#include "bake/tables/formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Ostrevan::Baking {
namespace {

// A recursive descent, one method a level of precedence, that computes as it reads.
class Evaluator {
public:
    Evaluator(std::string_view formula, const FormulaNames& names) : _rest(formula), _names(names) {}

    double Whole() {
        const double value = Sum();
        SkipSpaces();
        // Sum stops at the first thing it cannot use: "2 3" yields 2 and leaves "3", which is
        // refused here.
        if (!_rest.empty()) Fail("unexpected '" + std::string(_rest) + "'");
        // Only the end value is tested: 1/0 fails here, while min(5; 1/0) gives 5.
        if (!std::isfinite(value)) Fail("the result is not a number");
        return value;
    }

private:
    double Sum() {
        for (double value = Product();;) {
            if (Accept('+'))
                value += Product();
            else if (Accept('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        for (double value = Signed();;) {
            if (Accept('*'))
                value *= Signed();
            else if (Accept('/'))
                value /= Signed();
            else if (Accept('%'))
                value = std::fmod(value, Signed());
            else
                return value;
        }
    }

    // The minus binds looser than the power, so -2^2 is -4. The exponent comes back through here,
    // which allows 2^-1 and groups from the right: 2^3^2 is 2^9, 512.
    double Signed() {
        if (Accept('-')) return -Signed();
        const double base = Atom();
        return Accept('^') ? std::pow(base, Signed()) : base;
    }

    double Atom() {
        if (Accept('(')) return Closed(Sum());
        if (!_rest.empty() && std::isalpha(static_cast<unsigned char>(_rest.front()))) return Named();

        double value = 0;
        // from_chars skips no leading spaces; the Accept above has already taken them.
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (error != std::errc()) Fail("a number is missing before '" + std::string(_rest) + "'");
        _rest.remove_prefix(end - _rest.data());
        return value;
    }

    double Named() {
        const auto end = std::ranges::find_if_not(_rest, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
        const std::string name(_rest.begin(), end);
        _rest.remove_prefix(name.size());
        if (Accept('(')) return Call(name);

        const std::optional<double> value = _names(name);
        if (!value) Fail("'" + name + "' is not n, id or a number further left in the row");
        return *value;
    }

    // min and max need both arguments. For the others the second is the step to round to, 1 if
    // left out: ceil(41; 5) takes 8.2 up to 9 and gives 45.
    double Call(const std::string& name) {
        const double first = Sum();
        const std::optional<double> second = Accept(';') ? std::optional(Sum()) : std::nullopt;
        Closed(first);

        if (name == "min" && second) return std::min(first, *second);
        if (name == "max" && second) return std::max(first, *second);
        const double step = second.value_or(1);
        if (name == "floor") return std::floor(first / step) * step;
        if (name == "ceil") return std::ceil(first / step) * step;
        if (name == "round") return std::round(first / step) * step;
        Fail("no function '" + name + "' takes these arguments");
    }

    double Closed(double value) {
        if (!Accept(')')) Fail("')' is missing");
        return value;
    }

    // Spaces are dropped even when the symbol does not match; the symbol itself goes only on a
    // match.
    bool Accept(char symbol) {
        SkipSpaces();
        if (!_rest.starts_with(symbol)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    void SkipSpaces() {
        while (_rest.starts_with(' ')) _rest.remove_prefix(1);
    }

    [[noreturn]] static void Fail(const std::string& reason) { throw std::invalid_argument(reason); }

    std::string_view _rest;
    // Neither the text nor the names are copied, so both must outlive the evaluator.
    const FormulaNames& _names;
};

}  // namespace

double EvaluateFormula(std::string_view formula, const FormulaNames& names) {
    return Evaluator(formula, names).Whole();
}

}  // namespace Ostrevan::Baking
