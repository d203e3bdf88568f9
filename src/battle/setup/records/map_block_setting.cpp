/*
 * Holds a block's state in a compact byte form and keeps its visible pieces in step with what is
 * asked for. The border methods compare a request with the view fields, then turn, keep or rebuild
 * the pieces through a MapBlockMaker. The column under a raised block is grown or trimmed one
 * level at a time. Both give pieces back to the pools only if a maker is passed and the block is
 * not batched; otherwise the nodes are destroyed.
 */
#include "battle/setup/records/map_block_setting.h"

#include <ranges>

#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Setting {
namespace {

using SlopeType = MapBlockMaker::SlopeType;

// The block byte.
constexpr uint8_t kTypeBits = 0x03;
constexpr uint8_t kBossRoomBit = 0x04;
constexpr uint8_t kCanChangeTypeBit = 0x08;
constexpr uint8_t kCanTrapBit = 0x10;
constexpr uint8_t kCanBlockFxBit = 0x20;
constexpr uint8_t kHasTrapBit = 0x40;

}  // namespace

int MapBlockSetting::GetBorderTypeOrSlopeDirInView() const {
    return _slopeTypeInView != SlopeType::None ? _slopeDirInView : _borderType;
}

// Sets initial and final type alike. Example: 0x1D gives type 1, Ground, with the boss room,
// change and trap flags on. Pieces shown before are only forgotten, not destroyed, so they must be
// removed beforehand.
void MapBlockSetting::InitFromByte(int id_x, int id_z, uint8_t value) {
    _id_x = id_x;
    _id_z = id_z;
    _initType = _finalType = static_cast<BlockType>(value & kTypeBits);
    _bossRoom = value & kBossRoomBit;
    _canChangeType = value & kCanChangeTypeBit;
    _canTrap = value & kCanTrapBit;
    _canBlockFx = value & kCanBlockFxBit;
    _hasTrap = _hasTrapChanged = value & kHasTrapBit;
    _hasFloatingTrapChanged = false;

    ForgetBorder();
    _underneathRoot = nullptr;
    _underneathPieces.clear();
}

// Writes the initial state, so changes to the final type or trap are not included. A type other
// than Ground or DeathFall is written as 0, Wall.
uint8_t MapBlockSetting::ConvertToByte() const {
    const bool isOpen = _initType == BlockType::Ground || _initType == BlockType::DeathFall;
    return (isOpen ? static_cast<uint8_t>(_initType) : 0) | (_bossRoom ? kBossRoomBit : 0) |
           (_canChangeType ? kCanChangeTypeBit : 0) | (_canTrap ? kCanTrapBit : 0) |
           (_canBlockFx ? kCanBlockFxBit : 0) | (_hasTrap ? kHasTrapBit : 0);
}

Node* MapBlockSetting::GetTr() const {
    return node();
}

void MapBlockSetting::SetPos(const Vec3& pos) {
    node()->SetLocalPosition(pos);
}

void MapBlockSetting::SetScale(const Vec3& scale) {
    node()->SetLocalScale(scale);
}

void MapBlockSetting::DestroyObj(Node* obj) {
    if (obj) Destroy(obj);
}

void MapBlockSetting::MakeBorder(int floor, MapBlockMaker* mapBlockMaker, MapBlockMaker::PrefabMainType prefabMainType,
                                 int borderType, SlopeType slopeType, int slopeDir) {
    if (!mapBlockMaker) return DestroyBorder(nullptr);
    // The slope direction is left out of the comparison because a new direction needs only a turn,
    // not new pieces.
    if (prefabMainType == _prefabMainType && borderType == _borderType && slopeType == _slopeTypeInView) {
        if (std::exchange(_slopeDirInView, slopeDir) != slopeDir && slopeType != SlopeType::None && _sideBorder) {
            _sideBorder->SetLocalEuler(kUp * MapBlockMaker::GetSlopeEulerAngleY(slopeDir));
        }
        return;
    }

    DestroyBorder(mapBlockMaker);
    // These fields are set after DestroyBorder, which resets them, and before MakeSideBorder,
    // whose argument is read from them.
    _prefabMainType = prefabMainType;
    _borderType = borderType;
    _slopeTypeInView = slopeType;
    _slopeDirInView = slopeDir;
    _sideBorder =
        mapBlockMaker->MakeSideBorder(floor, prefabMainType, GetBorderTypeOrSlopeDirInView(), node(), slopeType);
    mapBlockMaker->MakeCornerBorders(floor, prefabMainType, borderType, node(), _cornerBorders);
}

// The maker only signals that pooling is wanted. This also clears the batched flag, which
// DestroyUnderneath reads, so a batched block's column has to go first.
void MapBlockSetting::DestroyBorder(MapBlockMaker* mapBlockMaker) {
    const bool pools = mapBlockMaker && !_batched;
    pools ? MapBlockMaker::DestroySideBorder(_sideBorder) : DestroyObj(_sideBorder);
    for (Node* corner : std::views::reverse(_cornerBorders))
        pools ? MapBlockMaker::DestroyCornerBorder(corner) : DestroyObj(corner);
    _batched = false;
    ForgetBorder();
}

void MapBlockSetting::ForgetBorder() {
    _prefabMainType = MapBlockMaker::PrefabMainType::None;
    _borderType = _slopeDirInView = 0;
    _slopeTypeInView = SlopeType::None;
    _sideBorder = nullptr;
    _cornerBorders = {};
}

// Example: going from floor 1 to 3 with a height of 2 moves level 0 to y = -6, then adds level 1
// at -4 and level 2 at -2.
void MapBlockSetting::UpdateUnderneath(MapBlockMaker* mapBlockMaker, int floor, float floorLenY) {
    DestroyUnderneath(mapBlockMaker, floor);
    for (int level = 0; level < std::ssize(_underneathPieces); ++level) {
        if (Node* piece = _underneathPieces[level]) piece->SetLocalPosition(kUp * (floorLenY * (level - floor)));
    }
    if (floor < 1 || !mapBlockMaker) return;

    if (!_underneathRoot) _underneathRoot = Node::Create("Underneath", node());
    for (int level = static_cast<int>(_underneathPieces.size()); level < floor; ++level) {
        Node* piece = mapBlockMaker->MakeUnderneath(_underneathRoot, level, floor, floorLenY);
        // Stops rather than skip a level, since a piece's index in the list is its level.
        if (!piece) return;
        _underneathPieces.emplace_back(piece);
    }
}

// Removes from the top down, so the remaining indexes still match their levels. A negative floor
// counts as 0 and clears the column.
void MapBlockSetting::DestroyUnderneath(MapBlockMaker* mapBlockMaker, int topFloor) {
    for (; std::ssize(_underneathPieces) > std::max(topFloor, 0); _underneathPieces.pop_back()) {
        Node* piece = _underneathPieces.back();
        mapBlockMaker && !_batched ? MapBlockMaker::DestroyUnderneath(piece) : DestroyObj(piece);
    }
}

}  // namespace Ostrevan::Ingame::Setting
