// What the unit data reader takes from its owner's profile.

#include <ranges>

#include "battle/model/stats/unit_data_reader.h"
#include "player/user.h"

namespace Ostrevan::Ingame::Model {

void UnitDataReader::SetUser(const User* user) {
    _owner = user;
    if (!user) return;
    // A side may own several mounts or bosses of one kind; the one that is played is registered on its own.
    for (const auto& card : user->cards | std::views::reverse) {
        if (card && (card->isLeader() || card->isMinion())) RegisterCard(card.get());
    }
    for (const auto& trap : user->traps | std::views::reverse)
        RegisterTrap(trap.trap_id, trap.level, /*skipIfExist=*/false);
}

void UnitDataReader::RegisterCard(const Card* card) {
    if (card) RegisterCard(card->card_id, card->id, card->level, /*skipIfExist=*/false);
}

void UnitDataReader::RegisterWyvelOrBossCard(int cardDotId) {
    if (cardDotId != NullCardDotId) RegisterCard(FindOwnedCard(cardDotId));
}

const Card* UnitDataReader::FindOwnedCard(int cardDotId) const {
    if (!_owner) return nullptr;
    for (const auto& card : _owner->cards) {
        if (card && card->id == cardDotId) return card.get();
    }
    return nullptr;
}

int UnitDataReader::GetCardSkillId(const Card& card) const {
    const int skillId = card.skill();
    return _testMaxLv && skillId > 0 ? GetCardRandomSkillId_TestMaxLv(skillId) : skillId;
}

TeamSpec& UnitDataReader::NeedTeamSpec() {
    if (!_teamSpec) _teamSpec.emplace(_owner);
    return *_teamSpec;
}

void UnitDataReader::AddDeckCardItems(const Card* card) {
    if (card && _owner) NeedTeamSpec().AddDeckCardItems(card, _owner);
}

void UnitDataReader::SetSpUpInTower(int stageId) {
    NeedTeamSpec().SetSpUpInTower(_owner, stageId);
}

}  // namespace Ostrevan::Ingame::Model
