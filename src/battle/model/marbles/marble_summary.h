#pragma once

#include <vector>

#include "battle/model/common/model_fwd.h"
#include "battle/setup/records/shared_system_data.h"

namespace Ostrevan::Ingame::Model {

// One denomination of orb.
struct MarbleInfo {
    int upValue = 0;
    Handle<GoPool> objPool;
    const Setting::SoundParam* soundParam = nullptr;  // Played while the orb exists.
};

// The denominations of a battle's orbs, in authored order, and the pools of their scene objects.
class MarbleSummary {
public:
    explicit MarbleSummary(Node* ingameRootTr);

    void MakeMarbleInfos();
    Task MakeMarbleInfosAsync(CoroutineTimer* timer);

    std::vector<MarbleInfo> hpMarbleInfos;
    std::vector<MarbleInfo> spMarbleInfos;

private:
    using MarblePrefab = Setting::SharedSystemData::MarblePrefab;

    Task MakeMarbleInfosAsync(std::vector<MarblePrefab>* prefabs, std::vector<MarbleInfo>* infos,
                              CoroutineTimer* timer);
    MarbleInfo MakeMarbleInfo(MarblePrefab& prefab);
    GoPool* MakePool(Node* prefab);

    Handle<GoPoolSet> _marblePool;
};

}  // namespace Ostrevan::Ingame::Model
