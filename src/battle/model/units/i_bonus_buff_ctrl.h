#pragma once

namespace Ostrevan::Ingame::Setting {
struct UnitData;
}

namespace Ostrevan::Ingame::Model {

class Unit;

// The bonus buffs that a side has won by its kills.
class IBonusBuffCtrl {
public:
    virtual ~IBonusBuffCtrl() = default;

    // Gives a unit that joins the side its own item's life drain and every bonus won so far.
    virtual void ApplyAllBuffsToUnit(Unit* unit) = 0;
    virtual void AddNewBonus(const Setting::UnitData* deadUnitData) = 0;
    virtual void Clear() = 0;
    virtual void Destroy() = 0;
};

}  // namespace Ostrevan::Ingame::Model
