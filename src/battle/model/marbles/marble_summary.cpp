/*
 * Builds the two denomination lists from the shared system data and gives each orb and sound
 * prefab a pool under one hidden node. The work can be spread over frames, with the timer deciding
 * when to yield.
 */
#include "battle/model/marbles/marble_summary.h"

#include "core/coroutine_timer.h"
#include "core/go_pool.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Model {

namespace {

// Pooled orbs wait here, out of sight below the map.
constexpr float kPoolPosY = -50;
constexpr int kInitPoolSize = 1;

}  // namespace

MarbleSummary::MarbleSummary(Node* ingameRootTr) {
    Node* node = Node::Create("Marbles", ingameRootTr);
    node->SetPosition({node->Position().x, kPoolPosY, node->Position().z});
    _marblePool = node->AddComponent<GoPoolSet>();
}

void MarbleSummary::MakeMarbleInfos() {
    RunToEnd(MakeMarbleInfosAsync(nullptr));
}

Task MarbleSummary::MakeMarbleInfosAsync(CoroutineTimer* timer) {
    Setting::SharedSystemData* shared = Setting::SharedSystemData::instance();
    // Without shared data both lists stay empty, and no orbs can be made from them.
    if (!shared) co_return;
    // Lives in the coroutine's frame, so the pointer to it stays valid across the waits below.
    CoroutineTimer ownTimer;
    if (!timer) timer = &ownTimer;
    timer->Start();
    co_await MakeMarbleInfosAsync(&shared->hpMarblePrefabs, &hpMarbleInfos, timer);
    co_await MakeMarbleInfosAsync(&shared->spMarblePrefabs, &spMarbleInfos, timer);
}

Task MarbleSummary::MakeMarbleInfosAsync(std::vector<MarblePrefab>* prefabs, std::vector<MarbleInfo>* infos,
                                         CoroutineTimer* timer) {
    // Filled aside and moved over when complete, so nobody sees a half-built list between yields.
    // Writing by index keeps the authored order although the loop runs backwards.
    std::vector<MarbleInfo> made(prefabs->size());
    for (int i = static_cast<int>(made.size()) - 1; i >= 0; --i) {
        co_await timer->YieldIfTimeOver();
        made[i] = MakeMarbleInfo((*prefabs)[i]);
    }
    *infos = std::move(made);
}

GoPool* MarbleSummary::MakePool(Node* prefab) {
    GoPool* pool = _marblePool->GetPool(prefab);
    if (pool) pool->SetPooledCount(kInitPoolSize);
    return pool;
}

MarbleInfo MarbleSummary::MakeMarbleInfo(MarblePrefab& prefab) {
    MarbleInfo info{.upValue = prefab.upValue, .objPool = MakePool(prefab.prefab)};
    if (prefab.moveSound.prefab) {
        prefab.moveSound.SetObjPool(MakePool(prefab.moveSound.prefab));
        // Points into the shared record itself, which must therefore stay in place as long as this
        // info is used.
        info.soundParam = &prefab.moveSound;
    }
    return info;
}

}  // namespace Ostrevan::Ingame::Model
