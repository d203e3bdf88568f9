#pragma once

#include <vector>

#include "battle/setup/records/fx_param.h"
#include "battle/setup/records/impact_type.h"

namespace Ostrevan::Ingame::Setting {

// What a buff needs to know of the record it came from.
class IBuffData {
public:
    virtual ImpactType GetBuffType() const = 0;
    virtual float GetBuffVal() const = 0;
    virtual bool IsMulBuff() const = 0;
    virtual float GetDuration() const = 0;
    virtual float GetTick() const = 0;
    virtual int GetMaxStack() const = 0;
    virtual int GetId() const = 0;
    virtual bool IsBuffSum() const = 0;
    virtual const std::vector<FxParam>& GetFxParams() const = 0;
    virtual const SoundParam* GetSoundParam() const = 0;

protected:
    ~IBuffData() = default;
};

}  // namespace Ostrevan::Ingame::Setting
