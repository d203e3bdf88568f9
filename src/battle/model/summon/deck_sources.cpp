/*
 * Answers a deck's questions from the player's profile and the resource loader, both fetched anew
 * on each call. A missing profile or loader is not an error: lookups come back empty, the cost is
 * 0 and loading ends at once.
 */
#include "battle/model/summon/deck_sources.h"

#include "battle/model/common/model_handler.h"
#include "battle/setup/loader/res_loader.h"

namespace Ostrevan::Ingame::Model::DeckSources {

namespace {

// Shared ownership keeps the profile alive while the caller works with it.
std::shared_ptr<const ISideProfile> PlayerProfile() {
    const IModelHandler* model = ModelHandler::instance();
    return model ? model->GetPlayerProfile() : nullptr;
}

}  // namespace

std::optional<OwnedCard> FindProfileCard(int profileCardId) {
    const std::shared_ptr<const ISideProfile> profile = PlayerProfile();
    std::optional<ProfileCard> card = profile ? profile->FindCard(profileCardId) : std::nullopt;
    if (!card) return std::nullopt;
    return OwnedCard{card->tableId, card->grade, card->level, card};
}

std::optional<ProfileCard> FindProfileLeaderCard() {
    const std::shared_ptr<const ISideProfile> profile = PlayerProfile();
    return profile ? profile->FindCard(profile->GetLeaderCardId()) : std::nullopt;
}

// A result of 0 can also mean that there is no profile.
int GetSpCost(const ProfileCard& card, bool isWyvel, const DbCardSkill_Record* wyvelSkill) {
    const std::shared_ptr<const ISideProfile> profile = PlayerProfile();
    return profile ? profile->GetSpCost(card.id, isWyvel, wyvelSkill) : 0;
}

// `units` must outlive the suspended task, whereas the ids are the task's own copy. Without a
// loader `units` stays as it was; when the loader returns no set, it becomes empty.
Task LoadUnits(std::vector<int> unitIds, Setting::UnitPrefab& units) {
    const Handle<ResLoader> loader = ResLoader::instance();
    if (loader && !loader->IsUnitPrefabLoaded(unitIds)) co_await loader->LoadingUnitPrefabs(unitIds);
    if (loader) units = loader->GetUnitPrefabs(unitIds).value_or(Setting::UnitPrefab());
}

// Does not start a load.
Node* FindUnit(int unitId) {
    const ResLoader* loader = ResLoader::instance();
    return loader ? loader->GetUnitPrefab(unitId) : nullptr;
}

}  // namespace Ostrevan::Ingame::Model::DeckSources
