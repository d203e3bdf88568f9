/*
 * Lets the battle read a player's profile through an interface, without handling the user's own
 * types. Nothing is cached: each call reads the user as it is at that moment, so a later change to
 * cards or talents shows in the next answer. Cards and traps are copied into plain records, while
 * stat, ability, item and cost questions go to the user or to the card stat calculator.
 */
#include "battle/setup/builder/side_profile_reader.h"

#include "battle/model/common/side_profile.h"
#include "player/card_stat_calc.h"
#include "player/user.h"

namespace Ostrevan::Ingame {
namespace {

using Model::ProfileCard;
using Model::ProfileTrap;
using Model::UnitStats;

// The fields are filled by position, so their order must follow that of ProfileCard. The first two
// are different ids: `id` is the one that FindOwned compares with.
ProfileCard Read(const Card& card) {
    return {card.id, card.card_id, card.grade, card.level, card.skill(), card.isLeader(), card.isMinion()};
}

class SideProfile final : public Model::ISideProfile {
public:
    explicit SideProfile(const User& user) : _user(user) {}

    // Empty entries are left out, so an index in the result may differ from the index in the
    // user's list.
    std::vector<ProfileCard> GetCards() const override {
        std::vector<ProfileCard> cards;
        for (const auto& card : _user.cards) {
            if (card) cards.push_back(Read(*card));
        }
        return cards;
    }
    std::vector<ProfileTrap> GetTraps() const override {
        std::vector<ProfileTrap> traps;
        for (const Trap& trap : _user.traps) traps.push_back({trap.trap_id, trap.level});
        return traps;
    }
    std::optional<ProfileCard> FindCard(int cardId) const override {
        const std::shared_ptr<Card> card = _user.FindCard(cardId);
        return card ? std::optional(Read(*card)) : std::nullopt;
    }
    int GetLeaderCardId() const override { return _user.leader(); }
    int GetTowerTier() const override { return _user.infiniteTower.tier; }

    bool TryGetTalentValue(DbStatType dbStatType, float& value) const override {
        return _user.TryGetTalentStatValue(static_cast<int>(dbStatType), value);
    }
    bool TryGetAbilValue(int cardId, DbStatType dbStatType, float& value) const override {
        return CardStatCalcData::TryGetAbilValue(&_user, cardId, dbStatType, value);
    }
    bool TryGetAbilValueByAbilId(int cardId, int abilId, float& value) const override {
        return CardStatCalcData::TryGetAbilValueByAbilId(&_user, cardId, abilId, value);
    }
    bool TryGetItemValue(int cardId, DbStatType dbStatType, float& value) const override {
        return CardStatCalcData::TryGetItemValue(&_user, cardId, dbStatType, value);
    }

    // A card the user owns is calculated from the card itself. For any other, the calculator is
    // built from `uid` instead and the ability levels keep their default.
    UnitStats MakeUnitStats(int cardId, int uid) const override {
        const Card* card = FindOwned(cardId);
        const CardStatCalc calc = card ? CardStatCalc(card, &_user) : CardStatCalc(uid, &_user);
        UnitStats unitStats;
        for (const CardStatCalcData& stat : calc.MakeDataArr()) unitStats.stats.push_back(stat);
        unitStats.itemSkillIds = calc.MakeItemSkillIds();
        // Reading the stats may open abilities, so their levels are read after.
        if (card) unitStats.abilLevels = card->abilLevels;
        return unitStats;
    }

    // Gives 0 when the user has no such card. The skill record is used only when `isWyvel` is set.
    int GetSpCost(int cardId, bool isWyvel, const DbCardSkill_Record* wyvelSkill) const override {
        // The shared pointer is held to the end of the call, because the calculator is given only
        // the raw one.
        const std::shared_ptr<Card> card = _user.FindCard(cardId);
        if (!card) return 0;
        const CardStatCalc stats(card.get(), &_user);
        return isWyvel ? stats.GetWyvelSkillSpCost(wyvelSkill) : stats.GetSpCost(card.get());
    }

private:
    // A negative id means "not owned" without a search, which sends MakeUnitStats down its `uid`
    // path. The pointer belongs to the user's card list and is good only while the card stays
    // there.
    const Card* FindOwned(int cardId) const {
        if (cardId < 0) return nullptr;
        for (const auto& card : _user.cards) {
            if (card && card->id == cardId) return card.get();
        }
        return nullptr;
    }

    // A plain reference: sharing ownership of this reader does not keep the user alive.
    const User& _user;
};

}  // namespace

std::shared_ptr<const Model::ISideProfile> MakeSideProfile(const User* user) {
    return user ? std::make_shared<SideProfile>(*user) : nullptr;
}

}  // namespace Ostrevan::Ingame
