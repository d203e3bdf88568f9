/*
 * Measures a frame in which nothing changes and the copying of a node tree. Both use Grow to build
 * a tree with one Ornament on each node.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/register_components.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "support/allocation_counter.h"

namespace Ostrevan {
namespace {

// About as much data as a widget has.
class Ornament : public Component {
public:
    Handle<Node> anchor;
    std::string sprite = "panel";
    Color color;
    Vec2 size;
    int depth = 0;
    std::vector<float> stops{0, 1};
    OSV_FIELDS(anchor, sprite, color, size, depth, stops)
};

// The count includes the root. Nodes 1 to 3 hang under it, 4 to 7 under node 1, 8 to 11 under node
// 2, so the tree stays shallow.
void Grow(Node* root, int count) {
    std::vector<Node*> nodes{root};
    for (int index = 1; index < count; ++index) nodes.push_back(Node::Create("Ornament", nodes[index / 4]));
    for (Node* node : nodes) node->AddComponent<Ornament>()->anchor = root;
}

void IdleFrame(benchmark::State& state) {
    World world;
    Grow(Node::Create("Root"), static_cast<int>(state.range()));
    // Work done only in the first frame stays out of the measurement.
    world.RunFrame(0.016f);
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = Testing::AllocationCount();
        world.RunFrame(0.016f);
        allocations += Testing::AllocationCount() - before;
    }
    state.counters["allocs"] = static_cast<double>(allocations);
}
BENCHMARK(IdleFrame)->Arg(5000)->Unit(benchmark::kMicrosecond);

void InstanceTemplate(benchmark::State& state) {
    RegisterComponents<Ornament>();
    World world;
    Node* source = Templates::Create("Root");
    Grow(source, static_cast<int>(state.range()));
    for (auto _ : state) {
        Node* copy = Instantiate(source);
        // Only Instantiate is timed. The copy is destroyed and a frame run off the clock, so that
        // copies do not pile up from one iteration to the next.
        state.PauseTiming();
        Destroy(copy);
        world.RunFrame(0.016f);
        state.ResumeTiming();
    }
}
BENCHMARK(InstanceTemplate)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Ostrevan
