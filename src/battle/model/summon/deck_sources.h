#pragma once

#include <optional>
#include <vector>

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/side_profile.h"
#include "engine/scene/task.h"

namespace Ostrevan {
class DbCardSkill_Record;
}  // namespace Ostrevan

namespace Ostrevan::Ingame::Model {

// What a deck needs of the player's profile and of the loaded templates.
namespace DeckSources {

// A card of the deck, as the card table knows it.
struct OwnedCard {
    int tableId = 0;
    int grade = 0;
    int level = 1;
    std::optional<ProfileCard> profileCard;
};

// None without a profile, or without such a card in it.
std::optional<OwnedCard> FindProfileCard(int profileCardId);
std::optional<ProfileCard> FindProfileLeaderCard();
// What playing the card costs after equipment and talents.
int GetSpCost(const ProfileCard& card, bool isWyvel, const DbCardSkill_Record* wyvelSkill);

// Loads those that are not loaded yet and fills `units` with the ones that exist.
Task LoadUnits(std::vector<int> unitIds, Setting::UnitPrefab& units);
Node* FindUnit(int unitId);

}  // namespace DeckSources

}  // namespace Ostrevan::Ingame::Model
