#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/asset.h"

namespace Ostrevan::inline Engine {
class Atlas;
class Button;
class Label;
class Sprite;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan {

// Puts sprite names from the tables onto widgets. A missing widget is ignored; a missing name or atlas hides the
// sprite.
class DbSpriteUtil {
public:
    using Names = std::span<const std::string>;

    static void SetSprite(Sprite* sprite, const Asset<Atlas>& atlas, std::string_view spriteName);
    // The sprite keeps its atlas.
    static void SetSprite(Sprite* sprite, std::string_view spriteName);
    static void SetSprite(Sprite* sprite, const Asset<Atlas>& atlas, Names spriteNameArr, int spriteNameIndex);
    static void SetButton(Button* button, std::string_view spriteName, bool setNormal, bool setPressed,
                          bool setDisabled);

    static bool TryGetSpriteNameFromArr(Names spriteNames, int spriteNameIndex, std::string& value);
    static std::string GetSpriteNameFromArr(Names spriteNames, int spriteNameIndex);
    // An icon's name carries "t1" as its grade mark.
    static std::string WithGrade(std::string_view icon, int grade);
};

// Puts texts from the tables onto labels. A missing label is ignored.
class DbLabelUtil {
public:
    static void SetText(Label* label, std::string_view text);
    // Also enables the label.
    static void ShowText(Label* label, std::string_view text);
    // "Knight acquired!": the name, when there is one, and then a text of the text table.
    static void SetNameAndText(Label* label, const std::optional<std::string>& name, int textId);
};

}  // namespace Ostrevan
