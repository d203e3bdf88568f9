/*
 * Finds the sprite name and atlas for the looks of a card and sets them on sprites. The record's
 * functions go through GetRecordSpriteName, which builds names from the icon text or passes a
 * column's value to the static GetSpriteName; that one picks from name lists and needs no record.
 * The atlas comes back through an out parameter, filled by the same call that returns the name.
 * Lists read from SpriteData are empty while it has no instance.
 */
#include "core/parse.h"
#include "core/tables/db_card.h"
#include "core/tables/db_grade.h"
#include "core/tables/sprite_data.h"

namespace Ostrevan {
namespace {

// The job type is the position in this list. Types 0 and 1 share the supporter sprite, and 2 gives
// the tanker.
const std::string kJobTypeSpriteNames[] = {"character_type_supporter", "character_type_supporter",
                                           "character_type_tanker", "character_type_melee", "character_type_ranged"};
const std::string kAtkTypeSpriteNames[] = {"character_attack_multi", "character_attack_cut", "character_attack_impact",
                                           "character_attack_piercing", "character_attack_magic"};

// An empty name stays empty; with the suffix it would no longer read as missing.
std::string Off(const std::string& name) {
    return name.empty() ? name : name + "_off";
}

}  // namespace

Asset<Atlas> DbCard_Record::GetCardAtlas() {
    return SpriteData::FindAtlas(&SpriteData::cardAtlas);
}

// The order follows the card type's value, counted from 0: type 2 picks the wyvel name. The two
// black lists below keep the same order.
std::vector<std::string> DbCard_Record::GetCardTypeWhiteSpriteNames() {
    const SpriteData* data = SpriteData::instance();
    if (!data) return {};
    return {data->cardTypeWhiteLeader, data->cardTypeWhiteMinion, data->cardTypeWhiteWyvel, data->cardTypeWhiteBoss};
}

std::vector<std::string> DbCard_Record::GetCardTypeBlackSpriteNames() {
    const SpriteData* data = SpriteData::instance();
    if (!data) return {};
    return {data->cardTypeBlackLeader, data->cardTypeBlackMinion, data->cardTypeBlackWyvel, data->cardTypeBlackBoss};
}

std::vector<std::string> DbCard_Record::GetCardTypeBlackBigSpriteNames() {
    const SpriteData* data = SpriteData::instance();
    if (!data) return {};
    return {data->cardTypeBlackBigLeader, data->cardTypeBlackBigMinion, data->cardTypeBlackBigWyvel,
            data->cardTypeBlackBigBoss};
}

std::vector<std::string> DbCard_Record::GetStatTypeSpriteNames() {
    const SpriteData* data = SpriteData::instance();
    if (!data) return {};
    // Holds place 0, so that stat type 1 picks cardStatHp and 8 picks cardStatIdleMoveSpd.
    return {"",
            data->cardStatHp,
            data->cardStatAtk,
            data->cardStatAtkRange,
            data->cardStatMoveSpd,
            data->cardStatCri,
            data->cardStatCriDmg,
            data->cardStatImmune,
            data->cardStatIdleMoveSpd};
}

std::string DbCard_Record::GetSpriteName(CardSpriteType spriteType, int value, Asset<Atlas>& atlas) {
    using enum CardSpriteType;
    const auto pick = [&](DbSpriteUtil::Names names, SpriteData::AtlasField field) {
        return SpriteData::Pick(names, value, field, atlas);
    };

    // Cleared first, so a type that no case handles returns neither name nor atlas.
    atlas = {};
    switch (spriteType) {
        case JobType: return pick(kJobTypeSpriteNames, &SpriteData::cardAtlas);
        // The inner call fills the atlas as well: JobTypeOff with value 2 gives
        // "character_type_tanker_off" and the card atlas.
        case JobTypeOff: return Off(GetSpriteName(JobType, value, atlas));
        case AtkType: return pick(kAtkTypeSpriteNames, &SpriteData::cardAtlas);
        case AtkTypeOff: return Off(GetSpriteName(AtkType, value, atlas));
        case Frame: atlas = GetCardAtlas(); return "item_frame";
        case FrameOff: return Off(GetSpriteName(Frame, value, atlas));
        case FrameGrade: return DbGrade::GetGradeSpriteName(value, GradeSpriteType::CardFrame, atlas);
        case CardTypeWhite: return pick(GetCardTypeWhiteSpriteNames(), &SpriteData::cardTypeAtlas);
        case CardTypeBlack: return pick(GetCardTypeBlackSpriteNames(), &SpriteData::cardTypeAtlas);
        case CardTypeBlackBig: return pick(GetCardTypeBlackBigSpriteNames(), &SpriteData::cardTypeAtlas);
        case StatType: return pick(GetStatTypeSpriteNames(), &SpriteData::cardStatTypeAtlas);
        case StatType_Level: {
            const SpriteData* data = SpriteData::instance();
            if (!data) return {};
            atlas = SpriteData::FindAtlas(&SpriteData::cardStatTypeAtlas);
            return data->cardStatLv;
        }
        // Icon, IconOff, EquippedOnItem, BossType and Token end here, as their names need a
        // record's text.
        default: return {};
    }
}

// Keeps the icon name up to its second underscore: "boss_ogre_t1" gives "boss_ogre". With fewer
// than two underscores the length is npos and the whole name comes back.
std::string DbCard_Record::GetBossTypeSpriteName(std::string_view iconSpriteName) {
    const size_t first = iconSpriteName.find('_');
    return std::string(
        iconSpriteName.substr(0, first == iconSpriteName.npos ? first : iconSpriteName.find('_', first + 1)));
}

std::string DbCard_Record::GetRecordSpriteName(CardSpriteType spriteType, Asset<Atlas>& atlas, int grade) const {
    using enum CardSpriteType;
    const std::string& icon = GetStr(Str::icon);

    // Serves the cases that build a name from text; the calls to GetSpriteName below replace it
    // with the atlas of their own type.
    atlas = GetCardAtlas();
    switch (spriteType) {
        case Icon: return DbSpriteUtil::WithGrade(icon, grade);
        // The grade part goes before the suffix is added: "knight_t1" becomes "knight_off".
        case IconOff: return ReplaceAll(icon, "_t1", "") + "_off";
        case EquippedOnItem: return "item_edgeicon_" + icon;
        case BossType: return GetBossTypeSpriteName(icon);
        case Token: return GetStr(Str::icon_token);
        case JobType:
        case JobTypeOff: return GetSpriteName(spriteType, GetInt(Int::jobType), atlas);
        case AtkType:
        case AtkTypeOff: return GetSpriteName(spriteType, GetInt(Int::atkType), atlas);
        case Frame:
        case FrameOff:
        case FrameGrade: return GetSpriteName(spriteType, grade, atlas);
        case CardTypeWhite:
        case CardTypeBlack:
        case CardTypeBlackBig: return GetSpriteName(spriteType, GetInt(Int::type), atlas);
        // Takes back the card atlas set above, so that an unhandled type returns neither.
        default: atlas = {}; return {};
    }
}

void DbCard_Record::SetRecordSprite(Sprite* sprite, CardSpriteType spriteType, int grade) const {
    DbCard::instance()->SetSprite(sprite, this, spriteType, grade);
}

std::string DbCard_Record::GetIntSpriteName(Int t, Asset<Atlas>& atlas) const {
    if (t == Int::atkType) return GetRecordSpriteName(CardSpriteType::AtkType, atlas);
    if (t == Int::jobType) return GetRecordSpriteName(CardSpriteType::JobType, atlas);
    return DbRecord::GetIntSpriteName(t, atlas);
}

std::string DbCard_Record::GetStrSpriteName(Str t, Asset<Atlas>& atlas) const {
    if (t == Str::icon) return GetRecordSpriteName(CardSpriteType::Icon, atlas);
    // This name is derived from the icon column; the text of iconOff is not read here.
    if (t == Str::iconOff) return GetRecordSpriteName(CardSpriteType::IconOff, atlas);
    if (t == Str::icon_token) return GetRecordSpriteName(CardSpriteType::Token, atlas);
    return DbRecord::GetStrSpriteName(t, atlas);
}

void DbCard::SetSprite(Sprite* sprite, CardSpriteType spriteType, int value) const {
    Asset<Atlas> atlas;
    // A statement of its own, because the call fills atlas. Inside the arguments of SetSprite the
    // order of evaluation would be unspecified, and atlas could be passed while still empty.
    const std::string name = Record::GetSpriteName(spriteType, value, atlas);
    DbSpriteUtil::SetSprite(sprite, atlas, name);
}

void DbCard::SetSprite(Sprite* sprite, Row row, CardSpriteType spriteType, int grade) const {
    Asset<Atlas> atlas;
    // A null row sends an empty name and an empty atlas on to SetSprite.
    const std::string name = row ? row->GetRecordSpriteName(spriteType, atlas, grade) : "";
    DbSpriteUtil::SetSprite(sprite, atlas, name);
}

void DbCard::SetCardSlotSprite(Sprite* sprite, CardType cardType) const {
    DbSpriteUtil::SetSprite(sprite, SpriteData::FindAtlas(&SpriteData::windowAtlas),
                            cardType == CardType::Wyvel ? "character_cardslot_Wyvel" : "character_cardslot_human");
}

}  // namespace Ostrevan
