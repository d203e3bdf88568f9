#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"
#include "battle/model/units/i_leader_aura_ctrl.h"

namespace Ostrevan::Ingame::Model {

// Makes the aura zone once for every change of the count.
class LeaderAuraCtrl final : public Pooled<LeaderAuraCtrl>, public ILeaderAuraCtrl {
public:
    void SetTeam(Team* team);
    void MakeAura() override;
    void Destroy() override;

private:
    Team* _team = nullptr;
    int _survivalCardCount = -1;
};

// Gives teams their aura controllers.
class LeaderAuraMngr {
public:
    void MakeCtrl(Team* team);

private:
    LinkedListNodePool<LeaderAuraCtrl> _pool;
};

}  // namespace Ostrevan::Ingame::Model
