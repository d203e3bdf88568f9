#pragma once

#include <vector>

#include "battle/model/common/model_fwd.h"
#include "battle/setup/records/deck.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace Ostrevan::Ingame::Model {

// The player's side of a battle as its deck makes it: the leader, the Wyvel, the cards, and a tower's survivors.
// It stays empty in a defence battle.
class SummonDeck : public Component {
public:
    static constexpr int InitCardUnitPoolSize = 5;

    Task InitAsync(const Setting::Deck* deck, int playerTeamId, std::vector<Handle<Setting::MapData>> mapDataArr,
                   const Setting::TutorialData* tutorialData, CoroutineTimer* timer);

    // Reserves the leader and the Wyvel at their starting places.
    void ResetMngr();
    Task ResetMngrAsync(CoroutineTimer* timer);
    void SummonLeader(const Vec3& pos, const Vec3& forward);
    // Reserves one unit of each of the card's models.
    void CardUnits(Unit* leader, int cardIndex) const;

    static void SaveUnits();
    static void ClearSavedUnits();
    static void SummonSavedUnits(Unit* leader);

private:
    Task RegisterUnits(std::vector<int> unitIds, int initPoolSize, Setting::UnitModelId*& modelId);
    Task MakeWyvelSpawner(int wyvelCardId, int wyvelLevel, Team* myTeam);
    std::optional<Setting::Deck::Card> MakeDeckCard(int cardId, Team* team,
                                                    const Setting::TutorialData* tutorialData) const;
    Setting::Deck::Cards MakeDeckCards(Team* team, const Setting::TutorialData* tutorialData) const;
    bool TrySelectLeader(int& modelId);
    void ResvLeader(int modelId, const Vec3& pos, const Vec3& forward);

    int _myTeamId = 0;
    Setting::Deck _deck;
    Setting::Deck::Cards _deckCards;
    Setting::UnitModelId* _leaderModelId = nullptr;
    std::vector<Setting::UnitModelId*> _cardUnitModelIds;  // By card index; entries may be null.
    Handle<Setting::MapData> _firstMapData;
};

}  // namespace Ostrevan::Ingame::Model
