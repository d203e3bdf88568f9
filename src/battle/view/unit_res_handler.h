#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/setup/records/unit_model_id.h"
#include "battle/view/resources/unit_res_info.h"
#include "battle/view/units/anim_event_recver.h"

namespace Ostrevan::Ingame::View {

// The unit templates of one battle side, and the pools of all that they can put on screen. Registering a template
// makes the pools, so that making a unit only copies references and nothing is looked up during the battle.
class UnitResHandler {
public:
    UnitResHandler(Node* unitParentTr, AnimEventRecver::RecvdPool* recvdPool);

    GoPoolSet* GetPoolSet() const { return _objPoolSet; }
    const UnitResInfo* GetUnitResInfo(int modelId) const;

    // Registers every template that can be picked.
    Setting::UnitModelId RegisterUnitPrefabs(const std::vector<Handle<Node>>& prefabData,
                                             const std::vector<int>& coSpawnCounts,
                                             const std::vector<int>& spawnWeights, int initPoolSize);
    // Also registers whatever the unit can summon.
    void RegisterUnit(int modelId, Node* prefab, int initPoolSize);
    void RegisterSummonUnits(const std::vector<SummonMapping>& summonMappings,
                             const std::vector<Setting::SummonUnitParam>& summonUnitParams, int initPoolSize);

    // Made in the store; none for a model id that is not registered.
    UnitView* InstantiateUnitView(int modelId, BlockStore<UnitView>& store);
    // Binds this side's pools into the spells of the defence deck.
    void ResolveDefenseSpells(const Setting::DefenseSetting* defenseSetting);

private:
    Handle<Node> _unitParentTr;
    Handle<GoPoolSet> _objPoolSet;
    std::map<int, UnitResInfo> _unitResInfoDic;
    CommonMapping _commonMapping;
    AnimEventRecver::RecvdPool* _recvdPool;
};

}  // namespace Ostrevan::Ingame::View
