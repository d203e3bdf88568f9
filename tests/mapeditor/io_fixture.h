#pragma once

#include <memory>

#include "outgame/outgame_data_test.h"

namespace Ostrevan::Ingame::UseMap {

// A world with a real data manager and a new profile over only the tables that the test loads, holding no traps and no
// cards. Nothing may be logged as a problem.
class IoTest : public Outgame::OutgameDataTest {
protected:
    void StartData() {
        OutgameDataTest::StartData();
        user().traps.clear();
        user().cards.clear();
    }
    std::shared_ptr<Card> AddCard(int id, int cardId) {
        auto card = std::make_shared<Card>();
        card->id = id;
        card->card_id = cardId;
        user().cards.push_back(card);
        return card;
    }
};

}  // namespace Ostrevan::Ingame::UseMap
