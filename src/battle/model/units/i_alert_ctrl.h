#pragma once

#include "battle/model/common/model_fwd.h"
#include "core/linked_list.h"

namespace Ostrevan::Ingame::Model {

class Alert;

// A unit's ground warnings, which the events of its clips start and stop by element number.
class IAlertCtrl {
public:
    virtual void StartAlert(int paramElem) = 0;
    virtual void StopAlert(int paramElem) = 0;
    virtual void StopAllAlerts() = 0;
    virtual void UpdatePhy(float interval) = 0;
    virtual void CountTimer(float elapsedTime) = 0;
    virtual void UpdateView(float timeAfterLastPhyUpdate, float timeRatio) = 0;
    virtual void Destroy() = 0;

    // Inline, so that a unit's step and frame pass a controller without alerts, the usual case, by without a call.
    bool HasAlerts() const { return _list.GetHead() != nullptr; }

protected:
    ~IAlertCtrl() = default;

    LinkedList<Alert> _list;  // The running alerts, in the order they started.
};

}  // namespace Ostrevan::Ingame::Model
