/*
 * Looks texts up in the current language, with the given English taking over for an unknown id or
 * an empty text, and formats them.
 */
#include "core/text/level_text.h"

#include "core/text/db_local.h"

namespace Ostrevan {

std::string TextOr(int localId, std::string_view english) {
    std::string text;
    if (!DbLocal::instance()->TryGetStr(localId, text) || text.empty()) text = english;
    return text;
}

std::string FormatLevelWith(const LevelForm& form, std::span<const FormatArg> args) {
    return FormatTextWith(TextOr(form.localId, form.english), args);
}

}  // namespace Ostrevan
