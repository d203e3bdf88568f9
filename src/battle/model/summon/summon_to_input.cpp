/*
 * Turns a picked entry and a released touch into something placed on the map. SelectSummon stores
 * the entry and shows the tile marks, OnSummonPosChanged moves the cursor, and OnTouchPadReleased
 * runs SelectPos and then Summon, which ends in ClearSelection. The steps share _selectedSummon
 * and _hasSelectedPos: Summon acts only when both are set, and a refused tile clears just the
 * second, so the player can try again. A hero skips the touch, as SelectSummon calls Summon for it
 * directly.
 */
#include "battle/model/summon/summon_to_input.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/processors/touch_reader.h"
#include "battle/model/spawn/bldg_group.h"
#include "battle/setup/records/map_block_setting.h"
#include "battle/setup/records/map_setting.h"
#include "battle/view/common/view_handler.h"
#include "mapeditor/camera/ray_hit.h"

namespace Ostrevan::Ingame::Model {

using Setting::MapBlockSetting;

namespace {
constexpr int kPlaceRefusedText = 24023;
constexpr const char* kPlaceRefusedDefault = "Not there: let go on a free tile of the grid, off paths and buildings";
constexpr float kPlaceRefusedTime = 2.5f;
}  // namespace

void SummonToInput::CountTimer(float elapsedTime) {
    for (CategoryInfo& category : _categoryInfos) category.CountTimer(elapsedTime);
}

void SummonToInput::UpdateView(float elapsedTime) {
    if (_towerGroup) _towerGroup->UpdateView(elapsedTime);
    if (_barracksGrounp) _barracksGrounp->UpdateView(elapsedTime);
    if (_inputMngr) _inputMngr->UpdateView(elapsedTime);
}

// Called on picking, on accepting a tile and on placing, but not from ClearSelection, so two
// inputs that clear each other do not call back and forth.
void SummonToInput::NotifySelected() const {
    if (_onSelected) _onSelected();
}

void SummonToInput::SelectSummon(ISummonInfo* info) {
    if (!info) return ClearSelection(false);
    // A refused pick also drops the entry selected before it. When both conditions hold, the
    // player is told about the count, not the cooldown.
    if (info->IsCountMax() || info->IsOnCool()) {
        if (auto* view = View::ViewHandler::instance()) {
            info->IsCountMax() ? view->ShowMessage_BldgCountMax() : view->ShowMessage_SpellCool();
        }
        return ClearSelection(false);
    }

    if (info->GetCategoryType() == CategoryType::Hero) {
        // Or the panel would go on showing, and placing, an entry that is no longer selected.
        ClearSelection(false);
        _selectedSummon = info;
        // Set without SelectPos, only to pass the check in Summon; the stored position and block
        // ids keep whatever they last held, -1 for the ids at first.
        _hasSelectedPos = true;
        return Summon();
    }
    NotifySelected();
    _selectedSummon = info;
    _hasSelectedPos = false;
    if (_inputMngr) _inputMngr->ShowUnitMode(info->GetButtonInfo(), /*enableSummonPosSelector=*/true);
    ShowDeployableBlock(info->GetCategoryType(), false);
}

void SummonToInput::OnSummonPosChanged(const Vec3& pos, const MapBlockSetting* block) {
    auto* view = View::ViewHandler::instance();
    if (!view || !_selectedSummon || !_selectedSummon->GetCursor()) return;

    IModelHandler* model = ModelHandler::instance();
    int x = block ? block->_id_x : 0;
    int z = block ? block->_id_z : 0;
    if (!block) {
        // With no block given, the ids come from the position, so the cursor can still snap to a
        // block centre and show there that placing is refused.
        model->GetBlockIdForPos(kDefenseWorld, pos, x, z);
        if (_mapSetting) block = _mapSetting->GetBlock(x, z);
    }
    view->ShowCursor(_selectedSummon->GetCursor(), model->GetBlockCenterPosWithFloor(kDefenseWorld, x, z),
                     CanSummonToBlock(block));
}

bool SummonToInput::OnTouchPadReleased(Vec2 touchPixel) {
    if (!_selectedSummon) return false;
    // A refused tile leaves _hasSelectedPos false, which turns the Summon call into a no-op. True
    // is returned all the same: it means that an entry was selected, not that it was placed.
    SelectPos(touchPixel);
    Summon();
    return true;
}

void SummonToInput::SelectPos(Vec2 touchPixel) {
    const MapBlockSetting* block = nullptr;
    Vec3 hitPos{};
    if (Ray ray; _touchReader && _touchReader->TryGetRay(touchPixel, ray)) {
        block = ModelHandler::instance()->GetHitBlockData(kDefenseWorld, ray.origin, ray.direction, hitPos);
        // A ray that hits no block is tried against the ground instead. If that finds none either,
        // or there was no ray at all, block stays null and the tile is refused below.
        if (!block && _mapSetting) {
            hitPos = UseMap::RayHit::GetHitOnGround(ray.origin, ray.direction);
            block = _mapSetting->GetBlock(hitPos);
        }
    }

    _hasSelectedPos = CanSummonToBlock(block);
    if (!_hasSelectedPos) {
        // The entry stays picked for another try; the player is told why this one placed nothing.
        if (auto* view = View::ViewHandler::instance()) {
            view->HideCursor();
            view->ShowMessage(kPlaceRefusedText, kPlaceRefusedDefault, kPlaceRefusedTime);
        }
        return;
    }
    NotifySelected();
    _selectedPos = hitPos;
    _selectedBlockIdX = block->_id_x;
    _selectedBlockIdZ = block->_id_z;
}

bool SummonToInput::CanSummonToBlock(const MapBlockSetting* block) const {
    if (!_selectedSummon || !block || block->_finalType != MapBlockSetting::BlockType::Ground) return false;
    // A spell needs only a Ground block; the other categories also need CanUserTrap.
    return _selectedSummon->GetCategoryType() == CategoryType::Spell || block->CanUserTrap();
}

void SummonToInput::Summon() {
    if (!_selectedSummon || !_hasSelectedPos) return;
    NotifySelected();
    _selectedSummon->Summon(_playerTeamId, _selectedPos, _selectedBlockIdX, _selectedBlockIdZ, _defenseSetting,
                            _mapSetting);
    ClearSelection(false);
}

void SummonToInput::ClearSelection(bool forced) {
    // Emptied before the view and the panel are called, so a nested call would find nothing left
    // to drop.
    ISummonInfo* dropped = std::exchange(_selectedSummon, nullptr);
    _hasSelectedPos = false;
    if (auto* view = View::ViewHandler::instance()) view->HideCursor();
    if (dropped && _inputMngr) _inputMngr->HideUnitMode(dropped->GetButtonInfo());
    if (dropped || forced) HideDeployableBlock(forced);
}

bool SummonToInput::IsDeployableBlock_Bldg(const MapBlockSetting* block) {
    return block && block->CanUserTrap();
}

bool SummonToInput::IsDeployableBlock_Spell(const MapBlockSetting* block) {
    return block && block->_initType == MapBlockSetting::BlockType::Ground;
}

void SummonToInput::ShowDeployableBlock(CategoryType categoryType, bool forced) {
    ShowDeployableBlock(categoryType == CategoryType::Spell ? IsDeployableBlock_Spell : IsDeployableBlock_Bldg, forced);
}

void SummonToInput::ShowDeployableBlock(BlockTest predicate, bool forced) {
    if (_deployableBlockFxs.empty() || !_mapSetting) return;
    // Marks are repainted only when the test changes: from one building entry to another nothing
    // happens, from a building to a spell every tile is tested again. Forcing repaints under the
    // same test, but not when the marks are already hidden.
    if (predicate == _isDeployableBlock && !(forced && predicate)) return;
    _isDeployableBlock = predicate;
    for (int x = 0; x < _deployableBlockFxs.sizeX(); ++x) {
        for (int z = 0; z < _deployableBlockFxs.sizeZ(); ++z) {
            SetActive(_deployableBlockFxs(x, z), predicate && predicate(_mapSetting->GetBlock(x, z)));
        }
    }
}

}  // namespace Ostrevan::Ingame::Model
