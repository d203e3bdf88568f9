#include "battle/model/summon/deck_sources.h"

#include "battle/setup/loader/res_loader.h"
#include "player/card_stat_calc.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Ingame::Model::DeckSources {

std::optional<OwnedCard> FindProfileCard(int profileCardId) {
    const Card* card = CurrentUser() ? CurrentUser()->FindCard(profileCardId).get() : nullptr;
    if (!card) return std::nullopt;
    return OwnedCard{card->card_id, card->grade, card->level, card};
}

const Card* FindProfileLeaderCard() {
    const User* user = CurrentUser();
    return user ? user->FindCard(user->leader()).get() : nullptr;
}

int GetSpCost(const Card& card, bool isWyvel, const DbCardSkill_Record* wyvelSkill) {
    const CardStatCalc stats(&card, CurrentUser());
    return isWyvel ? stats.GetWyvelSkillSpCost(wyvelSkill) : stats.GetSpCost(&card);
}

Task LoadUnits(std::vector<int> unitIds, Setting::UnitPrefab& units) {
    const Handle<ResLoader> loader = ResLoader::instance();
    if (loader && !loader->IsUnitPrefabLoaded(unitIds)) co_await loader->LoadingUnitPrefabs(unitIds);
    if (loader) units = loader->GetUnitPrefabs(unitIds).value_or(Setting::UnitPrefab());
}

Node* FindUnit(int unitId) {
    const ResLoader* loader = ResLoader::instance();
    return loader ? loader->GetUnitPrefab(unitId) : nullptr;
}

}  // namespace Ostrevan::Ingame::Model::DeckSources
