#pragma once

namespace Ostrevan::Ingame::Model {

class Unit;

// The identity of one life of a unit. The object itself names the life, so ids are compared by address and never by
// their numbers. The list that made an id keeps it until the battle ends: a pointer to it may be read at any time.
struct UnitId {
    static constexpr int NullId = 0;

    UnitId(int idIngame, int maskWorld, int idAlliance, int idTeam, int idRecord)
        : ingameId(idIngame), worldMask(maskWorld), allianceId(idAlliance), teamId(idTeam), recordId(idRecord) {}
    UnitId(const UnitId&) = delete;
    UnitId& operator=(const UnitId&) = delete;

    bool valid = true;  // False for good once the life has ended.
    int ingameId;
    int worldMask;
    int allianceId;
    int teamId;
    int recordId;  // The unit's slot in its team's list; it changes when another unit leaves.
    // The unit that lived this life, so that a reference to the life alone finds it.
    Unit* unit = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
