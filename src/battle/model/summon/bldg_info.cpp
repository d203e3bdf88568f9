/*
 * Turns a defence card into a summon entry and places its building on a block of the defence
 * world. Make registers the card's units and builds the entry, whose constructor sets up the
 * button icon and the cursor. Both public Summon overloads lead to the private one, which marks
 * the block and reserves one summon per unit id. A castle placed by node takes a path of its own,
 * since it also needs a role, a facing and the leader UI.
 */
#include "battle/model/summon/bldg_info.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/common/summon_args.h"
#include "battle/model/spawn/bldg_group.h"
#include "battle/setup/records/defense_deck.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/unit_model_id.h"
#include "battle/view/common/view_handler.h"

namespace Ostrevan::Ingame::Model {

std::unique_ptr<BldgInfo> BldgInfo::Make(SummonCategory categoryType, int playerTeamId,
                                         const Setting::DefenseCard* defenseCard, OnClicked onButtonClicked,
                                         IBldgGroup* bldgGroup) {
    // A null here ends Make before the card and its prefab are dereferenced below. CategoryInfo
    // stores that null as an empty slot.
    Setting::UnitModelId* modelId = RegisterCardUnit(playerTeamId, defenseCard);
    if (!modelId) return nullptr;
    return std::make_unique<BldgInfo>(categoryType, *defenseCard->prefab, modelId, std::move(onButtonClicked),
                                      defenseCard->locked, bldgGroup);
}

BldgInfo::BldgInfo(SummonCategory categoryType, Setting::UnitViewData& unitViewData, Setting::UnitModelId* modelId,
                   OnClicked onButtonClicked, bool isLocked, IBldgGroup* bldgGroup)
    : SummonInfo(categoryType, std::move(onButtonClicked), isLocked),
      _unitViewData(&unitViewData),
      _modelId(modelId),
      _bldgGroup(bldgGroup) {
    ChooseIcon(unitViewData.unitData);
    MakeCursor(unitViewData.cursorPrefab);
}

// A factory shows what it produces.
void BldgInfo::ChooseIcon(const Setting::UnitData& unitData) {
    // The first product's id is tried on the button. Without a spawner, a product or its view
    // data, or when SetCardUid returns false, the building's own id is used instead.
    const auto& products = unitData.squadSpawnData.unitPrefab.prefabs;
    if (unitData.hasSquadSpawner && !products.empty() && products.front()) {
        const auto* product = products.front()->GetComponent<Setting::UnitViewData>();
        if (product && _buttonInfo.SetCardUid(product->unitData.id)) return;
    }
    // The own id is tried as a trap first, and as a card only when that returns false.
    if (!_buttonInfo.SetTrapUid(unitData.id)) _buttonInfo.SetCardUid(unitData.id);
}

// An entry without a group has no limit.
bool BldgInfo::IsCountMax() const {
    return _bldgGroup && _bldgGroup->IsCountMax();
}

void BldgInfo::Summon(int playerTeamId, const Vec3&, int blockIdX, int blockIdZ, Setting::DefenseSetting*,
                      Setting::MapSetting* mapSetting) {
    // The exact position is dropped in favour of the block indices, and the building gets a fixed
    // facing along -Z.
    Summon(playerTeamId, blockIdX, blockIdZ, Vec3(0, 0, -1), RoleType::None, mapSetting);
}

void BldgInfo::Summon(int playerTeamId, Node* posTr, Setting::DefenseSetting* defenseSetting,
                      Setting::MapSetting* mapSetting) {
    if (!posTr) return;
    int x = 0;
    int z = 0;
    ModelHandler::instance()->GetBlockIdForPos(kDefenseWorld, posTr->Position(), x, z);
    if (GetCategoryType() == SummonCategory::Castle) {
        SummonCastle(playerTeamId, x, z, posTr->Forward(), mapSetting);
    } else {
        // The node's forward is not passed on, so anything but a castle faces -Z however the node
        // is turned.
        Summon(playerTeamId, posTr->Position(), x, z, defenseSetting, mapSetting);
    }
}

void BldgInfo::SummonCastle(int playerTeamId, int blockIdX, int blockIdZ, const Vec3& forward,
                            Setting::MapSetting* mapSetting) {
    if (mapSetting && _unitViewData->dontChangeGroundBlock) {
        // The map setting changes before the block is applied to the view, so that the view gets
        // the new state.
        mapSetting->ChangeTrapOnOff(blockIdX, blockIdZ, false);
        mapSetting->ApplyBlockChangeToView(blockIdX, blockIdZ);
    }
    Summon(playerTeamId, blockIdX, blockIdZ, forward, RoleType::LeaderOrBoss, mapSetting);
    if (auto* view = View::ViewHandler::instance()) view->ShowLeaderUI(true);
}

void BldgInfo::Summon(int playerTeamId, int blockIdX, int blockIdZ, const Vec3& forward, RoleType roleType,
                      Setting::MapSetting* mapSetting) {
    IModelHandler* model = ModelHandler::instance();
    // The map setting is optional: without one the building is still summoned, but the block gets
    // no mark.
    if (mapSetting) mapSetting->SetNoTrapByUser(blockIdX, blockIdZ, true);
    const Vec3 pos = model->GetBlockCenterPosWithFloor(kDefenseWorld, blockIdX, blockIdZ);
    // Ids and ignore flags are matched by index. With ids 7, 8 and 9 and only the second ignored,
    // 7 and 9 are reserved, both at the same block centre.
    for (size_t i = 0; i < _modelId->GetIds().size(); ++i) {
        if (_modelId->GetIgnore()[i]) continue;
        // The group and the button info go by pointer, so both must outlive their use by the
        // reserved summon.
        model->ResvSummon({.pos = pos,
                           .forward = forward,
                           .modelId = _modelId->GetIds()[i],
                           .teamId = playerTeamId,
                           .roleType = roleType,
                           .bldgGroup = _bldgGroup,
                           .isDefenseBldg = true,
                           .buttonInfo = &_buttonInfo});
    }
}

}  // namespace Ostrevan::Ingame::Model
