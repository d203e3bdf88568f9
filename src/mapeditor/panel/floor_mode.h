#pragma once

namespace Ostrevan::Ingame::UseMap {

// The three parts of a floor mode; the editor's trap mode defines them with their values.
enum class FloorModeType;
enum class FloorSlopeDirType;
enum class FloorUpDownType;

}  // namespace Ostrevan::Ingame::UseMap
