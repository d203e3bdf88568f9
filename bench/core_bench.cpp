/*
 * Measures how long the content tables take to load, from the baked files and from generated ones,
 * and what two pools cost once they are warm. The table benchmarks fill tables that outlive them,
 * so each ends with DbTables::ClearAll. The pool benchmarks pass one round of work to MeasureWarm,
 * which runs it untimed before it counts allocations.
 */
#include <benchmark/benchmark.h>
#include <fmt/ranges.h>

#include "core/go_pool.h"
#include "core/linked_list.h"
#include "core/tables/csv_db_util.h"
#include "core/tables/db_encoder.h"
#include "core/tables/db_table.h"
#include "core/tables/db_tables.h"
#include "engine/base/content.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "support/allocation_counter.h"

namespace Ostrevan {
namespace {

// A table keeps the rows of earlier reads alive, so loading is not repeated without bound.
constexpr int kLoads = 5;

void LoadBakedTables(benchmark::State& state) {
    if (!Content::Exists(DbLocal::instance()->GetIconFilePath()))
        return state.SkipWithError("the content is not baked");

    // Only DbLocal's file is checked above; another table that cannot be read is passed on as
    // empty text.
    const auto stored = [](const IDbTable& table) { return Content::Read(table.GetIconFilePath()).value_or(""); };
    size_t rows = 0;
    for (auto _ : state) {
        // Reset in each iteration, so the counter tells the rows of one load and not the sum of
        // kLoads.
        rows = 0;
        DbLocal::instance()->Read(stored(*DbLocal::instance()), true);
        for (DbTableBase* table : DbTables::Client()) {
            table->Read(DbEncoder::DecodeDb(stored(*table)), true);
            rows += table->GetKeysInFileOrder().size();
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
    DbTables::ClearAll();
}
BENCHMARK(LoadBakedTables)->Iterations(kLoads)->Unit(benchmark::kMillisecond);

// Every table with that many full rows, to show how much room the content has to grow.
void LoadFilledTables(benchmark::State& state) {
    const std::vector<DbTableBase*> tables = DbTables::Client();
    std::vector<std::string> files;
    for (const DbTableBase* table : tables) {
        const std::vector<std::string_view> columns = table->schema().AllColumns();
        const std::vector<std::string_view> cells(columns.size(), "1250");
        // Encoded before the clock starts, so the loop times only decoding and reading. An
        // argument of 500 gives keys 0 to 499.
        std::string csv = fmt::format("id,{}\n", fmt::join(columns, ","));
        for (int key = 0; key < state.range(); ++key) csv += fmt::format("{},{}\n", key, fmt::join(cells, ","));
        files.push_back(DbEncoder::Encode(CsvDbUtil::FromPlainCsv(csv)));
    }
    for (auto _ : state) {
        for (size_t i = 0; i < tables.size(); ++i) tables[i]->Read(DbEncoder::DecodeDb(files[i]), true);
    }
    DbTables::ClearAll();
}
BENCHMARK(LoadFilledTables)->Arg(500)->Iterations(kLoads)->Unit(benchmark::kMillisecond);

// Times `round` once it has run warm, and counts what it allocates from then on.
void MeasureWarm(benchmark::State& state, auto round) {
    for (int i = 0; i < 3; ++i) round();
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = Testing::AllocationCount();
        round();
        allocations += Testing::AllocationCount() - before;
    }
    // The sum over all timed rounds, not an average, so a single late allocation still shows.
    state.counters["allocs"] = static_cast<double>(allocations);
}

struct Link : LinkedListNode<Link> {};

void WarmList(benchmark::State& state) {
    LinkedListNodePool<Link> pool;
    LinkedList<Link> live;
    MeasureWarm(state, [&] {
        for (int i = 0; i < state.range(); ++i) live.Add(pool.MakeItem());
        // Each step pops the link behind prev and then moves on: of 1000 links, every second one
        // goes back singly and the remaining 500 in one call.
        for (Link* prev = live.GetHead(); prev; prev = prev->nextNode) pool.Add(live.PopNext(prev));
        pool.Add(live.PopAll());
    });
}
BENCHMARK(WarmList)->Arg(1000)->Unit(benchmark::kMicrosecond);

void WarmNodePool(benchmark::State& state) {
    World world;
    GoPool* pool = GoPool::Make(Templates::Create("Spark"), Node::Create("Pools"));
    MeasureWarm(state, [&] {
        // Each item goes back before the next is taken, so a round never holds more than one.
        for (int i = 0; i < state.range(); ++i) GoPool::Pooling(pool->GetItem(), pool);
        world.RunFrame(0.016f);
    });
}
BENCHMARK(WarmNodePool)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Ostrevan
