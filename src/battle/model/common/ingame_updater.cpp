/*
 * Runs the battle model in fixed steps of 1/30 s, whatever the frame rate. Each frame adds its
 * time to one accumulator, steps are taken until that falls below 0, and the remainder then places
 * the view between two steps. The model can vanish during a step, so its handle is tested again
 * before further use.
 */
#include "battle/model/common/ingame_updater.h"

#include <utility>

#include "engine/scene/time.h"

namespace Ostrevan::Ingame::Model {

void IngameUpdater::SetModelHandler(Handle<IModelToUpdater> model) {
    _model = model;
    if (_model) _model->SetUpdateOnOff(false);
}

Task IngameUpdater::ResetUpdaterAsync(CoroutineTimer* timer) {
    _phyTimeAccumulator = 0;
    // The first step adds 1, so a reset cycle opens on turn 0, the boss's.
    _aiTurn = -1;
    if (_model) co_await _model->ResetHandlerAsync(timer);
}

void IngameUpdater::OnCreate() {
    _backgroundStartTime = Time::Stopwatch();
}

void IngameUpdater::OnUpdate() {
    if (!_model || !_model->IsUpdateOn()) return;
    const float elapsedTime = Time::DeltaTime();
    _phyTimeAccumulator += elapsedTime;

    for (bool firstInFrame = true; _phyTimeAccumulator >= 0; firstInFrame = false) {
        _phyTimeAccumulator -= PhyUpdateInterval;
        Step(*_model, firstInFrame);
        // A result can close the battle from inside a step.
        if (!_model) return;
    }
    // A first frame of 1/60 s takes one step and leaves -1/60: 1/60 s since the step, 1/60 s to
    // go, ratio 0.5.
    const float timeAfterLastPhyUpdate = _phyTimeAccumulator + PhyUpdateInterval;
    _model->UpdateView(elapsedTime, timeAfterLastPhyUpdate, -_phyTimeAccumulator,
                       timeAfterLastPhyUpdate / PhyUpdateInterval);
}

void IngameUpdater::Step(IModelToUpdater& model, bool firstInFrame) {
    _aiTurn = (_aiTurn + 1) % PhyUpdatesPerAiUpdate;
    model.CountTimer(PhyUpdateInterval, firstInFrame);
    if (!_model) return;
    model.UpdateLeaderAi();
    model.UpdateWyvelAi();
    if (_aiTurn == 0) {
        model.UpdateBossAi();
        model.ResolveLocalAvoidance(AiUpdateInterval);
    } else {
        model.UpdateMinionAi(_aiTurn - 1, PhyUpdatesPerAiUpdate - 1);
    }
    model.UpdatePhy(PhyUpdateInterval);
}

void IngameUpdater::OnApplicationPause(bool paused) {
    // A repeated pause must not move the start time.
    if (std::exchange(_onBackground, paused) == paused) return;
    if (paused) {
        _backgroundStartTime = Time::Stopwatch();
    } else if (_model) {
        _model->ApplyBackgroundTime(static_cast<float>(Time::Stopwatch() - _backgroundStartTime));
    }
}

void IngameUpdater::OnDestroy() {
    if (_model) _model->DestroyInstance();
}

}  // namespace Ostrevan::Ingame::Model
