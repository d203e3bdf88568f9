#pragma once

#include "battle/model/common/model_fwd.h"

namespace Ostrevan::Ingame::Model {

// What a placed monster's unit and group know of the place it came from.
class IFieldMobSpawner {
public:
    virtual const Setting::FieldMob* GetData() const = 0;
    virtual ITrigger* GetSwitchOnTrigger() const = 0;
    virtual ITrigger* GetSwitchOffTrigger() const = 0;
    virtual void SpawnMob() = 0;
    virtual void RespawnMob() = 0;
    virtual void RespawnIfKilled() = 0;
    // An earlier unit of this spawner that still exists dies at once.
    virtual void SetUnitId(UnitId* id) = 0;

protected:
    ~IFieldMobSpawner() = default;
};

}  // namespace Ostrevan::Ingame::Model
