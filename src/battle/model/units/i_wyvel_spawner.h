#pragma once

#include "battle/model/common/model_fwd.h"

namespace Ostrevan::Ingame::Model {

// Brings a team's Wyvel at the start, and again after each death.
class IWyvelSpawner {
public:
    virtual void Spawn(Node* startPosTr) = 0;
    virtual void StartRespawnCool(float cool) = 0;
    virtual void CountTimer(float elapsedTime) = 0;
    virtual void Destroy() = 0;

protected:
    ~IWyvelSpawner() = default;
};

}  // namespace Ostrevan::Ingame::Model
