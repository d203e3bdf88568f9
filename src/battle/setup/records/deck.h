#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/asset.h"
#include "engine/base/fields.h"

namespace Ostrevan::inline Engine {
class Atlas;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::Setting {

// The cards that a battle is started with.
struct Deck {
    // A card as the leader plays it.
    struct Card {
        int summonSp = 0;
        float summonCool = 0;
        float summonCoolUpRatio = 0;  // The part of the cool-down that each living unit of the card adds.
        int leaderSkillIndex = 0;
        std::string iconIdle;
        std::string iconOff;
        Asset<Atlas> iconAtlas;
    };
    // By card index; a slot may be empty.
    using Cards = std::vector<std::optional<Card>>;

    static constexpr int WyvelCardIndex = 0;

    int leaderId = 901;
    int wyvelId = 201;
    std::vector<int> cardIds{1, 2, 3, 4, 5};

    OSV_FIELDS(leaderId, wyvelId, cardIds)

    // In server mode the card ids are those of the profile's cards, not of the card table.
    bool isServerMode() const { return _isServerMode; }
    void SetIsServerMode(bool onOff) { _isServerMode = onOff; }

private:
    bool _isServerMode = false;
};

}  // namespace Ostrevan::Ingame::Setting
