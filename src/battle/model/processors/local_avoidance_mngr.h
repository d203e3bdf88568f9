#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "battle/model/geometry/sector.h"
#include "battle/model/processors/local_avoidance.h"
#include "battle/model/processors/sector_buckets.h"
#include "battle/model/units/unit_flag.h"

namespace Ostrevan::Ingame::Model {

class TileMap;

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

    // The pushes change next positions, so they run once every unit has chosen its own: the leader's first, then the
    // natural pushers', then the bosses'. The walls and ground that hold a shove are the tile map's.
    void Push(TileMap& tileMap);

private:
    // A unit that has yet to choose its side-step.
    struct Waiting {
        Unit* unit;
        int worldMask;
        GeoMath::Sector navSector;
    };

    // A unit that is staying put, as it presses on the waiting ones.
    struct Occupying {
        Vec3 center;
        float radius;
        int worldMask;
        GeoMath::Sector navSector;
    };

    // Lets everyone who is staying put press on the waiting units.
    void ReadOccupied();
    // Presses on the waiting units from `first` on.
    void Press(int first, int worldMask, const Vec3& center, float radius, const GeoMath::Sector& sector);
    void AvoidLeader();
    void AvoidNaturalPusher();
    void AvoidBoss();
    // Moves those whom the pusher will stand on out from under it.
    void PushAfterMove(Unit* pusher, int pusherIndex, bool pushLeader, int worldMask);
    // Moves enemies beside or beyond the pusher's path of this step. Most pushers stand, so this asks that first.
    void PushEnemiesOnMoving(Unit* pusher, int pusherIndex, bool pushLeader);
    void SweepEnemies(Unit* pusher, int pusherIndex, bool pushLeader, const Vec3& move);

    // Every unit, in the order in which the pushes visit them, with the flags that the pushes ask about: they move
    // units and change nothing else, so the flags are read once. A unit is placed in
    // `_navBoxes` under its next nav box, and in its side's swept boxes under those that a sweep tests first, once its
    // boxes are worked out; after a shove its swept boxes are taken out and its nav box is passed over until they are
    // worked out again, so that the boxes found are the ones it has. Whoever could be pushed is worked out before a
    // pusher looks, just as looking at everyone would. A search goes to the units that it finds in no order, so each
    // takes a quarter of a cache line here: the units themselves are listed apart, in `_units`, and their team and its
    // world in their side.
    struct Standing {
        // Where the unit stood on the ground when its boxes were worked out, and how much room it keeps: what a pusher
        // tests first, here beside the flags rather than behind the unit. A shove clears `navBoxIn`, and these hold
        // while it is set.
        float placedX = 0;
        float placedZ = 0;
        float navRadius = 0;
        uint16_t side = 0;  // In `_sides`.
        bool pushable : 1 = false;
        bool leaderOrBoss : 1 = false;
        bool placed : 1 = false;
        bool swept : 1 = false;
        bool naturalPusher : 1 = false;  // Pushes by itself, as its kind does, and may now.
        // Its boxes are worked out for where it is now, and its swept boxes are in its side's: a shove clears them.
        bool navBoxIn : 1 = false;
        bool sweptBoxIn : 1 = false;
        bool shoved : 1 = false;  // In this step.
        // A natural pusher whose next position, when its boxes were worked out, was where it stands, across the
        // ground: while they hold it sweeps nothing, and needs no visit to its body to know it.
        bool still = false;
    };
    static_assert(sizeof(Standing) == 16);

    // Whether the pusher may push the listed unit; `pusherIndex` is the pusher's own in the list, or -1 when not known.
    bool CanBePushed(int index, const Unit& pusher, int pusherIndex, bool pushLeader) const {
        const Standing& standing = _standing[index];
        if (!standing.pushable || (!pushLeader && standing.leaderOrBoss)) return false;
        return pusherIndex >= 0 ? index != pusherIndex : _units[index] != &pusher;
    }

    void ListUnits();
    // Places the units that `isPushed` picks and that are not placed yet.
    template <class Picks>
    void Place(std::vector<int>& unplaced, const Picks& isPushed, bool swept);
    void Place(int index);
    void Sweep(int index);
    // Its swept boxes too when `swept`.
    void WorkOutBoxes(int index, bool swept);
    // The numbers of the boxes that overlap `sector` and that `picks` takes, in ascending order.
    template <class Picks>
    std::span<const int> FindNear(const SectorBuckets& boxes, const GeoMath::Sector& sector, const Picks& picks);
    // Adds those of `boxes` to the ones found, keeping them in order.
    template <class Picks>
    void FindMore(const SectorBuckets& boxes, const GeoMath::Sector& sector, const Picks& picks);
    // Moves the unit's next position by `push`, or as far as the walls let it.
    void Shove(int index, Vec3 push);

    TileMap* _tileMap = nullptr;  // While pushing.
    LinkedListNodePool<LocalAvoidance> _pool;
    bool _resvd = false;
    std::vector<Waiting> _waiting;
    SectorBuckets _waitingBoxes;        // Each waiting unit under its nav box, numbered as in `_waiting`.
    std::vector<Occupying> _occupying;  // In the order of the teams and of their lists.
    std::vector<Standing> _standing;
    std::vector<Unit*> _units;  // Numbered as in `_standing`.
    // What each listed unit knew of its enemies, where its natural pushing asked: a monster pushes only while it knows
    // them, which lies on another line of the unit than its flags. The last step's list keeps it for a unit listed
    // under the same number again, until any unit's knowledge may have changed.
    enum class Knows : uint8_t { Unread, No, Yes };
    std::vector<Knows> _knows;  // Numbered as in `_standing`.
    std::vector<Unit*> _lastUnits;
    std::vector<Knows> _lastKnows;
    uint64_t _knowsCount = 0;  // The units' count of changes to what they know, when the last list was made.
    std::vector<int> _unplaced;
    // A team and those of its units that are not swept yet: a sweep pushes only enemies, so it passes over the teams
    // of its own side without looking at their units. Each team's units are placed under their swept boxes in cells
    // of its own, which start afresh every step, so that a sweep never wades through the boxes of its own side.
    struct Side {
        const Team* team;
        int worldMask;  // The team's, so that a push need not go to the team.
        std::vector<int> unswept;
        std::unique_ptr<SectorBuckets> sweptBoxes;  // Numbered as in `_standing`.
        bool sweptNow = false;                      // A sweep has reached the side in this step,
        bool sweptBefore = false;                   // and in the one before.
    };
    std::vector<Side> _sides;
    SectorBuckets _navBoxes;
    // What the nav boxes kept in the cells were numbered for, and on which origin.
    size_t _keptCount = 0;
    uint64_t _keptFieldInfo = 0;
    std::vector<int> _found;
};

}  // namespace Ostrevan::Ingame::Model
