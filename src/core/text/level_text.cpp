#include "core/text/level_text.h"

#include "core/text/db_local.h"

namespace Ostrevan {

std::string FormatLevelWith(const LevelForm& form, std::span<const FormatArg> args) {
    std::string pattern;
    if (!DbLocal::instance()->TryGetStr(form.localId, pattern) || pattern.empty()) pattern = form.english;
    return FormatTextWith(pattern, args);
}

}  // namespace Ostrevan
