/*
 * Runs the portals' cool-downs and warps teams whose leader stands in an open portal. Each
 * CheckPortals first lifts the bars of leaders who have stepped out, then counts the cool-downs
 * and bars leaders found in a portal that has just reopened, and last looks for a portal for each
 * admitted team. The bars are kept by team id, one portal per team. Portal ids are indices into
 * _portals, so the list must keep its order.
 */
#include "battle/model/stage/portal_mngr.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/view/common/view_handler.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::Model {

namespace {

constexpr uint64_t PortalIgnoredMask = UnitFlag::State_Die | UnitFlag::Inborn_NoMove;
constexpr uint64_t LeaderPortalIgnoreMask =
    UnitFlag::State_NonAlive | UnitFlag::State_UnmovableAir | UnitFlag::State_Rush;

// The ground around a portal's destination, along one axis.
struct GroundSpan {
    // Keeps a body of the given radius inside the span, or centres it when it is too wide. In a
    // span of 0 to 10, position 12 with radius 1 gives 9, while radius 6 gives 5.
    float Fit(float pos, float radius) const {
        return 2 * radius >= max - min ? (min + max) / 2 : Clamp(pos, min + radius, max - radius);
    }

    // Touching the leader on one side, or against the edge where there is no room.
    float Beside(float leaderPos, float leaderRadius, float radius, bool lowSide) const {
        // With the leader at 5 and radii 1 and 0.5, the low side gives 3.5; if the span starts at
        // 4, the edge wins and gives 4.5.
        const float offset = leaderRadius + radius;
        return lowSide ? std::max(leaderPos - offset, min + radius) : std::min(leaderPos + offset, max - radius);
    }

    float min = 0;
    float max = 0;
};

}  // namespace

void PortalMngr::ResetMngr() {
    for (const auto& portal : _portals) portal->ResetPortal();
    _hasOnPortals = false;
    _delayedPortalIds.clear();
}

void PortalMngr::CheckPortals(float interval) {
    if (_portals.empty()) return;
    // Comes before the early return below, so a leader who steps out is released even while no
    // portal is open.
    ReleaseDelayedPortalIds();

    _hasOnPortals = false;
    for (int id = static_cast<int>(_portals.size()) - 1; id >= MinValidId; --id) {
        Portal& portal = *_portals[id];
        if (portal.IsOnCool()) {
            portal.CountTimer(interval);
            if (portal.IsOnCool()) continue;
            // A portal that reopens in this pass can be used in the same pass, so leaders already
            // inside must be barred now.
            AssignDelayedPortalId(id);
        }
        _hasOnPortals |= portal.IsActivated();
    }
    if (!_hasOnPortals) return;

    for (Team* team : LastToFirst(ModelHandler::instance()->GetTeams())) {
        if (IsAllowedToPortal(team)) CheckLeaderPortal(team);
    }
}

void PortalMngr::CheckLeaderPortal(Team* team) {
    const Unit* leader = team->GetLeaderOrBoss();
    // A leader in the middle of a skill, or in one of the masked states, is not sent; the next
    // check tries again.
    if (!leader || leader->IsFlagOn(LeaderPortalIgnoreMask) || leader->GetSkillCtrl()->IsOnSkill()) return;

    const int delayedId = GetDelayedPortalId(team->GetTeamId());
    for (int id = static_cast<int>(_portals.size()) - 1; id >= MinValidId; --id) {
        Portal* portal = _portals[id].get();
        if (id == delayedId || !portal->IsActivated() || portal->IsOnCool() || !portal->HasDestination()) continue;
        if (!IsInPortal(leader->GetPhy()->GetRootPos(), portal)) continue;
        // An enemy near the entrance blocks only this portal; the search goes on with the lower
        // ids.
        const bool contested = ModelHandler::instance()->AreThereEnemies(
            _worldMask, portal->GetInPos(), portal->GetEnemyDetectRadius(), leader->GetAllianceId());
        // Leaves after the first match, so a team takes one portal per check, the one with the
        // highest id where several overlap.
        if (!contested) return PortalLeader(team, portal);
    }
}

void PortalMngr::PortalLeader(Team* team, Portal* portal) {
    // The cool-down starts before the warp, so a team checked later in the same pass finds this
    // portal and its linked ones closed.
    StartPortalCool(portal);

    IModelHandler* model = ModelHandler::instance();
    const Vec3 out = FlatXZ(portal->GetOutPos());
    GroundSpan groundX;
    GroundSpan groundZ;
    model->GetGroundRange(_worldMask, out, groundX.min, groundX.max, groundZ.min, groundZ.max);
    const Unit* leader = team->GetLeaderOrBoss();
    const float leaderRadius = leader->GetPhy()->GetBodyRadius();
    // The leader's landing point is fitted to the ground first, because the other units are placed
    // relative to it.
    const Vec3 landing(groundX.Fit(out.x, leaderRadius), 0, groundZ.Fit(out.z, leaderRadius));

    const bool onlyLeader = Setting::SharedSystemData::instance()->portalOnlyLeader;
    for (Unit* unit : LastToFirst(team->GetUnits())) {
        if (unit->IsFlagOn(PortalIgnoredMask) || (unit != leader && onlyLeader)) continue;
        Vec3 pos = landing;
        if (unit != leader) {
            const float radius = unit->GetPhy()->GetBodyRadius();
            // Only the signs of this direction are used, so a unit lands diagonally off the
            // leader, in one of four corners.
            const Vec3 side = DirectionOfYaw(Random::Range(0.0f, 360.0f));
            pos.x = groundX.Beside(landing.x, leaderRadius, radius, side.x < 0);
            pos.z = groundZ.Beside(landing.z, leaderRadius, radius, side.z < 0);
        } else if (auto* view = View::ViewHandler::instance()) {
            view->CameraDamping(_worldMask, true);
        }
        model->ResvWarp(unit, pos, unit->GetPhy()->GetRootForwardXZNorm(), /*byPortal=*/true);
    }
}

void PortalMngr::StartPortalCool(Portal* portal) {
    portal->StartCool(portal->GetCoolTime());
    // Linked portals cool for this portal's time, not their own, and one with more time left keeps
    // it.
    for (int id : portal->GetCoolingEntryIds()) _portals[id]->StartCool(portal->GetCoolTime());
}

bool PortalMngr::IsInPortal(const Vec3& pos, const Portal* portal) {
    // Compares squares to spare the root and ignores height. A position exactly on the radius is
    // outside.
    return SqrLengthXZ(pos - portal->GetInPos()) < portal->GetEntryRadius() * portal->GetEntryRadius();
}

bool PortalMngr::IsAllowedToPortal(const Team* team) const {
    // Accepts null, so callers can pass on the result of a team look-up unchecked.
    return team && !team->IsMonster() && (team->GetWorldMask() & _worldMask);
}

bool PortalMngr::IsLeaderInPortal(const Team* team, int portalId) const {
    const Unit* leader = IsAllowedToPortal(team) ? team->GetLeaderOrBoss() : nullptr;
    return leader && IsInPortal(leader->GetPhy()->GetRootPos(), _portals[portalId].get());
}

int PortalMngr::GetDelayedPortalId(int teamId) const {
    // A team without an entry gets NullId, which matches no portal, as ids start at 0.
    return teamId >= 0 && teamId < std::ssize(_delayedPortalIds) ? _delayedPortalIds[teamId] : NullId;
}

void PortalMngr::SetDelayedPortalId(int teamId, int portalId) {
    if (teamId < 0) return;
    // Gaps are filled with NullId: setting team 3 in a list of one makes it four long, with teams
    // 1 and 2 unbarred.
    if (teamId >= std::ssize(_delayedPortalIds)) _delayedPortalIds.resize(teamId + 1, NullId);
    _delayedPortalIds[teamId] = portalId;
}

void PortalMngr::ReleaseDelayedPortalIds() {
    for (int teamId = 0; teamId < std::ssize(_delayedPortalIds); ++teamId) {
        int& portalId = _delayedPortalIds[teamId];
        // A team that is gone or has no leader counts as outside, so its bar is lifted too.
        if (portalId != NullId && !IsLeaderInPortal(ModelHandler::instance()->GetTeam(teamId), portalId))
            portalId = NullId;
    }
}

void PortalMngr::AssignDelayedPortalId(int portalId) {
    for (const Team* team : ModelHandler::instance()->GetTeams()) {
        // Without this bar, a leader that landed in a linked portal could be sent back the moment
        // its cool-down ended. An earlier bar of the same team is overwritten.
        if (IsLeaderInPortal(team, portalId)) SetDelayedPortalId(team->GetTeamId(), portalId);
    }
}

}  // namespace Ostrevan::Ingame::Model
