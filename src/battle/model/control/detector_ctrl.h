#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"
#include "battle/model/units/i_detector_ctrl.h"

namespace Ostrevan::Ingame::Model {

// Turns the detect arcs through the unit's list of rotation segments, and the shown range with them.
class DetectorCtrl final : public Pooled<DetectorCtrl>, public IDetectorCtrl {
public:
    static constexpr float FloatToler = 1e-4f;

    void SetUnit(Unit* unit);

    bool IsOnCtrl() const override { return _onCtrl; }
    float GetLastAngle() const override { return _lastAngle; }
    float GetNextAngle() const override { return _nextAngle; }
    void ClearRotationHistory() override { _lastAngle = _nextAngle; }
    void ResvStart(float delay) override;
    void UpdatePhy(float interval) override;
    void UpdateView(float timeRatio) override;
    void Destroy() override;

private:
    bool StartRotate(int index);
    float TurnThroughSegments(float interval);

    Unit* _owner = nullptr;
    bool _onRot = false;
    float _angle = 0;
    bool _angleDirty = false;
    float _nextAngle = 0;
    bool _hasNextAngle = false;
    int _nextRotIndex = 0;
    float _turnAnglePerSec = 0;
    float _restTurnTime = 0;
    bool _continuousTurn = false;
    float _lastAngle = 0;
    bool _onCtrl = false;
    bool _resvStart = false;
    float _startRestTime = 0;
};

// Gives a detector to each unit that has detect arcs.
class DetectorCtrlMngr {
public:
    void MakeCtrl(Unit* unit);

private:
    LinkedListNodePool<DetectorCtrl> _pool;
};

}  // namespace Ostrevan::Ingame::Model
