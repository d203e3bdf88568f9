#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "battle/model/ingame_box.h"
#include "player/custom_map.h"

namespace Ostrevan {
class User;
}  // namespace Ostrevan

namespace Ostrevan::Ingame::Setting {
class TutorialData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::Control {

// Who is fought, where and for what: all that a build takes from the profile beyond the player's own side.
struct BattleRequest {
    std::shared_ptr<User> enemy;  // of a league battle; the monsters' levels come from it
    std::optional<CustomMap> map;
    std::optional<Model::StageGoals> stageGoals;
    std::vector<int> boxGolds;
    bool hasEnemyData = false;
    bool applySavedMapData = false;
    bool tutorialBuffs = false;

    // Found on a user map while it is applied.
    int bossCardDotId = 0;
    std::set<int> usedTrapUids;
};

// Works out the request for the scene manager's play type, and tells the battle UI what kind of battle comes.
BattleRequest PrepareBattle(const Setting::TutorialData* tutorialData);

}  // namespace Ostrevan::Ingame::Control
