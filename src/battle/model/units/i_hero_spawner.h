#pragma once

#include <vector>

#include "battle/model/common/model_fwd.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// Places, changes and revives the hero of a defence battle.
class IHeroSpawner {
public:
    virtual ~IHeroSpawner() = default;
    virtual UnitId* GetHeroId() const = 0;
    virtual void SetHero(UnitId* unitId) = 0;
    virtual void SetHeroButtons(std::vector<View::DefenseButtonInfo*> buttons) = 0;
    virtual void SetInputMngr(View::IDefenseInputMngr* inputMngr) = 0;
    virtual void Spawn(const Vec3& pos, const Vec3& forward, Setting::UnitModelId* modelId,
                       View::DefenseButtonInfo* buttonInfo, bool dontStartCool) = 0;
    virtual void StartRevivalCool(UnitId* unitId, float cool) = 0;
    virtual void CountTimer(float elapsedTime) = 0;
    // For a restart: forgets the hero and all waiting, so that the first hero can be placed again.
    virtual void Reset() = 0;
    virtual void Destroy() = 0;
};

}  // namespace Ostrevan::Ingame::Model
