#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"
#include "battle/model/units/i_barricade.h"

namespace Ostrevan::Ingame::Model {

// Ties a fence or gate to the rectangle that the tile map keeps for it.
class Barricade final : public Pooled<Barricade>, public IBarricade {
public:
    void SetUnit(Unit* unit, BarricadeRange* range);

    BarricadeRange* GetBarricadeRange() const override { return _range; }
    void Destroy() override;

private:
    Unit* _owner = nullptr;
    BarricadeRange* _range = nullptr;
};

// Turns placed units into barricades.
class BarricadeMngr {
public:
    void Make(Unit* unit);

private:
    LinkedListNodePool<Barricade> _pool;
};

}  // namespace Ostrevan::Ingame::Model
