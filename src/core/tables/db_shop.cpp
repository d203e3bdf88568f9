/*
 * Finds the sprite names and atlases of shop offers, and the last offer of a given kind. The
 * record's overloads meet in the static GetSpriteName, which also accepts a null record.
 */
#include "core/tables/db_shop.h"

#include "core/tables/sprite_data.h"
#include "engine/ui/atlas.h"

namespace Ostrevan {

std::string DbShop_Record::GetSpriteName(const DbShop_Record* record, ShopSpriteType spriteType, Asset<Atlas>& atlas) {
    // Indexed by ShopSpriteType, so both must keep the same order: SalesFrame is 4 and picks
    // icon_salesFrame. A negative value turns huge in the cast below and is refused too.
    constexpr std::array kColumns{Str::icon,           Str::icon_bg,         Str::icon_frame,
                                  Str::icon_salesBg,   Str::icon_salesFrame, Str::icon_salesArrow,
                                  Str::icon_restTimeBg};
    atlas = {};
    if (!record || static_cast<size_t>(spriteType) >= kColumns.size()) return {};

    // Icons too large for the shop's atlas lie with the backgrounds.
    const std::string& name = record->GetStr(kColumns[static_cast<size_t>(spriteType)]);
    if (spriteType == ShopSpriteType::Icon) atlas = SpriteData::FindAtlas(&SpriteData::shopAtlas);
    // For a type other than Icon the atlas is still empty here, so it goes straight to the
    // backgrounds.
    if (!atlas || !atlas->HasSprite(name)) atlas = SpriteData::FindAtlas(&SpriteData::shopBgAtlas);
    return name;
}

void DbShop_Record::SetSprite(Sprite* sprite, const DbShop_Record* record, ShopSpriteType spriteType) {
    Asset<Atlas> atlas;
    const std::string name = GetSpriteName(record, spriteType, atlas);
    DbSpriteUtil::SetSprite(sprite, atlas, name);
}

std::string DbShop_Record::GetStrSpriteName(Str t, Asset<Atlas>& atlas) const {
    // The icon may lie in either of two atlases, so it takes the shop's own lookup.
    return t == Str::icon ? GetRecordSpriteName(ShopSpriteType::Icon, atlas) : DbRecord::GetStrSpriteName(t, atlas);
}

bool DbShop::SetInfoButton(Button* button, int shopId, bool setNormal, bool setPressed, bool setDisabled) const {
    const std::string& name = GetStr(shopId, Str::icon_info);
    if (!button || name.empty() || !(setNormal || setPressed || setDisabled)) return false;
    DbSpriteUtil::SetButton(button, name, setNormal, setPressed, setDisabled);
    return true;
}

int DbShop::FindLast(ShopRewardType type) const {
    int found = -1;
    for (int id : GetKeysInFileOrder()) {
        // Runs on after a match, so the later row in the file wins.
        if (static_cast<ShopRewardType>(GetInt(id, Int::rewardType)) == type) found = id;
    }
    return found;
}

}  // namespace Ostrevan
