#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Setting {

// A set of candidate unit templates for one weighted pick. A model id names one template for the length of a battle;
// ids count from 1 in the order that templates are first seen.
class UnitModelId {
public:
    static constexpr int NullId = 0;

    // One empty slot: nothing can be picked.
    UnitModelId();
    // Counts and weights run parallel to the templates; an empty list means 1 for every slot.
    UnitModelId(const std::vector<Handle<Node>>& prefabData, std::vector<int> coSpawnCounts,
                std::vector<int> spawnWeights);
    UnitModelId(std::vector<int> modelIds, std::vector<int> coSpawnCounts, std::vector<int> spawnWeights);

    static int GetModelId(Node* prefab);
    // Starts the table of ids afresh.
    static void Init();
    static void DestroyResources();

    void ResetSpawnable();
    const std::vector<int>& GetIds() const { return _ids; }
    const std::vector<bool>& GetIgnore() const { return _ignore; }
    int GetSpawnableCount() const { return _spawnableCount; }
    void IgnoreId(int index);

    // A free slot, chosen by weight; -1 when there is none.
    int SelectRandom() const;
    // With `removeSelected`, picks do not repeat until `ResetSpawnable`.
    bool TrySelectRandom(bool removeSelected, int& selectedModelId, int& coSpawnCount);

private:
    std::vector<int> _ids;
    std::vector<int> _coSpawnCounts;
    std::vector<int> _spawnWeights;
    std::vector<bool> _ignore;
    int _spawnableCount = 0;
};

}  // namespace Ostrevan::Ingame::Setting
