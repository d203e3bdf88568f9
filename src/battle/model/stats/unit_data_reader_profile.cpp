// What the unit data reader takes from its owner's profile.

#include <ranges>

#include "battle/model/stats/unit_data_reader.h"

namespace Ostrevan::Ingame::Model {

void UnitDataReader::SetProfile(std::shared_ptr<const ISideProfile> profile) {
    _owner = std::move(profile);
    _cards.clear();
    if (!_owner) return;
    _cards = _owner->GetCards();
    // A side may own several mounts or bosses of one kind; the one that is played is registered on its own.
    for (const ProfileCard& card : _cards | std::views::reverse) {
        if (card.isLeader || card.isMinion) RegisterCard(&card);
    }
    for (const ProfileTrap& trap : _owner->GetTraps() | std::views::reverse)
        RegisterTrap(trap.tableId, trap.level, /*skipIfExist=*/false);
}

void UnitDataReader::RegisterCard(const ProfileCard* card) {
    if (card) RegisterCard(card->tableId, card->id, card->level, /*skipIfExist=*/false);
}

void UnitDataReader::RegisterWyvelOrBossCard(int cardDotId) {
    if (cardDotId != NullCardDotId) RegisterCard(FindOwnedCard(cardDotId));
}

const ProfileCard* UnitDataReader::FindOwnedCard(int cardDotId) const {
    for (const ProfileCard& card : _cards) {
        if (card.id == cardDotId) return &card;
    }
    return nullptr;
}

int UnitDataReader::GetCardSkillId(const ProfileCard& card) const {
    const int skillId = card.skill;
    return _testMaxLv && skillId > 0 ? GetCardRandomSkillId_TestMaxLv(skillId) : skillId;
}

TeamSpec& UnitDataReader::NeedTeamSpec() {
    if (!_teamSpec) _teamSpec.emplace(_owner.get());
    return *_teamSpec;
}

void UnitDataReader::AddDeckCardItems(const ProfileCard* card) {
    if (card && _owner) NeedTeamSpec().AddDeckCardItems(card->id, *_owner);
}

void UnitDataReader::SetSpUpInTower(int stageId) {
    NeedTeamSpec().SetSpUpInTower(_owner.get(), stageId);
}

}  // namespace Ostrevan::Ingame::Model
