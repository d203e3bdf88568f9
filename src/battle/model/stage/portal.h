#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "battle/model/common/model_fwd.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"

namespace Ostrevan::Ingame::Model {

// A portal of the stage. It is closed until a trigger opens it, and cools down after each use.
class Portal {
public:
    explicit Portal(Setting::PortalData* portalData);

    Vec3 GetInPos() const;
    bool HasDestination() const;
    Vec3 GetOutPos() const;
    float GetEntryRadius() const;
    float GetEnemyDetectRadius() const;
    float GetCoolTime() const;
    // The portals that cool down together with this one.
    const std::vector<int>& GetCoolingEntryIds() const { return _coolingEntryIds; }
    void SetCoolingEntryIds(std::vector<int> ids) { _coolingEntryIds = std::move(ids); }

    bool IsOnCool() const { return _onCool; }
    bool IsActivated() const { return _activated; }
    void Activate(bool onOff);
    // Never shortens a running cool-down.
    void StartCool(float coolTime);
    void CountTimer(float elapsedTime);
    void ResetPortal();

private:
    void OnOffEffect();

    Handle<Setting::PortalData> _portalData;
    std::vector<int> _coolingEntryIds;
    bool _onCool = false;
    float _restCool = 0;
    bool _activated = false;
};

// By id.
using Portals = std::vector<std::unique_ptr<Portal>>;
// Portals by the scene object of their record. For look-ups only.
using PortalDic = std::unordered_map<const Node*, Portal*>;

// Builds the portals of a map from its records.
class PortalMaker {
public:
    static Portals MakePortals(Node* portalRoot, PortalDic& portalDic);
};

}  // namespace Ostrevan::Ingame::Model
