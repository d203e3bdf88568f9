#pragma once

#include "battle/model/processors/pooled_processor.h"

namespace Ostrevan::Ingame::Model {

// Turns a unit in place: at a rate for a time, or by a whole angle in one step. A finished turn stays, doing nothing,
// until the action controller replaces it.
class Turn final : public PooledProcessor<Turn> {
public:
    // Without a duration, `anglePerSec` is the whole angle.
    void SetUnit(Unit* unit, bool hasDuration, float duration, float anglePerSec);

    ActionType GetActionType() const override { return ActionType::Turn; }
    void Stop() override;
    void UpdatePhy(float interval) override;
    void CountTimer(float elapsedTime) override;
    bool CountsEveryStep() const override { return false; }

private:
    bool _onTurn = false;
    bool _hasTime = false;
    float _restTime = 0;
    float _anglePerSec = 0;
};

}  // namespace Ostrevan::Ingame::Model
