#pragma once

#include <functional>

#include "core/tooltip.h"

namespace Ostrevan::inline Engine {
class Label;
class Sprite;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::Setting {
struct UnitData;
class UseMapUnitData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class TrapArea;
class TrapLevelUp;

// The tooltip of a trap: its icon, name, cost, description and area, above the part that buys or levels it up.
class TrapTooltip : public Tooltip {
public:
    using SuccessCallback = std::function<void(bool success)>;
    using Callback = std::function<void()>;

    // A trap that the table lacks empties the tooltip.
    void Set(int trapId, const Setting::UseMapUnitData* useMapUnitData, const Setting::UnitData* unitData,
             SuccessCallback onBuyComplete, SuccessCallback onLvUpComplete, Callback onClose);
    void Set(int trapId) { Set(trapId, nullptr, nullptr, nullptr, nullptr, nullptr); }

    Handle<TrapLevelUp> trapLevelUp;

    OSV_DERIVED_FIELDS(Tooltip, Optional(_icon), Optional(_name), Optional(_cost), Optional(_costRoot), Optional(_desc),
                       Optional(_area), Optional(trapLevelUp))

private:
    Handle<Sprite> _icon;
    Handle<Label> _name;
    Handle<Label> _cost;
    Handle<Node> _costRoot;
    Handle<Label> _desc;
    Handle<TrapArea> _area;
};

}  // namespace Ostrevan::Ingame::UseMap
