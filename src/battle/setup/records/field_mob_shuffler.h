#pragma once

#include <vector>

#include "battle/setup/records/field_mob.h"

namespace Ostrevan::Ingame::Setting {

// Deals the settings of some field mobs out among their places at random. Waypoints stay with the place.
class FieldMobShuffler : public Component {
public:
    std::vector<Handle<FieldMob>> _fieldMobs;

    OSV_FIELDS(_fieldMobs)

    void Shuffle();

    FromToByte Encode(ClassToId<FieldMob>& fieldMobToId) const;
    void Decode(FromToByte* encoded, const std::vector<Handle<FieldMob>>& fieldMobPool);
};

}  // namespace Ostrevan::Ingame::Setting
