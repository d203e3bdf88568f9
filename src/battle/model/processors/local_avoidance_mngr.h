#pragma once

#include <array>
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

    LocalAvoidanceMngr() { _buckets.fill(-1); }

    void MakeCtrl(Unit* unit);
    void TriggerAvoidance() { _resvd = true; }
    // Decides the side-steps asked for since the last call.
    void ResolveAvoidance(float interval);

    // The pushes change next positions, so they run once every unit has chosen its own: the leader's first, then the
    // natural pushers', then the bosses'.
    void Push();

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
    void AvoidLeader();
    void AvoidNaturalPusher();
    void AvoidBoss();
    // Moves those whom the pusher will stand on out from under it.
    void PushAfterMove(Unit* pusher, bool pushLeader);
    // Moves enemies beside or beyond the pusher's path of this step.
    void PushEnemiesOnMoving(Unit* pusher, bool pushLeader);

    // Every unit, in the order in which the pushes visit them. A placed unit lies in the buckets of the cells that
    // its next nav box covers, and stays placed until it is shoved; it may also linger in the buckets of its old
    // cells, so that a bucket holds all who may be there and the boxes themselves decide.
    struct Standing {
        Unit* unit;
        const Team* team;
        bool placed;
        int seen;  // The number of the last search that found it.
    };
    static constexpr int kCellShift = GeoMath::Sector::FRACTIONAL_BITS + 1;  // Cells of two metres.
    static constexpr int kBucketCount = 1024;
    // A box over more cells than this is kept apart, in `_wide`, and a search over more scans everyone.
    static constexpr int kMostCells = 16;

    void ListUnits();
    // Places the units that the pusher could shove and that are not placed yet, as looking at them all would.
    void PlaceFor(const Unit& pusher, int worldMask, bool pushLeader);
    void Place(int index, const GeoMath::Sector& sector);
    static int BucketOf(int cellX, int cellZ);
    // The units whose next nav boxes may overlap `sector`, in the order of `_standing`.
    std::span<const int> FindNear(const GeoMath::Sector& sector);
    // Moves the unit's next position by `push`, or as far as the walls let it.
    void Shove(int index, int worldMask, Vec3 push);

    LinkedListNodePool<LocalAvoidance> _pool;
    bool _resvd = false;
    std::vector<Waiting> _waiting;
    std::vector<Standing> _standing;
    std::vector<int> _unplaced;
    // Each bucket is a chain through `_links`, ended by -1.
    struct Link {
        int index;
        int next;
    };
    std::array<int, kBucketCount> _buckets;
    std::vector<int> _usedBuckets;
    std::vector<Link> _links;
    std::vector<int> _wide;
    std::vector<int> _found;
    int _searches = 0;
};

}  // namespace Ostrevan::Ingame::Model
