#pragma once

#include "battle/model/common/model_fwd.h"

namespace Ostrevan::Ingame::Model {

// Something that brings units over time: a wave schedule, or a factory's squad.
class ISpawner {
public:
    // A unit event only pauses and resumes; anything else starts and stops.
    virtual void SpawnOnOff(bool onOff, bool byUnitEvent) = 0;
    virtual void CountTimer(float elapsedTime) = 0;
    // Reserves the summons that this step's count made due.
    virtual void Spawn() = 0;
    virtual void KillAllSpawned() = 0;
    virtual bool HasMoreSpawn() const = 0;
    virtual void UpdateView() = 0;
    virtual void Reset() = 0;
    virtual void DestroyWaveNotes() = 0;
    virtual void Destroy() = 0;
    virtual void SetButtonInfo(View::DefenseButtonInfo* buttonInfo) = 0;

protected:
    ~ISpawner() = default;
};

}  // namespace Ostrevan::Ingame::Model
