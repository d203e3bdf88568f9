#pragma once

#include <span>
#include <vector>

#include "battle/model/geometry/sector.h"
#include "battle/model/processors/local_avoidance.h"
#include "battle/model/units/unit_flag.h"

namespace Ostrevan::Ingame::Model {

// Keeps units out of each other: minions step aside by themselves, and the heavy ones shove the rest.
class LocalAvoidanceMngr {
public:
    static constexpr uint64_t NoPusherMask = UnitFlag::State_NonAlive | UnitFlag::State_UnmovableAir;
    static constexpr uint64_t UnpushedMask =
        NoPusherMask | UnitFlag::State_Rush | UnitFlag::Inborn_Boss | UnitFlag::Inborn_NoMove;
    static constexpr uint64_t NoNaturalPusherMask = NoPusherMask | UnitFlag::Inborn_LeaderOrBoss;

    void MakeCtrl(Unit* unit);
    void TriggerAvoidance() { _resvd = true; }
    // Decides the side-steps asked for since the last call.
    void ResolveAvoidance(float interval);

    // The pushes change next positions, so they run once every unit has chosen its own.
    void AvoidLeader();
    void AvoidNaturalPusher();
    void AvoidBoss();

private:
    // A unit that has yet to choose its side-step.
    struct Waiting {
        Unit* unit;
        int worldMask;
        GeoMath::Sector navSector;
    };

    // Lets everyone who is staying put press on the waiting units.
    void ReadOccupied();
    static void Press(std::span<const Waiting> units, int worldMask, const Vec3& center, float radius,
                      const GeoMath::Sector& sector);
    // Moves those whom the pusher will stand on out from under it.
    static void PushAfterMove(Unit* pusher, bool pushLeader);
    // Moves enemies beside or beyond the pusher's path of this step.
    static void PushEnemiesOnMoving(Unit* pusher, bool pushLeader);

    LinkedListNodePool<LocalAvoidance> _pool;
    bool _resvd = false;
    std::vector<Waiting> _waiting;
};

}  // namespace Ostrevan::Ingame::Model
