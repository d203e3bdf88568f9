#pragma once

#include <vector>

#include "core/from_to_byte.h"
#include "engine/base/fields.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Setting {

// A list of unit templates.
struct UnitPrefab {
    std::vector<Handle<Node>> prefabs;

    OSV_FIELDS(prefabs)

    static void Encode(const UnitPrefab& unitPrefab, FromToByte& encoded, ClassToId<Node>& units);
    static UnitPrefab Decode(FromToByte& encoded, const std::vector<Handle<Node>>& units);
    static int GetEncodedSize(const UnitPrefab& unitPrefab);
};

// Unit templates to draw from. Both lists, when not empty, run parallel to the templates.
struct WeightedUnitPrefab : UnitPrefab {
    std::vector<int> coSpawnCounts;  // How many units one pick spawns together.
    std::vector<int> spawnWeights;

    OSV_FIELDS(prefabs, coSpawnCounts, spawnWeights)
};

}  // namespace Ostrevan::Ingame::Setting
