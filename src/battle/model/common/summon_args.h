#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/unit_types.h"
#include "battle/setup/records/deck.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// A request to summon one unit at a given place, and the groups and spawners that it is to belong to.
struct SummonArgs {
    Vec3 pos{};
    Vec3 forward{};
    int modelId = 0;
    int teamId = 0;
    RoleType roleType = RoleType::None;
    bool goal = false;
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
