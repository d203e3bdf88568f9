#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"
#include "battle/model/units/i_alert_ctrl.h"

namespace Ostrevan::Ingame::Model {

// Holds the running alerts of one unit.
class AlertCtrl final : public Pooled<AlertCtrl>, public IAlertCtrl {
public:
    void SetUnit(Unit* unit, LinkedListNodePool<Alert>& alertPool);

    void StartAlert(int paramElem) override;
    void StopAlert(int paramElem) override;
    void StopAllAlerts() override;
    void UpdatePhy(float interval) override;
    void CountTimer(float elapsedTime) override;
    void UpdateView(float timeAfterLastPhyUpdate, float timeRatio) override;
    void Destroy() override;

private:
    // Tells the owner whether any alert runs.
    void NoteAlerts();

    Unit* _owner = nullptr;
    LinkedListNodePool<Alert>* _alertPool = nullptr;
};

// Gives units their alert controllers.
class AlertCtrlMngr {
public:
    void MakeCtrl(Unit* unit);

private:
    LinkedListNodePool<AlertCtrl> _pool;
    LinkedListNodePool<Alert> _alertPool;
};

}  // namespace Ostrevan::Ingame::Model
