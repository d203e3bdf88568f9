#pragma once

#include "battle/setup/records/map_block_maker.h"

namespace Ostrevan::Ingame::Setting {

class UnitViewData;
class UseMapUnitData;

// A theme of the map editor: its block pieces, the ground that the player lays, and the wall at the start.
class ThemeSetting : public MapBlockMaker {
public:
    Handle<UseMapUnitData> groundPrefab;
    Handle<UnitViewData> startWallPrefab;

    OSV_DERIVED_FIELDS(MapBlockMaker, Optional(groundPrefab), Optional(startWallPrefab))
};

// A theme that a stage can be changed to. The same slot of every theme holds that theme's version of one object.
class ThemeObjSet : public MapBlockMaker {
public:
    std::vector<Handle<Node>> objPrefabs;

    OSV_DERIVED_FIELDS(MapBlockMaker, Optional(objPrefabs))
};

}  // namespace Ostrevan::Ingame::Setting
