/*
 * Describes one defence stage as plain data: where things stand, which units are on offer, their
 * limits and the spell parameters. The units are listed as bare view data, so unlike the cards of
 * DefenseDeck they carry no lock state, build time or spawn count.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/setup/records/defense_cursor.h"
#include "battle/setup/records/missile_param.h"
#include "battle/setup/records/unit_view_data.h"
#include "battle/setup/records/zone_param.h"
#include "engine/ui/atlas.h"

namespace Ostrevan::Ingame::Setting {

// Makes a stage a defence battle, and says where the castle and the first hero stand.
class DefenseSetting : public Component {
public:
    struct SpellInfo {
        // A separate type from DefenseSpell::SpellType despite the equal names, so a value of one
        // does not convert to the other by itself.
        enum class SpellType { Missile, Zone };

        SpellType spellType = SpellType::Missile;
        int element = 0;
        float globalCool = 0;
        float cool = 0;
        Asset<Atlas> atlas;
        SpriteName spriteName;
        Handle<DefenseCursor> cursorPrefab;

        OSV_FIELDS(spellType, element, globalCool, cool, Optional(atlas), spriteName, Optional(cursorPrefab))
    };

    Handle<Node> castlePos;
    Handle<Node> heroPos;
    Handle<UnitViewData> castle;
    std::vector<Handle<UnitViewData>> heros;
    float heroChangeCool = 0;
    std::vector<Handle<UnitViewData>> towers;
    int towerMaxCount = 0;
    std::vector<Handle<UnitViewData>> shortRangeUnitFactories;
    std::vector<Handle<UnitViewData>> longRangeUnitFactories;
    int barracksMaxCount = 0;
    Handle<Node> defaultBlockFxPrefab;
    Handle<Node> deployableBlockFxPrefab;
    std::vector<MissileParam> missileParams;
    std::vector<ZoneParam> zoneParams;
    // An entry has no missile or zone parameters of its own; those lie in the two lists above.
    std::vector<SpellInfo> spellInfos;

    OSV_FIELDS(castlePos, Optional(heroPos), Optional(castle), heros, heroChangeCool, towers, towerMaxCount,
               shortRangeUnitFactories, longRangeUnitFactories, barracksMaxCount, Optional(defaultBlockFxPrefab),
               Optional(deployableBlockFxPrefab), missileParams, zoneParams, spellInfos)
};

}  // namespace Ostrevan::Ingame::Setting
