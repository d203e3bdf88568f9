#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"
#include "battle/model/units/i_wyvel_spawner.h"

namespace Ostrevan::Ingame::Model {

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
