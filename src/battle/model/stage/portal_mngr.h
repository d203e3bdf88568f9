#pragma once

#include <cstdint>

#include "battle/model/stage/portal.h"

namespace Ostrevan::Ingame::Model {

// Sends a leader that stands in an open portal, with its team, to the portal's destination.
class PortalMngr {
public:
    static constexpr int NullId = -1;
    static constexpr int MinValidId = 0;

    PortalMngr(int worldMask, Portals portals) : _worldMask(worldMask), _portals(std::move(portals)) {}

    void ResetMngr();
    void CheckPortals(float interval);

private:
    void CheckLeaderPortal(Team* team);
    void PortalLeader(Team* team, Portal* portal);
    void StartPortalCool(Portal* portal);
    static bool IsInPortal(const Vec3& pos, const Portal* portal);
    bool IsAllowedToPortal(const Team* team) const;
    bool IsLeaderInPortal(const Team* team, int portalId) const;

    int GetDelayedPortalId(int teamId) const;
    void SetDelayedPortalId(int teamId, int portalId);
    void ReleaseDelayedPortalIds();
    void AssignDelayedPortalId(int portalId);

    int _worldMask;
    Portals _portals;
    bool _hasOnPortals = false;
    // By team: the portal whose cool-down ended under the leader, who must step out before using it.
    std::vector<int> _delayedPortalIds;
};

}  // namespace Ostrevan::Ingame::Model
