/*
 * Builds the table of unit templates by model id, and the pools behind them. RegisterUnitPrefabs
 * gives each template its id and passes it to RegisterUnit, which stores its info and then follows
 * its summons, and theirs in turn, through RegisterSummonUnits. InstantiateUnitView later only
 * looks up the id, so a unit has to be registered before it is made.
 */
#include "battle/view/unit_res_handler.h"

#include "battle/setup/records/defense_deck.h"
#include "battle/setup/records/rune_skill_data.h"
#include "battle/view/units/unit_anim_ctrl.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::View {

using namespace Setting;

namespace {
// More copies of an effect are made when a battle first needs them.
constexpr int kMaxInitPoolSize = 1;
}  // namespace

// Without a parent node there is no pool set. The set is declared before _commonMapping, which
// needs it while being built.
UnitResHandler::UnitResHandler(Node* unitParentTr, AnimEventRecver::RecvdPool* recvdPool)
    : _unitParentTr(unitParentTr),
      _objPoolSet(unitParentTr ? unitParentTr->AddComponent<GoPoolSet>() : nullptr),
      _commonMapping(CommonMapping::Make(_objPoolSet, 0)),
      _recvdPool(recvdPool) {}

const UnitResInfo* UnitResHandler::GetUnitResInfo(int modelId) const {
    // The pointer stays good while more units are registered, as a std::map does not move its
    // entries.
    const auto found = _unitResInfoDic.find(modelId);
    return found == _unitResInfoDic.end() ? nullptr : &found->second;
}

UnitModelId UnitResHandler::RegisterUnitPrefabs(const std::vector<Handle<Node>>& prefabData,
                                                const std::vector<int>& coSpawnCounts,
                                                const std::vector<int>& spawnWeights, int initPoolSize) {
    UnitModelId modelId(prefabData, coSpawnCounts, spawnWeights);
    for (size_t slot = 0; slot < prefabData.size(); ++slot) {
        // Ids, ignore flags and prefabs share the slot index, so an ignored slot is skipped rather
        // than closed up.
        if (!modelId.GetIgnore()[slot]) RegisterUnit(modelId.GetIds()[slot], prefabData[slot], initPoolSize);
    }
    return modelId;
}

void UnitResHandler::RegisterUnit(int modelId, Node* prefab, int initPoolSize) {
    // The first registration of an id wins; a later one with another prefab or pool size changes
    // nothing.
    if (!prefab || _unitResInfoDic.contains(modelId)) return;
    const auto* viewData = prefab->GetComponent<UnitViewData>();
    if (!viewData) return;
    const UnitAnimCtrl* anim = viewData->animator ? viewData->animator->node()->GetComponent<UnitAnimCtrl>() : nullptr;
    const RuneSkillData* rune = viewData->runeSkillData;
    // A request for 5 copies makes 1, and 0 stays 0. The reduced size is also passed on to the
    // summons.
    initPoolSize = std::min(initPoolSize, kMaxInitPoolSize);

    // Stored before its summons are followed, so that a chain that leads back here ends.
    const auto entry =
        _unitResInfoDic.try_emplace(modelId, prefab, _unitParentTr, *viewData, anim ? &anim->modelEventParam : nullptr,
                                    anim ? &anim->animEventParam : nullptr, rune ? &rune->modelEventParam : nullptr,
                                    rune ? &rune->animEventParam : nullptr, _objPoolSet, initPoolSize);
    // This reference survives the recursion below, which adds entries to the same map.
    const UnitResInfo& info = entry.first->second;
    if (anim) RegisterSummonUnits(info.GetSummonMappings(), anim->modelEventParam.summonUnitParams, initPoolSize);
    if (rune)
        RegisterSummonUnits(info.GetRuneSkillSummonMappings(), rune->modelEventParam.summonUnitParams, initPoolSize);
}

void UnitResHandler::RegisterSummonUnits(const std::vector<SummonMapping>& summonMappings,
                                         const std::vector<SummonUnitParam>& summonUnitParams, int initPoolSize) {
    // Mapping i has to come from parameter i, with its ids in the order of the prefabs, since both
    // are read by the same indexes. The test before the decrement ends the unsigned countdown at 0
    // without wrapping.
    for (size_t i = summonMappings.size(); i-- > 0;) {
        const std::vector<int>& modelIds = summonMappings[i].GetModelIds();
        for (size_t j = modelIds.size(); j-- > 0;)
            RegisterUnit(modelIds[j], summonUnitParams[i].units.prefabs[j], initPoolSize);
    }
}

UnitView* UnitResHandler::InstantiateUnitView(int modelId, BlockStore<UnitView>& store) {
    const UnitResInfo* info = GetUnitResInfo(modelId);
    return info ? info->InstantiateUnitView(_commonMapping, _recvdPool, store) : nullptr;
}

void UnitResHandler::ResolveDefenseSpells(const DefenseSetting* defenseSetting) {
    const DefenseDeck* deck = defenseSetting ? DefenseDeck::instance() : nullptr;
    if (!deck) return;
    // Empty deck slots are skipped. A spell may have a missile, a zone, both or neither.
    for (DefenseSpell* spell : deck->spells) {
        if (!spell) continue;
        if (MissileParam* missile = spell->GetMissileParam())
            MissileMapping::Resolve(*missile, MissileMapping::Make(*missile, _objPoolSet, kMaxInitPoolSize));
        if (ZoneParam* zone = spell->GetZoneParam())
            ZoneMapping::Resolve(*zone, ZoneMapping::Make(*zone, _objPoolSet, kMaxInitPoolSize));
    }
}

}  // namespace Ostrevan::Ingame::View
