#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"
#include "battle/model/units/i_bodyguarding.h"
#include "battle/model/units/unit_cache.h"

namespace Ostrevan::Ingame::Model {

// Keeps a unit near its parent and sends it after the parent's target.
class Bodyguarding final : public Pooled<Bodyguarding>, public IBodyguarding {
public:
    void SetUnit(Unit* unit, Unit* parent);

    bool TryFollow() override;
    bool TryMoveToParentTarget() override;
    void Destroy() override;

private:
    Unit* _owner = nullptr;
    UnitCache _parentCache;
    bool _onFollowing = false;
};

// Makes units bodyguards.
class BodyguardingMngr {
public:
    void MakeCtrl(Unit* unit, Unit* parent);

private:
    LinkedListNodePool<Bodyguarding> _pool;
};

}  // namespace Ostrevan::Ingame::Model
