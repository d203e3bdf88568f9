// The collection's lists with as many cards and items as a player late in the game holds.
#include <benchmark/benchmark.h>

#include "engine/ui/components.h"
#include "outgame/collection/components.h"
#include "outgame/collection/lists/card_list_v2.h"
#include "outgame/collection/lists/item_list_v2.h"
#include "outgame/shell/widgets/components.h"
#include "support/allocation_counter.h"
#include "support/collection_profile.h"

namespace Ostrevan::Outgame {
namespace {

constexpr int kCards = 100;
constexpr int kItems = 100;

// A rebuild of a list that is already shown, as after every change of the profile. It should make no cell, and
// allocate little beyond the data manager's sorted copy of the profile's list.
template <class List>
void WarmRebuild(benchmark::State& state, std::string_view kind, std::string_view flags) {
    RegisterUiComponents();
    RegisterWidgetComponents();
    RegisterListComponents();
    World world;
    Testing::CollectionProfile profile;
    for (int index = 0; index < kCards; ++index) profile.AddCard(index % 2 ? 209 : 1001, 1 + index % 3);
    for (int index = 0; index < kItems; ++index) profile.AddItem(1 + index % 3, 1 + index % 3, index);
    profile.SeeAll();

    Node* root = Testing::MakeList(kind, flags);
    List* list = root->GetComponent<List>();
    if constexpr (std::is_same_v<List, CardListV2>)
        list->ShowList();
    else
        list->ShowList(false);
    world.RunFrame(0.016f);

    const int nodes = world.NodeCount();
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = Testing::AllocationCount();
        list->UpdateList(false);
        allocations += Testing::AllocationCount() - before;
    }
    state.counters["allocs_per_rebuild"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["cells_made"] = world.NodeCount() - nodes;
}

void CardListRebuild(benchmark::State& state) {
    WarmRebuild<CardListV2>(state, "Card", R"("_showLeader": true, "_showDeckCards": true, "_showGrayMinions": true)");
}
BENCHMARK(CardListRebuild)->Unit(benchmark::kMicrosecond);

void ItemListRebuild(benchmark::State& state) {
    WarmRebuild<ItemListV2>(state, "Item", R"("_showCardItems": true)");
}
BENCHMARK(ItemListRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Ostrevan::Outgame
