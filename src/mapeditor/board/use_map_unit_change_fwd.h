#pragma once

namespace Ostrevan::Ingame::UseMap {

// The editor's change notifications and the two faces through which the UI managers see a unit and its maker; the
// UI manager defines them.
enum class UseMapUnitChange;
class IUseMapUnitUI;
class IUseMapUnitMakerUI;

}  // namespace Ostrevan::Ingame::UseMap
