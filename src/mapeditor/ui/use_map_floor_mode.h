#pragma once

namespace Ostrevan::Ingame::UseMap {

// What a tap in floor mode does to a block: raise or lower it a whole floor, or lay a slope of a third or a half.
enum class FloorModeType { None = 0, Floor = 1, OneThirdSlope = 2, OneSecondSlope = 3, SlopeDir = 4 };
enum class FloorSlopeDirType { None = 0, East = 1, West = 2, South = 3, North = 4 };
enum class FloorUpDownType { None = 0, Up = 1, Down = 2 };

}  // namespace Ostrevan::Ingame::UseMap
