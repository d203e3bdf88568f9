/*
 * Turns a reward into the name and atlas of its icon, and puts that icon or an item's background
 * on a sprite. The overloads that take a bundle or a Reward first call Resolve for the type, key
 * and grade to show, then join the overload that takes these directly. That one answers from
 * SpriteData's fixed names or from the item, scroll, card or buff table. An empty name stands for
 * no icon, and DbSpriteUtil hides the sprite for it. Sizes come from SpriteData and are set after
 * the sprite.
 */
#include "core/tables/db_buff.h"
#include "core/tables/db_card.h"
#include "core/tables/db_item.h"
#include "core/tables/db_reward.h"
#include "core/tables/db_scroll.h"
#include "core/tables/sprite_data.h"
#include "engine/ui/sprite.h"

namespace Ostrevan {
namespace {

using enum RewardType;

// Null for a type whose icon comes from a table.
const std::string* FixedIconOf(const SpriteData& data, RewardType type) {
    // The pointers lead into `data`, so they are good no longer than it is; GetSpriteName returns
    // a copy. A type added here gets its icon from the shop atlas unless GetSpriteName picks
    // another.
    switch (type) {
        case Exp: return &data.playRewardExp;
        case Gem: return &data.playRewardGem;
        case Gold: return &data.playRewardGold;
        case Energy: return &data.playRewardEnergy;
        case Revival: return &data.playRewardRevival;
        case BoxKey: return &data.playRewardKey;
        case GoldKey: return &data.playRewardGoldKey;
        default: return nullptr;
    }
}

// The result refers to a field of `data`, which may hold no size. Buff is among the types that
// fall through to iconInfoDefault.
const std::optional<SpriteData::IconInfo>& IconInfoOf(const SpriteData& data, RewardType type) {
    switch (type) {
        case Exp: return data.iconInfoExp;
        case Gem: return data.iconInfoGem;
        case Gold: return data.iconInfoGold;
        case Energy: return data.iconInfoEnergy;
        case Revival: return data.iconInfoRevival;
        case BoxKey: return data.iconInfoKey;
        case GoldKey: return data.iconInfoGoldKey;
        case Item: return data.iconInfoItem;
        case Scroll: return data.iconInfoScroll;
        // A token's picture comes from the card table too, but it has a size of its own.
        case Token: return data.iconInfoToken;
        case Wyvel:
        case Unit: return data.iconInfoCard;
        default: return data.iconInfoDefault;
    }
}

// Without a size the sprite keeps the one it has.
void Resize(Sprite* sprite, const std::optional<SpriteData::IconInfo>& size) {
    if (sprite && size) sprite->SetSize(Vec2(size->width, size->height));
}

// Serves tables whose records have an `icon` column. GetStrSpriteName sets the atlas as well as
// giving the name. For an unknown key it is not called, so `atlas` stays as the caller left it.
template <class Table>
std::string IconOf(int key, Asset<Atlas>& atlas) {
    const auto* record = Table::instance()->GetRecord(key);
    return record ? record->GetStrSpriteName(Table::Str::icon, atlas) : "";
}

std::string CardSpriteOf(int key, CardSpriteType spriteType, int grade, Asset<Atlas>& atlas) {
    const DbCard_Record* card = DbCard::instance()->GetRecord(key);
    return card ? card->GetRecordSpriteName(spriteType, atlas, grade) : "";
}

}  // namespace

std::string DbReward::GetSpriteName(RewardType rewardType, Asset<Atlas>& atlas, int dbKey, int grade) const {
    // Cleared before the first return, so that missing sprite data or an unknown key cannot leave
    // the atlas of an earlier lookup beside an empty name.
    atlas = {};
    const SpriteData* data = SpriteData::instance();
    if (!data) return {};

    // These types need neither key nor grade, so both are ignored here.
    if (const std::string* name = FixedIconOf(*data, rewardType)) {
        // Exp alone of the fixed icons is looked up in the card atlas: Gold gives playRewardGold
        // with shopAtlas, Exp gives playRewardExp with cardAtlas.
        atlas = SpriteData::FindAtlas(rewardType == Exp ? &SpriteData::cardAtlas : &SpriteData::shopAtlas);
        return *name;
    }
    switch (rewardType) {
        case Item:
            return DbItem_Record::GetSpriteName(DbItem::instance()->GetRecord(dbKey), ItemSpriteType::Icon, atlas,
                                                grade);
        case Scroll: return IconOf<DbScroll>(dbKey, atlas);
        case Wyvel:
        case Unit: return CardSpriteOf(dbKey, CardSpriteType::Icon, grade, atlas);
        case Token: return CardSpriteOf(dbKey, CardSpriteType::Token, grade, atlas);
        case Buff: return IconOf<DbBuff>(dbKey, atlas);
        default: return {};
    }
}

std::string DbReward::GetSpriteName(RewardType rewardType, int dbKey, int grade) const {
    // For callers that want the name alone; the atlas is still looked up, then dropped.
    Asset<Atlas> unused;
    return GetSpriteName(rewardType, unused, dbKey, grade);
}

std::string DbReward::GetSpriteName(RewardType rewardType, const IRewardBundle* rewardFig, Asset<Atlas>& atlas,
                                    int rewardNumber) const {
    const Shown shown = Resolve(rewardType, rewardFig, rewardNumber);
    return GetSpriteName(shown.type, atlas, shown.dbKey, shown.grade);
}

std::string DbReward::GetSpriteName(const Reward* reward, Asset<Atlas>& atlas) const {
    const Shown shown = Resolve(reward);
    return GetSpriteName(shown.type, atlas, shown.dbKey, shown.grade);
}

void DbReward::SetSprite(Sprite* sprite, RewardType rewardType, int dbKey, int grade) const {
    Asset<Atlas> atlas;
    // Fills `atlas` as well, so it has to run before the sprite is set: an empty atlas hides the
    // sprite even when there is a name.
    const std::string name = GetSpriteName(rewardType, atlas, dbKey, grade);
    DbSpriteUtil::SetSprite(sprite, atlas, name);
    SetSpriteDimensions(sprite, rewardType);
}

void DbReward::SetSprite(Sprite* sprite, RewardType rewardType, const IRewardBundle* rewardFig,
                         int rewardNumber) const {
    Asset<Atlas> atlas;
    const std::string name = GetSpriteName(rewardType, rewardFig, atlas, rewardNumber);
    DbSpriteUtil::SetSprite(sprite, atlas, name);
    SetSpriteDimensions(sprite, rewardType);
}

void DbReward::SetSprite(Sprite* sprite, const Reward* reward) const {
    Asset<Atlas> atlas;
    const std::string name = GetSpriteName(reward, atlas);
    DbSpriteUtil::SetSprite(sprite, atlas, name);
    // The type is read from the reward itself here, so a null reward must skip this step and
    // leaves the size alone.
    if (reward) SetSpriteDimensions(sprite, reward->type);
}

void DbReward::SetSpriteDimensions(Sprite* sprite, RewardType rewardType) const {
    if (const SpriteData* data = SpriteData::instance()) Resize(sprite, IconInfoOf(*data, rewardType));
}

std::string DbReward::GetBgSpriteName(RewardType rewardType, int grade) const {
    // An item of grade 3 gives "Result_itemT3"; the other types have no background.
    return rewardType == Item ? "Result_itemT" + std::to_string(grade) : "";
}

std::string DbReward::GetBgSpriteName(RewardType rewardType, const IRewardBundle* rewardFig, int rewardNumber) const {
    const Shown shown = Resolve(rewardType, rewardFig, rewardNumber);
    return GetBgSpriteName(shown.type, shown.grade);
}

std::string DbReward::GetBgSpriteName(const Reward* reward) const {
    const Shown shown = Resolve(reward);
    return GetBgSpriteName(shown.type, shown.grade);
}

void DbReward::SetBgSprite(Sprite* sprite, RewardType rewardType, int grade) const {
    // No atlas is passed, so the sprite must already have the one that holds the backgrounds. For
    // a type other than Item the name is empty and the sprite is disabled.
    DbSpriteUtil::SetSprite(sprite, GetBgSpriteName(rewardType, grade));
    SetBgSpriteDimensions(sprite, rewardType);
}

void DbReward::SetBgSprite(Sprite* sprite, RewardType rewardType, const IRewardBundle* rewardFig,
                           int rewardNumber) const {
    // Resolved once and handed on, so the name and the size are chosen by the same type.
    const Shown shown = Resolve(rewardType, rewardFig, rewardNumber);
    SetBgSprite(sprite, shown.type, shown.grade);
}

void DbReward::SetBgSprite(Sprite* sprite, const Reward* reward) const {
    const Shown shown = Resolve(reward);
    SetBgSprite(sprite, shown.type, shown.grade);
}

void DbReward::SetBgSpriteDimensions(Sprite* sprite, RewardType rewardType) const {
    if (rewardType != Item) return;
    if (const SpriteData* data = SpriteData::instance()) Resize(sprite, data->iconInfoItemBg);
}

}  // namespace Ostrevan
