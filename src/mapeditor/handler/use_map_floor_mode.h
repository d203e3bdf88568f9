#pragma once

namespace Ostrevan::Ingame::UseMap {

// The floor modes of the editor, which the trap mode defines with their values.
enum class FloorModeType;
enum class FloorSlopeDirType;
enum class FloorUpDownType;

}  // namespace Ostrevan::Ingame::UseMap
