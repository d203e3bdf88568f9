/*
 * Describes the map editor's board as data alone: the camera limits, the point budgets, the
 * objects that start on the board, the cells that accept ground or traps, and the effects that
 * mark them. Templates and scene nodes are held by handle, and cells by their indices.
 */
#pragma once

#include <vector>

#include "battle/setup/records/use_map_unit_data.h"

namespace Ostrevan::inline Engine {
// Named here only as the type of a handle. The namespace has to be declared inline as it is
// elsewhere, so that `Camera` is found from `Setting` without a qualifier.
class Camera;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::Setting {

// The board of the map editor: its budgets, its fixed objects and what may be placed where.
class UseMapSettingData : public Component {
public:
    // A cell given by whole-number indices along x and z, not by a position in the world.
    struct Block {
        int idX = 0;
        int idZ = 0;

        OSV_FIELDS(idX, idZ)
    };

    // Pairs a template with the node that marks its place. Both handles are listed without
    // `Optional`, unlike the single handles of the board itself.
    struct TrapPrefabPos {
        Handle<UseMapUnitData> prefab;
        Handle<Node> pos;

        OSV_FIELDS(prefab, pos)
    };

    Handle<Camera> cam;
    // The four margins are fractions of the screen, so 0.1 is a tenth of its size whatever the
    // resolution.
    float outBoardScreenRatioLeft = 0.1f;
    float outBoardScreenRatioRight = 0.1f;
    float outBoardScreenRatioTop = 0.1f;
    float outBoardScreenRatioBottom = 0.1f;
    // Must stay at or below `maxZoomDist` for the two to form a range.
    float minZoomDist = 2;
    float maxZoomDist = 30;
    int terrainPoint = 0;
    int trapPoint = 0;
    int waveBaseSp = 100;
    int waveBaseInterval = 20;
    Handle<UseMapUnitData> wyvelSelector;
    Handle<UseMapUnitData> startPoint;
    Handle<Node> bossRoomTrigger;
    std::vector<Handle<Node>> objsForBossRoom;
    Handle<UseMapUnitData> waveBasePrefab;
    Handle<Node> waveBasePos;
    std::vector<TrapPrefabPos> initTraps;
    // Ground and traps have separate lists, so a cell may be in one, both or neither.
    std::vector<Block> groundableBlocks;
    std::vector<Block> trapableBlocks;
    std::vector<Handle<UseMapUnitData>> deployableObjPrefabs;
    Handle<Node> deployableFxPrefab;
    Handle<Node> undeployableFxPrefab;
    Handle<Node> noMoreTrapWarningFxPrefab;
    float warningDuration = 3;
    Handle<Node> defaultBlockFxPrefab;
    Handle<Node> deployableBlockFxPrefab;
    Handle<Node> undeployableBlockFxPrefab;
    Handle<Node> noMoreTrapRangeFxPrefab;
    Handle<Node> soundAnchor;
    // `AudioSource` is forward declared in `use_map_unit_data.h`, and this header relies on that
    // include for the name.
    Handle<AudioSource> bgm;

    OSV_FIELDS(Optional(cam), outBoardScreenRatioLeft, outBoardScreenRatioRight, outBoardScreenRatioTop,
               outBoardScreenRatioBottom, minZoomDist, maxZoomDist, terrainPoint, trapPoint, waveBaseSp,
               waveBaseInterval, Optional(wyvelSelector), Optional(startPoint), Optional(bossRoomTrigger),
               objsForBossRoom, Optional(waveBasePrefab), Optional(waveBasePos), initTraps, groundableBlocks,
               trapableBlocks, deployableObjPrefabs, Optional(deployableFxPrefab), Optional(undeployableFxPrefab),
               Optional(noMoreTrapWarningFxPrefab), warningDuration, Optional(defaultBlockFxPrefab),
               Optional(deployableBlockFxPrefab), Optional(undeployableBlockFxPrefab),
               Optional(noMoreTrapRangeFxPrefab), Optional(soundAnchor), Optional(bgm))
};

}  // namespace Ostrevan::Ingame::Setting
