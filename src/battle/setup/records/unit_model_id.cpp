/*
 * Numbers unit templates and makes weighted picks among a set of them. The numbering lives in one
 * list shared by all instances, and the constructor that takes templates turns them into ids
 * through it. Each instance then marks which slots are free; picks read those marks, and a pick
 * may close its own slot. `Init` must run before the sets of a new battle are built, because ids
 * handed out earlier lose their meaning once the list is cleared.
 */
#include "battle/setup/records/unit_model_id.h"

#include <algorithm>

#include "engine/math/random.h"

namespace Ostrevan::Ingame::Setting {

namespace {

// The templates seen in this battle; a template's id is its place plus one.
std::vector<Handle<Node>>& SeenPrefabs() {
    static std::vector<Handle<Node>> prefabs;
    return prefabs;
}

std::vector<int> ModelIdsOf(const std::vector<Handle<Node>>& prefabs) {
    std::vector<int> ids;
    for (Node* prefab : prefabs) ids.push_back(UnitModelId::GetModelId(prefab));
    return ids;
}

// Covers a list that is empty or shorter than the ids.
int ValueOrOne(const std::vector<int>& values, size_t slot) {
    return slot < values.size() ? values[slot] : 1;
}

}  // namespace

// The slot is closed from the start and the free count stays at 0.
UnitModelId::UnitModelId() : _ids{NullId}, _ignore{true} {}

UnitModelId::UnitModelId(const std::vector<Handle<Node>>& prefabData, std::vector<int> coSpawnCounts,
                         std::vector<int> spawnWeights)
    : UnitModelId(ModelIdsOf(prefabData), std::move(coSpawnCounts), std::move(spawnWeights)) {}

// `_ignore` is sized from the member `_ids`, not from the moved-from argument. This works because
// `_ids` is declared before it and so is initialized first.
UnitModelId::UnitModelId(std::vector<int> modelIds, std::vector<int> coSpawnCounts, std::vector<int> spawnWeights)
    : _ids(std::move(modelIds)),
      _coSpawnCounts(std::move(coSpawnCounts)),
      _spawnWeights(std::move(spawnWeights)),
      _ignore(_ids.size()) {
    ResetSpawnable();
}

int UnitModelId::GetModelId(Node* prefab) {
    if (!prefab) return NullId;
    auto& prefabs = SeenPrefabs();
    const auto seen = std::ranges::find_if(prefabs, [&](Node* other) { return other == prefab; });
    // Worked out before the append. With two templates seen, a third is not found, so the distance
    // is 2 and the id is 3, its place once added.
    const int id = static_cast<int>(seen - prefabs.begin()) + 1;
    if (seen == prefabs.end()) prefabs.emplace_back(prefab);
    return id;
}

void UnitModelId::Init() {
    SeenPrefabs().clear();
}

void UnitModelId::DestroyResources() {
    SeenPrefabs().clear();
}

void UnitModelId::ResetSpawnable() {
    _spawnableCount = 0;
    for (size_t slot = 0; slot < _ids.size(); ++slot) {
        // A slot needs a real template and a weight and count of at least 1. `SelectRandom` relies
        // on the weight being positive.
        _ignore[slot] =
            _ids[slot] == NullId || ValueOrOne(_spawnWeights, slot) < 1 || ValueOrOne(_coSpawnCounts, slot) < 1;
        if (!_ignore[slot]) ++_spawnableCount;
    }
}

void UnitModelId::IgnoreId(int index) {
    // Accepts -1 from a failed pick, and a slot already closed is not taken off the count twice.
    if (index < 0 || index >= std::ssize(_ignore) || _ignore[index]) return;
    _ignore[index] = true;
    --_spawnableCount;
}

int UnitModelId::SelectRandom() const {
    int total = 0;
    int choice = -1;
    // One pass replaces the held choice with chance weight / total. With weights {1, 3}, slot 1 is
    // held at total 3, then slot 0 raises the total to 4 and wins if the roll is below 1. The
    // first free slot needs no roll.
    for (int slot = static_cast<int>(_ids.size()) - 1; slot >= 0; --slot) {
        if (_ignore[slot]) continue;
        const int weight = ValueOrOne(_spawnWeights, slot);
        const bool first = total == 0;
        total += weight;
        if (first || Random::Range(0, total) < weight) choice = slot;
    }
    return choice;
}

bool UnitModelId::TrySelectRandom(bool removeSelected, int& selectedModelId, int& coSpawnCount) {
    const int slot = SelectRandom();
    selectedModelId = slot < 0 ? NullId : _ids[slot];
    coSpawnCount = slot < 0 ? 0 : ValueOrOne(_coSpawnCounts, slot);
    if (removeSelected) IgnoreId(slot);
    return slot >= 0;
}

}  // namespace Ostrevan::Ingame::Setting
