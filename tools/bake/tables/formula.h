#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace Ostrevan::Baking {

// The value of a name in a formula; nothing for a name that is not known.
using FormulaNames = std::function<std::optional<double>(std::string_view)>;

// Works out arithmetic on numbers and names with + - * / % ^, brackets, floor, ceil, round, min and max. Arguments are
// separated by ";", which needs no quoting in a CSV. Throws std::invalid_argument with the reason.
double EvaluateFormula(std::string_view formula, const FormulaNames& names);

}  // namespace Ostrevan::Baking
