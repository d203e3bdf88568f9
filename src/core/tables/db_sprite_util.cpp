/*
 * Applies names and texts to widgets and holds the checks for null widgets, so that callers can
 * pass on what they looked up. The SetSprite overloads run into the one without an atlas, which
 * alone sets the name and switches the sprite on or off.
 */
#include "core/tables/db_sprite_util.h"

#include "core/text/db_local.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace Ostrevan {

void DbSpriteUtil::SetSprite(Sprite* sprite, const Asset<Atlas>& atlas, std::string_view spriteName) {
    // The atlas changes only when there is a name to show with it; otherwise the sprite keeps its
    // old one and is hidden below.
    if (sprite && atlas && !spriteName.empty()) sprite->SetAtlas(atlas);
    SetSprite(sprite, atlas ? spriteName : "");
}

void DbSpriteUtil::SetSprite(Sprite* sprite, std::string_view spriteName) {
    if (!sprite) return;
    if (!spriteName.empty()) sprite->SetSpriteName(std::string(spriteName));
    // Also enables a sprite again that an earlier empty name had hidden.
    sprite->SetEnabled(!spriteName.empty());
}

void DbSpriteUtil::SetSprite(Sprite* sprite, const Asset<Atlas>& atlas, Names spriteNameArr, int spriteNameIndex) {
    // An index out of range gives an empty name, which hides the sprite.
    SetSprite(sprite, atlas, GetSpriteNameFromArr(spriteNameArr, spriteNameIndex));
}

void DbSpriteUtil::SetButton(Button* button, std::string_view spriteName, bool setNormal, bool setPressed,
                             bool setDisabled) {
    if (!button) return;
    const std::string name(spriteName);
    // Each flag picks one state; the states not picked keep their sprites.
    if (setNormal) button->SetNormalSprite(name);
    if (setPressed) button->SetPressedSprite(name);
    if (setDisabled) button->SetDisabledSprite(name);
}

bool DbSpriteUtil::TryGetSpriteNameFromArr(Names spriteNames, int spriteNameIndex, std::string& value) {
    const bool inRange = spriteNameIndex >= 0 && spriteNameIndex < std::ssize(spriteNames);
    // Written in both cases, so no earlier value survives a failed lookup.
    value = inRange ? spriteNames[spriteNameIndex] : "";
    return inRange;
}

std::string DbSpriteUtil::GetSpriteNameFromArr(Names spriteNames, int spriteNameIndex) {
    std::string name;
    TryGetSpriteNameFromArr(spriteNames, spriteNameIndex, name);
    return name;
}

std::string DbSpriteUtil::WithGrade(std::string_view icon, int grade) {
    // At grade 3 "sword_t1" becomes "sword_t3".
    return grade > 1 ? ReplaceAll(icon, "t1", "t" + std::to_string(grade)) : std::string(icon);
}

void DbLabelUtil::SetText(Label* label, std::string_view text) {
    if (label) label->SetText(text);
}

void DbLabelUtil::ShowText(Label* label, std::string_view text) {
    if (label) label->SetEnabled(true);
    SetText(label, text);
}

void DbLabelUtil::SetNameAndText(Label* label, const std::optional<std::string>& name, int textId) {
    SetText(label, (name ? *name + " " : "") + DbLocal::instance()->GetStr(textId));
}

}  // namespace Ostrevan
