/*
 * Bundles one summoning request as a plain aggregate. Designated initializers are used to fill it,
 * and they have to follow the order of the fields.
 */
#pragma once

#include "battle/model/model_fwd.h"
#include "battle/model/units/unit_types.h"
#include "battle/setup/records/deck.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// All that a unit summoned at a given place must be told.
struct SummonArgs {
    Vec3 pos{};
    Vec3 forward{0, 0, 1};
    int modelId = 0;
    int teamId = 0;
    RoleType roleType = RoleType::None;
    bool goal = false;
    // This and the pointers below are not owned, and null stands for none.
    const Setting::Deck::Cards* cardsForLeader = nullptr;
    IFieldMobSpawner* fieldMobSpawner = nullptr;
    IBldgGroup* bldgGroup = nullptr;
    IMonsterGroup* monsterGroup = nullptr;
    ISquad* squad = nullptr;
    bool isDefenseBldg = false;
    View::DefenseButtonInfo* buttonInfo = nullptr;
    IHeroSpawner* heroSpawner = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
