/*
 * Declares the pooled per-unit rage state and the manager whose pool supplies it; unit and state
 * point at each other until Destroy unlinks them.
 */
#pragma once

#include "battle/model/common/pooled.h"
#include "battle/model/units/i_berserker.h"

namespace Ostrevan::Ingame::Model {

class Unit;

// The berserk state of one unit.
class Berserker final : public Pooled<Berserker>, public IBerserker {
public:
    void SetUnit(Unit& unit);

    bool IsActivated() const override { return _activated; }
    void Activate() override;
    void CountTimer(float elapsedTime) override;
    void Destroy() override;

private:
    Unit* _owner = nullptr;
    bool _activated = false;
    // Set from the unit's berserkerTime on activation and counted down only while activated.
    float _restTime = 0;
};

// Gives a unit its berserker.
class BerserkerMngr {
public:
    void MakeBerserker(Unit* unit);

private:
    LinkedListNodePool<Berserker> _pool;
};

}  // namespace Ostrevan::Ingame::Model
