#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"

namespace Ostrevan::Ingame::Model {

// The footprint of a unit that stands on the map as an object or a building.
class ITrap {
public:
    virtual const TrapRange* GetTrapRange() const = 0;
    // The footprint as a target; none for a trap that cannot be hit.
    virtual const TrapRange* GetHitRange() const = 0;
    // Whether a body centred there fits inside the footprint on that axis.
    virtual bool DoesCoverUnitPosX(float x, float bodyRadius) const = 0;
    virtual bool DoesCoverUnitPosZ(float z, float bodyRadius) const = 0;
    virtual void Destroy() = 0;

protected:
    ~ITrap() = default;
};

// Keeps the footprint on the tile map and, for a building, the block under it closed.
class Trap final : public Pooled<Trap>, public ITrap {
public:
    void SetUnit(Unit* unit, TrapRange* range, bool changeGroundToWall);
    const TrapRange* GetTrapRange() const override { return _range; }
    const TrapRange* GetHitRange() const override;
    bool DoesCoverUnitPosX(float x, float bodyRadius) const override;
    bool DoesCoverUnitPosZ(float z, float bodyRadius) const override;
    void Destroy() override;

private:
    void ChangeTilesUnderTrap(bool onOff);

    Unit* _owner = nullptr;
    TrapRange* _range = nullptr;
    bool _changeGroundToWall = false;
};

// Gives units their footprints.
class TrapMngr {
public:
    void Make(Unit* unit, bool changeGroundToWall);

private:
    LinkedListNodePool<Trap> _pool;
};

}  // namespace Ostrevan::Ingame::Model
