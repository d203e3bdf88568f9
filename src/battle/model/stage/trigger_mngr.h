/*
 * Owns a map's triggers and relays events to them: records are added first, ResetMngr then arms
 * them, and hits, deaths, touches and timer ticks follow.
 */
#pragma once

#include <memory>

#include "battle/model/stage/trigger_checker.h"
#include "core/coroutine_timer.h"
#include "engine/scene/task.h"

namespace Ostrevan::Ingame::Model {

// The triggers of one map. It goes quiet, until the next reset, once none of them can fire.
class TriggerMngr {
public:
    explicit TriggerMngr(int worldMask) : _worldMask(worldMask) {}

    void AddTriggerRoot(Node* dataRoot, const FieldMobDic& fieldMobDic, const PortalDic& portalDic);
    void AddTrigger(Setting::TriggerData* data, const FieldMobDic& fieldMobDic, const PortalDic& portalDic);
    void ResetMngr();

    void KillNormalMonsters();
    void TriggerHitToSpawn(const Setting::FieldMob* fieldMob);
    void TriggerDeadToSpawn(int deadModelId, const Setting::FieldMob* fieldMob);
    void TriggerWaveBaseDeadToSpawn(bool goldBoxsAlive);

    void CheckTouchArea();
    void CountTimer(float elapsedTime);
    Task CountTimerAsync(float elapsedTime, CoroutineTimer* timer);

private:
    void AddSwitchTrigger(Setting::TriggerData* data, const FieldMobDic& fieldMobDic, const PortalDic& portalDic);
    void ResolveAllPrefabDeadModelIds();
    bool CanTouch(const Team* team) const;

    int _worldMask;
    std::vector<std::unique_ptr<TriggerChecker>> _triggers;
    // Apart from _triggers, so resets, touches and timers here do not reach them; spawners are
    // given raw pointers to these.
    std::vector<std::unique_ptr<Trigger>> _switchTriggers;
    // Handed to each checker as it is built; its lists point to objects that _triggers owns.
    TriggerRegistry _registry;
    // Gates hits, deaths, touches and timers, so they are ignored before the first ResetMngr.
    bool _hasAliveTriggers = false;
    bool _hasTouchArea = false;
};

}  // namespace Ostrevan::Ingame::Model
