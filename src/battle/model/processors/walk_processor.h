#pragma once

#include "battle/model/processors/pooled_processor.h"

namespace Ostrevan::Ingame::Model {

// An action that shows the walk animation. Heavy units walk in strides: asked to pause, they let the animation
// run out, go on until the clip reports the end of the stride, and only then stop.
class WalkProcessor : public UnitProcessor {
public:
    bool IsBadView() const override { return _badView; }
    void ResumePhyCtrl() override;
    bool ResvPausePhyCtrl() override;
    void CountTimer(float elapsedTime) override;
    bool CountsEveryStep() const override { return false; }
    void RecvAnimEvent(Setting::AnimEventType type, int paramElem, float floatVal) override;

protected:
    ~WalkProcessor() = default;
    void StartWalking(Unit* unit, bool badView);
    void OnStopped(Unit& owner) override;

    bool _moveStepEnd = false;

private:
    bool _moveStep = false;
    bool _waitStepEnd = false;
    bool _badView = true;
};

}  // namespace Ostrevan::Ingame::Model
