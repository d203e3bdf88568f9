/*
 * Handles one cell of the boss room: the board cell under it, the units it carries while lifted,
 * and a clone node that holds the cell ids and, on empty ring cells, a wall piece. InitView builds
 * the piece hidden; Detach takes the units off the board and, where there is no ground unit, shows
 * the clone; Attach puts the units back and hides it. During a drag the clone is the source of the
 * position: Move adds to its ids, Rotate reads its place in the world, and Rollback resets its ids
 * before attaching.
 */
#include "mapeditor/board/use_map_boss_room_block.h"

#include "battle/setup/records/map_block_maker.h"
#include "battle/setup/records/map_block_setting.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/use_map_setting_data.h"
#include "battle/setup/records/use_map_unit_data.h"
#include "engine/scene/node.h"
#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/board/use_map_block_geo.h"
#include "mapeditor/board/use_map_detached_unit_list.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_to_block.h"
#include "mapeditor/view/use_map_unit_view.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

// The wall piece is drawn in the low band while the room stands, and over the board while it floats.
constexpr int LowRenderQueue = 2000;
constexpr int HighRenderQueue = 3010;

bool IsFree(const UseMapBlockArr* blockArr, int x, int z) {
    // A missing cell counts as free, and so does one with only a ground unit.
    const UseMapBlock* block = blockArr ? blockArr->GetBlock(x, z) : nullptr;
    return !block || !block->GetAttachedUnit();
}

}  // namespace

UseMapBossRoomBlock::UseMapBossRoomBlock(Node* parentTr) {
    Node* node = Node::Create("Block", parentTr);
    node->SetLocalPosition(Vec3(0, 0, 0));
    node->SetLocalRotation(Quat(1, 0, 0, 0));
    node->SetLocalScale(Vec3(1, 1, 1));
    Setting::MapBlockSetting* clone = node->AddComponent<Setting::MapBlockSetting>();
    clone->DestroyBorder(nullptr);
    _blockDataClone = clone;
}

// The clone's node is not destroyed here; it hangs under the room root, which UseMapBossRoom
// destroys.
UseMapBossRoomBlock::~UseMapBossRoomBlock() = default;

void UseMapBossRoomBlock::Init(UseMapBlock* block, Node* parentTr) {
    Setting::MapBlockSetting* clone = _blockDataClone.get();
    if (clone && block) {
        Node* node = clone->node();
        node->SetParent(parentTr);
        if (const Setting::MapBlockSetting* blockData = block->GetBlockData()) {
            // Set in world space because the root sits at the room's centre cell; the root must
            // already be in place.
            node->SetPosition(blockData->node()->Position());
            node->SetLocalRotation(blockData->node()->LocalRotation());
            node->SetLocalScale(blockData->node()->LocalScale());
        }
        clone->_id_x = block->GetX();
        clone->_id_z = block->GetZ();
    }
    if (block) {
        // The cell to return to if the first lift is cancelled; Attach replaces it at each
        // set-down.
        _rollbackBlockX = block->GetX();
        _rollbockBlockZ = block->GetZ();
        block->SetInBossRoomWall(true);
    }
    _block = block;
}

void UseMapBossRoomBlock::Clear() {
    // The clone stays for reuse, and its wall piece is left to ClearView.
    _block = nullptr;
    _rollbackBlockX = 0;
    _rollbockBlockZ = 0;
    _terrainUnit = nullptr;
    _attachedUnit = nullptr;
}

// Judges the single cell underneath: a missing cell or an attached unit on it refuses. A ground
// unit there does not, since Attach destroys it.
bool UseMapBossRoomBlock::CanAttach(const Setting::UseMapSettingData* settingData, bool showNoMoreTrapWarning) const {
    if (!_block) return false;
    UseMapUnit* blocking = _block->GetAttachedUnit();
    const Setting::MapBlockSetting* blockData = _block->GetBlockData();
    if (!blocking && blockData) {
        // The empty ring cells may lie on fixed cells (the board's outer walls); cells that carry a unit may not, nor
        // may any cell where the stage lists what may be laid where.
        bool restricted =
            _terrainUnit || _attachedUnit ||
            (settingData && (!settingData->groundableBlocks.empty() || !settingData->trapableBlocks.empty()));
        // With both stage lists empty, a room block without units may lie on a cell that allows
        // neither change; one carrying a ground unit needs both permissions.
        return !restricted || (blockData->CanUserChangeType() && blockData->CanUserTrap());
    }
    // Only a unit in the way can show the mark; a refusal by the cell itself shows none.
    if (blocking && showNoMoreTrapWarning && blocking->GetView()) blocking->GetView()->ShowNoMoreTrapWarning();
    return false;
}

void UseMapBossRoomBlock::SetAttachable(bool onOff) {
    // Reaches units only while the room is lifted, as Attach lets go of both.
    if (_terrainUnit) _terrainUnit->SetAttachable(onOff);
    if (_attachedUnit) _attachedUnit->SetAttachable(onOff);
}

void UseMapBossRoomBlock::Detach(UseMapUnitToBlock* unitToBlock, Setting::MapSetting* mapSetting,
                                 UseMapDetachedUnitList* detachedUnits) {
    _terrainUnit = nullptr;
    _attachedUnit = nullptr;
    if (_block) {
        _block->SetInBossRoomWall(false);
        UseMapUnit* attached = _block->GetAttachedUnit();
        UseMapUnit* terrain = _block->GetTerrainUnit();
        if (attached) {
            if (unitToBlock) unitToBlock->PopAttachedUnitFromBlock(attached);
            // A unit without an animator of its own rides on its ground piece, so that both float as one.
            const Setting::UseMapUnitData* data = attached->GetData();
            if (!data || !data->animator) attached->SetAnchorInBossRoomWall(terrain);
            attached->SetParentTr(nullptr, mapSetting);
            if (detachedUnits) detachedUnits->Add(attached, _block);
            _attachedUnit = attached;
        }
        if (terrain) {
            if (unitToBlock) unitToBlock->PopAttachedUnitFromBlock(terrain);
            terrain->SetParentTr(nullptr, mapSetting);
            if (detachedUnits) detachedUnits->Add(terrain, _block);
            _terrainUnit = terrain;
            // A ground unit is shown in place of the wall piece, so only cells without one go on
            // to raise the render queue and show the clone.
            return;
        }
    }
    Outgame::RenderQueueChanger::ChangeQueue(_renderQueueChangers, LowRenderQueue, HighRenderQueue, true);
    if (Setting::MapBlockSetting* clone = _blockDataClone.get()) clone->node()->SetActive(true);
}

void UseMapBossRoomBlock::Attach(UseMapUnitToBlock* unitToBlock, bool rollback) {
    if (_block && unitToBlock) {
        _block->SetInBossRoomWall(true);
        // Clears the cell before the carried units go down. On a normal set-down CanAttach has
        // ruled out an attached unit, so at most a ground unit is lost; on a rollback it can be
        // both.
        unitToBlock->DestroyUnit(_block->GetAttachedUnit());
        unitToBlock->DestroyUnit(_block->GetTerrainUnit());
        if (UseMapUnit* terrain = _terrainUnit) {
            // Undoes the quarter turns made while floating, using the count the unit itself
            // remembers.
            if (rollback) terrain->SetRotationCount(terrain->GetRollbackRotCount());
            unitToBlock->AttachUnitToBlock(terrain, _block);
            _terrainUnit = nullptr;
        }
        if (UseMapUnit* attached = _attachedUnit) {
            if (rollback) attached->SetRotationCount(attached->GetRollbackRotCount());
            // The unit stops riding on its ground piece, which has already been put down, before
            // it gets its own place on the cell.
            attached->SetAnchorInBossRoomWall(nullptr);
            unitToBlock->AttachUnitToBlock(attached, _block);
            _attachedUnit = nullptr;
        }
    }
    if (Setting::MapBlockSetting* clone = _blockDataClone.get()) {
        clone->node()->SetActive(false);
        // The present cell becomes the one a later Rollback returns to. During a rollback the ids
        // have just been reset, so the saved pair stays as it was.
        _rollbackBlockX = clone->_id_x;
        _rollbockBlockZ = clone->_id_z;
    }
}

void UseMapBossRoomBlock::Rollback(UseMapBlockArr* blockArr, UseMapUnitToBlock* unitToBlock) {
    if (Setting::MapBlockSetting* clone = _blockDataClone.get()) {
        // The ids must be reset before Attach, which copies them into the saved pair; otherwise
        // the dragged cell would be remembered as the place to return to.
        clone->_id_x = _rollbackBlockX;
        clone->_id_z = _rollbockBlockZ;
    }
    _block = blockArr ? blockArr->GetBlock(_rollbackBlockX, _rollbockBlockZ) : nullptr;
    Attach(unitToBlock, true);
}

Vec3 UseMapBossRoomBlock::GetMoveAmount(const UseMapBlockGeo* geo, int blockMove_x, int blockMove_z) const {
    const Setting::MapBlockSetting* clone = _blockDataClone.get();
    if (!geo || !clone) return Vec3(0, 0, 0);
    Vec3 to = geo->GetBlockCenterPos(clone->_id_x + blockMove_x, clone->_id_z + blockMove_z);
    // Measured from where the clone really is, not from its old cell's centre, so small offsets do
    // not add up over many moves. Height is left out to keep the room floating.
    Vec3 move = to - clone->node()->Position();
    move.y = 0;
    return move;
}

void UseMapBossRoomBlock::Move(UseMapBlockArr* blockArr, const UseMapBlockGeo* geo, int blockMove_x, int blockMove_z) {
    const Setting::MapBlockSetting* clone = _blockDataClone.get();
    if (!clone) return;
    MoveToBlock(blockArr, geo, clone->_id_x + blockMove_x, clone->_id_z + blockMove_z, false);
}

void UseMapBossRoomBlock::Rotate(UseMapBlockArr* blockArr, const UseMapBlockGeo* geo) {
    const Setting::MapBlockSetting* clone = _blockDataClone.get();
    if (!clone || !geo) return;
    int blockX = 0;
    int blockZ = 0;
    // Relies on the root having been turned already; before that, the clone would still give its
    // old cell.
    geo->GetBlockIdForPos(clone->node()->Position(), blockX, blockZ);
    MoveToBlock(blockArr, geo, blockX, blockZ, true);
}

void UseMapBossRoomBlock::MoveToBlock(UseMapBlockArr* blockArr, const UseMapBlockGeo* geo, int blockX, int blockZ,
                                      bool rotate) {
    // Changes only the ids, not the clone's node, which follows the root. Off the board the cell
    // may be null, yet ids and units still move on, so the room can be dragged back.
    if (Setting::MapBlockSetting* clone = _blockDataClone.get()) {
        clone->_id_x = blockX;
        clone->_id_z = blockZ;
    }
    _block = blockArr ? blockArr->GetBlock(blockX, blockZ) : nullptr;
    Vec3 center = geo ? geo->GetBlockCenterPos(blockX, blockZ) : Vec3(0, 0, 0);
    if (_attachedUnit) {
        _attachedUnit->SetPos(center);
        _attachedUnit->SetBlock(blockX, blockZ);
        // Only the attached unit gets a turn of its own; a plain move passes false and keeps its
        // rotation.
        if (rotate) _attachedUnit->Rotate();
    }
    if (_terrainUnit) {
        _terrainUnit->SetPos(center);
        _terrainUnit->SetBlock(blockX, blockZ);
    }
}

void UseMapBossRoomBlock::InitView(Setting::MapBlockMaker* mapBlockMaker, const UseMapBlockArr* blockArr, int min_x,
                                   int max_x, int min_z, int max_z) {
    Setting::MapBlockSetting* clone = _blockDataClone.get();
    if (!clone) return;
    int x = clone->_id_x;
    int z = clone->_id_z;
    // Only the ring's empty cells show a wall piece.
    if (_block && _block->GetAttachedUnit()) return;
    // Distances to the four sides of the range: 0 means the cell is on that side, 1 that it is
    // next to it. Cells on no side are the room's inside and get no piece.
    int dx0 = x - min_x;
    int dx1 = max_x - x;
    int dz0 = z - min_z;
    int dz1 = max_z - z;
    bool left = dx0 == 0;
    bool right = dx1 == 0;
    bool bottom = dz0 == 0;
    bool top = dz1 == 0;
    if (!left && !right && !bottom && !top) return;
    bool topOrBottom = top || bottom;
    bool leftOrRight = left || right;
    // A side counts as wall if it faces out of the room, or if it runs along the ring to a cell
    // without an attached unit. A side facing the inside is false, which gives the wall its inner
    // edge.
    bool sameLeft = left || (topOrBottom && IsFree(blockArr, x - 1, z));
    bool sameRight = right || (topOrBottom && IsFree(blockArr, x + 1, z));
    bool sameBottom = bottom || (leftOrRight && IsFree(blockArr, x, z - 1));
    bool sameTop = top || (leftOrRight && IsFree(blockArr, x, z + 1));
    // Diagonals go by position alone. Outward ones are wall; an inward one is wall only beside a
    // corner. With x 2 to 6 and z 3 to 7, cell (3, 3) has dx0 = 1 on the bottom row, so its top
    // left (2, 4) lies in the left column and counts, while its top right (4, 4) is inside and
    // does not.
    bool sameTopLeft = left || top || (bottom && dx0 == 1) || (right && dz1 == 1);
    bool sameTopRight = right || top || (bottom && dx1 == 1) || (left && dz1 == 1);
    bool sameBottomLeft = left || bottom || (top && dx0 == 1) || (right && dz0 == 1);
    bool sameBottomRight = right || bottom || (top && dx1 == 1) || (left && dz0 == 1);
    int borderType = mapBlockMaker
                         ? Setting::MapBlockMaker::GetBorderType(sameTopLeft, sameTop, sameTopRight, sameLeft,
                                                                 sameRight, sameBottomLeft, sameBottom, sameBottomRight)
                         : 0;
    clone->MakeBorder(0, mapBlockMaker, Setting::MapBlockMaker::PrefabMainType::Wall, borderType,
                      Setting::MapBlockMaker::SlopeType::None, 0);
    _renderQueueChangers = Outgame::RenderQueueChanger::Make(clone->node());
    // Stays hidden while the room stands; Detach shows it.
    clone->node()->SetActive(false);
}

void UseMapBossRoomBlock::ClearView(Setting::MapBlockMaker* mapBlockMaker) {
    // The changers were made for the present piece, so they are used and dropped before the border
    // is destroyed; InitView makes new ones along with the next piece.
    Outgame::RenderQueueChanger::ChangeQueue(_renderQueueChangers, LowRenderQueue, HighRenderQueue, false);
    _renderQueueChangers.clear();
    if (Setting::MapBlockSetting* clone = _blockDataClone.get()) clone->DestroyBorder(mapBlockMaker);
}

}  // namespace Ostrevan::Ingame::UseMap
