#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/task.h"

namespace Ostrevan::inline Tool {
class CoroutineTimer;
}

namespace Ostrevan::Ingame::Model {

// What the loop drives: the phases of a step, and the view of a frame.
class IModelToUpdater {
public:
    virtual bool IsUpdateOn() const = 0;
    virtual void SetUpdateOnOff(bool onOff) = 0;
    virtual Task ResetHandlerAsync(CoroutineTimer* timer) = 0;
    virtual void CountTimer(float elapsedTime, bool firstInFrame) = 0;
    virtual void UpdateLeaderAi() = 0;
    virtual void UpdateWyvelAi() = 0;
    virtual void UpdateBossAi() = 0;
    virtual void UpdateMinionAi(int aiTurn, int totalAiTurnCounts) = 0;
    virtual void ResolveLocalAvoidance(float interval) = 0;
    virtual void UpdatePhy(float interval) = 0;
    virtual void UpdateView(float elapsedTime, float timeAfterLastPhyUpdate, float restPhyUpdateTime,
                            float viewTimeRatio) = 0;
    virtual void ApplyBackgroundTime(float backgroundTime) = 0;
    virtual void DestroyInstance() = 0;

protected:
    ~IModelToUpdater() = default;
};

// Turns frames into the model's fixed steps.
//
// A step is taken as soon as frame time has caught up with model time, so the model runs up to one step ahead and the
// view blends between its last two states. Thinking is spread over a cycle of five steps: the boss and avoidance in
// the first, a quarter of the minions in each of the others. Only the leader and the mount think in every step.
class IngameUpdater : public Component {
public:
    static constexpr float PhyUpdateInterval = 1.0f / 30;
    static constexpr int PhyUpdatesPerAiUpdate = 5;
    static constexpr float AiUpdateInterval = 1.0f / 6;

    // The model stands still from now until it has been reset.
    void SetModelHandler(Handle<IModelToUpdater> model);
    IModelToUpdater* GetModel() const { return _model; }
    Task ResetUpdaterAsync(CoroutineTimer* timer);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void Step(IModelToUpdater& model, bool firstInFrame);

    float _phyTimeAccumulator = 0;  // Frame time minus model time; between frames, just below 0.
    int _aiTurn = -1;
    Handle<IModelToUpdater> _model;
    double _backgroundStartTime = 0;  // By the stopwatch: no frames run in the background.
    bool _onBackground = false;
};

}  // namespace Ostrevan::Ingame::Model
