#pragma once

#include "battle/model/processors/fx_and_sound.h"
#include "battle/model/processors/pooled_processor.h"

namespace Ostrevan::Ingame::Model {

// A timed affliction. Its time runs on while another action has the motion, and a longer hit prolongs it.
class CrowdControl : public UnitProcessor {
public:
    void PausePhyCtrl() override {}
    void CountTimer(float elapsedTime) override;
    void Add(const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId) override;

    // Gives the hit to the target's running processor of that type, if it has one.
    static bool TryAddToRunning(Unit* target, ActionType type, const Setting::IBuffData* buffData, float duration,
                                const Vec3& hitDir, UnitId* makerId);

protected:
    ~CrowdControl() = default;
    void Afflict(Unit* unit, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId);
    void Release() override { _fxAndSound.Hide(_owner); }

    float _restTime = 0.0f;

private:
    FxAndSound _fxAndSound;
};

}  // namespace Ostrevan::Ingame::Model
