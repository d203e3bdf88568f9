/*
 * Keeps the interface's atlases together with default icon names and icon sizes in one registry
 * object. Callers name an atlas by a pointer to member, so they need no registry at hand;
 * FindAtlas applies that pointer to the current instance, if there is one. Pick builds on it and
 * yields a name and its atlas together from a list and an index. The field list at the end names
 * the members for code that handles them generically.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/mngr.h"
#include "engine/base/asset.h"

namespace Ostrevan::inline Engine {
// A declaration is enough here, since this header handles atlases only through Asset<Atlas>.
class Atlas;
}

namespace Ostrevan {

// The interface's atlases, and the names and sizes of the icons that no table names.
class SpriteData : public Mngr<SpriteData> {
public:
    // The sizes below are brace-initialised by position, so the order of these two members
    // matters: IconInfo{172, 178} is 172 wide and 178 high. Swapping the members would swap every
    // default size without a compile error.
    struct IconInfo {
        int width = 0;
        int height = 0;

        OSV_FIELDS(width, height)
    };

    using AtlasField = Asset<Atlas> SpriteData::*;

    // Empty when that atlas, or the registry itself, is missing.
    static Asset<Atlas> FindAtlas(AtlasField field) {
        // The instance may be null, so it is tested before the pointer to member is applied to it.
        const SpriteData* data = instance();
        return data ? data->*field : Asset<Atlas>();
    }

    // One of `names` with its atlas; neither for an index outside them.
    static std::string Pick(std::span<const std::string> names, int index, AtlasField field, Asset<Atlas>& atlas) {
        // std::ssize is signed, so the comparison with an int index stays correct for negative
        // values. With six names, 0 to 5 are in range, and -1 and 6 are not.
        const bool inRange = index >= 0 && index < std::ssize(names);
        // Assigned in both cases, so an atlas left in the caller's variable by an earlier call
        // cannot be paired with the new name. A valid index can still give an empty atlas, as
        // FindAtlas may find none; the name is returned all the same.
        atlas = inRange ? FindAtlas(field) : Asset<Atlas>();
        return inRange ? names[index] : "";
    }

    // They start out empty and are marked Optional in the field list, unlike the names and sizes.
    // Code that uses one must therefore cope with an empty asset.
    Asset<Atlas> cardAtlas, skillAtlas, itemAtlas, shopAtlas, shopBgAtlas, talentAtlas, scrollAtlas, windowAtlas,
        trapAtlasEx, tierAtlasEx, questAtlas, buffAtlas, leaderAtlas, minionAtlas, wyvelAtlas, bossAtlas, trapAtlas,
        cardTypeAtlas, cardStatTypeAtlas, cardAtkTypeAtlas, tierAtlas, boxAtlas, playRewardAtlas;

    // The White names end in `_3`, the Black ones in 2 and the BlackBig ones in 1 without an
    // underscore. No single pattern yields them all, so each is spelled out.
    std::string cardTypeWhiteLeader = "ico_leader_3";
    std::string cardTypeWhiteMinion = "ico_minion_3";
    std::string cardTypeWhiteWyvel = "ico_wyvel_3";
    std::string cardTypeWhiteBoss = "ico_boss_3";
    std::string cardTypeBlackLeader = "ico_leader2";
    std::string cardTypeBlackMinion = "ico_minion2";
    std::string cardTypeBlackWyvel = "ico_wyvel2";
    std::string cardTypeBlackBoss = "ico_wyvel2";
    std::string cardTypeBlackBigLeader = "ico_leader1";
    std::string cardTypeBlackBigMinion = "ico_minion1";
    std::string cardTypeBlackBigWyvel = "ico_wyvel1";
    std::string cardTypeBlackBigBoss = "ico_wyvel1";
    // Upper and lower case are mixed, as in `ico_LV` and `ico_Cridmg`. Keep the exact spelling,
    // because strings compare by case.
    std::string cardStatLv = "ico_LV";
    std::string cardStatHp = "ico_hp";
    std::string cardStatAtk = "ico_attack";
    std::string cardStatAtkRange = "ico_attackrange";
    std::string cardStatMoveSpd = "ico_mvspd";
    std::string cardStatCri = "ico_critical";
    std::string cardStatCriDmg = "ico_Cridmg";
    std::string cardStatImmune = "ico_Resist";
    std::string cardStatIdleMoveSpd;
    // These names have several prefixes, such as `ico_reward_`, `main_` and `item_`, so a name
    // cannot be derived from the kind of reward.
    std::string playRewardExp = "ico_reward_exp";
    std::string playRewardGem = "main_gem_off";
    std::string playRewardGold = "main_coin_off";
    std::string playRewardEnergy = "main_energy_off";
    std::string playRewardBox = "ico_reward_Pchest";
    std::string playRewardKey = "item_key_iron";
    std::string playRewardRune = "ico_reward_rune";
    std::string playRewardToken = "ico_reward_token";
    std::string playRewardBoss = "ico_reward_boss";
    std::string playRewardWyvel = "ico_reward_wyvel";
    std::string playRewardTrap = "ico_reward_trap";
    std::string playRewardMinion = "ico_reward_minion";
    std::string playRewardGoldKey = "item_key_gold";
    std::string playRewardDoubleKey = "ico_reward_doublekey";
    std::string playRewardMimic = "ico_reward_mimic";
    std::string playRewardRevival = "item_scroll_resurrection";
    // The position is what an index passed to Pick refers to: 2 gives `ico_attack_area`. An entry
    // inserted in the middle would shift the later ones.
    std::vector<std::string> cardAtkTypes{"",
                                          "ico_attack",
                                          "ico_attack_area",
                                          "ico_attack_longdistance",
                                          "ico_attack_longdistance_area",
                                          "ico_attack_longdistance_pierce"};

    // Optional, so that a size that is absent can be told from one of 0 by 0; test it before
    // reading the width or height.
    std::optional<IconInfo> iconInfoExp = IconInfo{172, 178};
    std::optional<IconInfo> iconInfoGem = IconInfo{75, 69};
    std::optional<IconInfo> iconInfoGold = IconInfo{60, 66};
    std::optional<IconInfo> iconInfoEnergy = IconInfo{51, 78};
    std::optional<IconInfo> iconInfoRevival = IconInfo{85, 85};
    std::optional<IconInfo> iconInfoKey = IconInfo{57, 73};
    std::optional<IconInfo> iconInfoGoldKey = IconInfo{57, 73};
    std::optional<IconInfo> iconInfoItem = IconInfo{85, 83};
    std::optional<IconInfo> iconInfoItemBg = IconInfo{92, 106};
    std::optional<IconInfo> iconInfoScroll = IconInfo{72, 72};
    std::optional<IconInfo> iconInfoCard = IconInfo{85, 85};
    std::optional<IconInfo> iconInfoToken = IconInfo{83, 114};
    std::optional<IconInfo> iconInfoDefault = IconInfo{85, 85};

    // The macro knows just the members named here, so a new member has to be added to this list as
    // well as declared above.
    OSV_FIELDS(Optional(cardAtlas), Optional(skillAtlas), Optional(itemAtlas), Optional(shopAtlas),
               Optional(shopBgAtlas), Optional(talentAtlas), Optional(scrollAtlas), Optional(windowAtlas),
               Optional(trapAtlasEx), Optional(tierAtlasEx), Optional(questAtlas), Optional(buffAtlas),
               Optional(leaderAtlas), Optional(minionAtlas), Optional(wyvelAtlas), Optional(bossAtlas),
               Optional(trapAtlas), Optional(cardTypeAtlas), Optional(cardStatTypeAtlas), Optional(cardAtkTypeAtlas),
               Optional(tierAtlas), Optional(boxAtlas), Optional(playRewardAtlas), cardTypeWhiteLeader,
               cardTypeWhiteMinion, cardTypeWhiteWyvel, cardTypeWhiteBoss, cardTypeBlackLeader, cardTypeBlackMinion,
               cardTypeBlackWyvel, cardTypeBlackBoss, cardTypeBlackBigLeader, cardTypeBlackBigMinion,
               cardTypeBlackBigWyvel, cardTypeBlackBigBoss, cardStatLv, cardStatHp, cardStatAtk, cardStatAtkRange,
               cardStatMoveSpd, cardStatCri, cardStatCriDmg, cardStatImmune, cardStatIdleMoveSpd, playRewardExp,
               playRewardGem, playRewardGold, playRewardEnergy, playRewardBox, playRewardKey, playRewardRune,
               playRewardToken, playRewardBoss, playRewardWyvel, playRewardTrap, playRewardMinion, playRewardGoldKey,
               playRewardDoubleKey, playRewardMimic, playRewardRevival, cardAtkTypes, iconInfoExp, iconInfoGem,
               iconInfoGold, iconInfoEnergy, iconInfoRevival, iconInfoKey, iconInfoGoldKey, iconInfoItem,
               iconInfoItemBg, iconInfoScroll, iconInfoCard, iconInfoToken, iconInfoDefault)
};

}  // namespace Ostrevan
