#pragma once

#include <cstdint>

#include "battle/setup/records/map_block_maker.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Setting {

// One block of a stage's grid and the pieces that show it. Its initial state is what a map is reset to; its
// final state is what the battle and the map editor change.
class MapBlockSetting : public Component {
public:
    using FloorInfo = Setting::FloorInfo;
    enum class BlockType { Wall, Ground, DeathFall };

    int _id_x = 0;
    int _id_z = 0;

    BlockType _initType = BlockType::Wall;
    bool _bossRoom = false;
    bool _canChangeType = true;
    bool _canTrap = true;
    bool _canBlockFx = true;  // The map editor shows its markers here.
    bool _hasTrap = false;
    FloorInfo _initFloorInfo;

    BlockType _finalType = BlockType::Wall;
    bool _hasTrapChanged = false;
    bool _hasFloatingTrapChanged = false;
    FloorInfo _finalFloorInfo;

    // What is shown now.
    MapBlockMaker::PrefabMainType _prefabMainType = MapBlockMaker::PrefabMainType::None;
    int _borderType = 0;
    MapBlockMaker::SlopeType _slopeTypeInView = MapBlockMaker::SlopeType::None;
    int _slopeDirInView = 0;
    Handle<Node> _sideBorder;
    MapBlockMaker::CornerBorders _cornerBorders;
    Handle<Node> _underneathRoot;

    OSV_FIELDS(_id_x, _id_z, _initType, _bossRoom, _canChangeType, _canTrap, _canBlockFx, _hasTrap, _initFloorInfo,
               _finalType, _hasTrapChanged, _hasFloatingTrapChanged, _finalFloorInfo)

    void SetNoChangeByUser(bool onOff) { _noChangeByUser = onOff; }
    bool CanUserChangeType() const { return _canChangeType && !_noChangeByUser; }
    void SetNoTrapByUser(bool onOff) { _noTrapByUser = onOff; }
    bool CanUserTrap() const { return _canTrap && !_noTrapByUser; }
    void SetNoSaveBlockType(bool onOff) { _noSaveBlockType = onOff; }
    bool IsNoSaveBlockType() const { return _noSaveBlockType; }

    // Batched pieces are part of a merged mesh, so they are destroyed instead of pooled.
    bool IsBatched() const { return _batched; }
    void SetBatched() { _batched = true; }
    bool IsViewChangeOff() const { return _viewChangeOff; }
    void SetViewChangeOff() { _viewChangeOff = true; }

    int GetFloor() const { return _finalFloorInfo.floor; }
    int GetBorderTypeOrSlopeDirInView() const;

    // The one-byte form holds the initial type and flags, but not the floor.
    void InitFromByte(int id_x, int id_z, uint8_t value);
    uint8_t ConvertToByte() const;

    Node* GetTr() const;
    void SetPos(const Vec3& pos);
    void SetScale(const Vec3& scale);
    static void DestroyObj(Node* obj);

    // Leaves the pieces alone when they already show what is asked for.
    void MakeBorder(int floor, MapBlockMaker* mapBlockMaker, MapBlockMaker::PrefabMainType prefabMainType,
                    int borderType, MapBlockMaker::SlopeType slopeType, int slopeDir);
    void DestroyBorder(MapBlockMaker* mapBlockMaker);
    // The column under a raised block, one piece a floor.
    void UpdateUnderneath(MapBlockMaker* mapBlockMaker, int floor, float floorLenY);
    void DestroyUnderneath(MapBlockMaker* mapBlockMaker, int topFloor);

private:
    void ForgetBorder();

    std::vector<Handle<Node>> _underneathPieces;  // By floor.
    bool _noChangeByUser = false;
    bool _noTrapByUser = false;
    bool _noSaveBlockType = false;
    bool _batched = false;
    bool _viewChangeOff = false;
};

}  // namespace Ostrevan::Ingame::Setting
