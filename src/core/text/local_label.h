#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/text/localization.h"
#include "engine/base/format.h"
#include "engine/text/font.h"
#include "engine/ui/label.h"

namespace Ostrevan {

// How one language dresses every localised label. What is left unset stays as the label was authored.
struct FontParam_Common {
    std::optional<std::string> trueTypeFont;
    std::optional<FontStyle> fontStyle;
    std::optional<Label::Effect> effectStyle;
    std::optional<Color> effectColor;
    std::optional<Vec2> effectDistance;

    OSV_FIELDS(trueTypeFont, fontStyle, effectStyle, effectColor, effectDistance)
};

// A text on screen that follows the language.
class ILocalLabel {
public:
    // `fontParams_common` is by language, or empty. Empty `args` keep the label's earlier ones.
    virtual void Localize(Localization local, std::span<const FontParam_Common> fontParams_common,
                          std::span<const FormatArg> args) = 0;

protected:
    ~ILocalLabel() = default;
};

}  // namespace Ostrevan
