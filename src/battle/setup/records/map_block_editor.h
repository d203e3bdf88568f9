/*
 * Declares a record that holds one authoring command and nothing else: it names the edit to apply
 * but no block to apply it to, so the target has to come from elsewhere.
 */
#pragma once

#include "engine/base/fields.h"

namespace Ostrevan::Ingame::Setting {

// A command of the block authoring tool.
struct MapBlockEditor {
    // Enumerations are stored by name, so moving an enumerator leaves the stored form alone, while
    // renaming one breaks the match with data already written.
    enum class Field {
        None,
        ToWall,
        ToGround,
        ToDeathFall,
        AddLineEast,
        AddLineWest,
        AddLineSouth,
        AddLineNorth,
        DeleteLineX,
        DeleteLineZ,
        BossRoomOn,
        BossRoomOff,
        ChangeTypeOn,
        ChangeTypeOff,
        TrapOn,
        TrapOff,
        BlockFxOn,
        BlockFxOff,
        FloorUp,
        FloorDown,
        OneThirdEastUp,
        OneThirdEastDown,
        OneThirdWestUp,
        OneThirdWestDown,
        OneThirdSouthUp,
        OneThirdSouthDown,
        OneThirdNorthUp,
        OneThirdNorthDown,
        OneSecondEastUp,
        OneSecondEastDown,
        OneSecondWestUp,
        OneSecondWestDown,
        OneSecondSouthUp,
        OneSecondSouthDown,
        OneSecondNorthUp,
        OneSecondNorthDown,
        SlopeToEast,
        SlopeToWest,
        SlopeToSouth,
        SlopeToNorth,
    };

    Field field = Field::None;

    OSV_FIELDS(field)
};

}  // namespace Ostrevan::Ingame::Setting
