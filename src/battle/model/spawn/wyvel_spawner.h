#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"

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

// The wait itself runs on the leader's Wyvel button; this watches for its end.
class WyvelSpawner final : public Pooled<WyvelSpawner>, public IWyvelSpawner {
public:
    void SetTeam(Team* team, Setting::UnitModelId* modelIds);
    void Respawn();

    void Spawn(Node* startPosTr) override;
    void StartRespawnCool(float cool) override;
    void CountTimer(float elapsedTime) override;
    void Destroy() override;

private:
    bool TrySelectModel(int& modelId);

    Team* _team = nullptr;
    Setting::UnitModelId* _modelIds = nullptr;
    bool _onRespawnCool = false;
};

// Gives teams their Wyvel spawners.
class WyvelSpawnerMngr {
public:
    void MakeCtrl(Team* team, Setting::UnitModelId* modelIds);

private:
    LinkedListNodePool<WyvelSpawner> _pool;
};

}  // namespace Ostrevan::Ingame::Model
