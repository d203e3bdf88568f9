#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/setup/records/map_block_setting.h"
#include "core/array_2d.h"
#include "engine/scene/task.h"

namespace Ostrevan::inline Tool {
class CoroutineTimer;
}

namespace Ostrevan::Ingame::Setting {

// A stage's grid of blocks, centred on the origin; each block is a rectangle of tiles.
//
// The grid is gathered from the block objects under this node on first use and never rebuilt. A baked stage
// holds no block objects, only the compact form from which ConvertBytesToBlocks makes them. Operations whose
// names end in Data change a block's initial state as well as its final one. All of them ignore missing blocks.
class MapSetting : public Component {
public:
    using BlockType = MapBlockSetting::BlockType;
    using BlockGrid = Array2D<MapBlockSetting*>;
    using BlockHandler = std::function<void(MapBlockSetting*)>;

    // One column of the compact form.
    struct BlockByteArr {
        std::vector<uint8_t> bytes;
        std::vector<uint8_t> nonZeroFloors;  // From the column's first raised block to its last.
        int nonZeroFloorStartIndex = 0;

        OSV_FIELDS(bytes, nonZeroFloors, nonZeroFloorStartIndex)
    };

    // One sloped block of the compact form.
    struct SlopeByte {
        int idX = 0;
        int idZ = 0;
        uint8_t maxSlopePieceNumber = 0;
        uint8_t slopePieceNumber = 0;
        uint8_t slopeDir = 0;

        OSV_FIELDS(idX, idZ, maxSlopePieceNumber, slopePieceNumber, slopeDir)
    };

    static constexpr float FloatToler = 0.0001f;
    static constexpr float TilePos_y = 0.0f;

    Handle<MapBlockMaker> mapBlockMaker;
    float tileLen_x = 1.0f;
    float tileLen_z = 1.0f;
    int tileCountPerBlock_x = 1;
    int tileCountPerBlock_z = 1;
    int blockCount_x = 0;
    int blockCount_z = 0;
    float blockLen_y = 1.0f;  // The height of one floor.

    // The compact form and its summary. Read the summary through GetMaxFloor, HasFloors and HasSlope.
    int _maxFloor = 0;
    bool _hasFloors = false;
    bool _hasSlope = false;
    std::vector<BlockByteArr> _blockByteArrs;
    std::vector<SlopeByte> _slopeBytes;

    OSV_FIELDS(Optional(mapBlockMaker), tileLen_x, tileLen_z, tileCountPerBlock_x, tileCountPerBlock_z, blockCount_x,
               blockCount_z, blockLen_y, _maxFloor, _hasFloors, _hasSlope, _blockByteArrs, _slopeBytes)

    void Check(std::vector<std::string>& problems) const override;

    // Geometry.
    int GetTileCount_x() const { return blockCount_x * tileCountPerBlock_x; }
    int GetTileCount_z() const { return blockCount_z * tileCountPerBlock_z; }
    float GetBlockLen_x() const { return tileLen_x * tileCountPerBlock_x; }
    float GetBlockLen_z() const { return tileLen_z * tileCountPerBlock_z; }
    float GetMinPos_x() const { return -0.5f * tileLen_x * GetTileCount_x(); }
    float GetMinPos_z() const { return -0.5f * tileLen_z * GetTileCount_z(); }
    float GetTileStart_x(int id_x) const { return GetMinPos_x() + tileLen_x * id_x; }
    float GetTileStart_z(int id_z) const { return GetMinPos_z() + tileLen_z * id_z; }
    float GetTileCenter_x(int id_x) const { return GetTileStart_x(id_x) + 0.5f * tileLen_x; }
    float GetTileCenter_z(int id_z) const { return GetTileStart_z(id_z) + 0.5f * tileLen_z; }
    float GetBlockStart_x(int blockId_x) const { return GetMinPos_x() + GetBlockLen_x() * blockId_x; }
    float GetBlockStart_z(int blockId_z) const { return GetMinPos_z() + GetBlockLen_z() * blockId_z; }
    float GetBlockCenter_x(int blockId_x) const { return GetBlockStart_x(blockId_x) + 0.5f * GetBlockLen_x(); }
    float GetBlockCenter_z(int blockId_z) const { return GetBlockStart_z(blockId_z) + 0.5f * GetBlockLen_z(); }
    // Not clamped; -1 for a coordinate that is not finite or too far out to number.
    int GetBlockIdForPos(bool forIdX, float pos) const;

    // The grid, which is none when a block count is 0. Its cells may be empty.
    const BlockGrid* GetBlockArr(bool refresh = false);
    MapBlockSetting* GetBlock(int blockId_x, int blockId_z);
    MapBlockSetting* GetBlock(const Vec3& pos);
    MapBlockSetting* GetBlockData(const Vec3& pos, int floorMin, int floorMax);
    bool TryGetGroundRange(float& posMin_x, float& posMax_x, float& posMin_z, float& posMax_z);
    void UpdateBlockSiblingIndex();

    // Types, traps and locks.
    void ChangeBlockTypeData(int blockId_x, int blockId_z, BlockType blockType);
    void ChangeBlockType(int blockId_x, int blockId_z, BlockType blockType);
    void ChangeTrapOnOffData(int blockId_x, int blockId_z, bool onOff);
    void ChangeTrapOnOffData(const Vec3& pos, bool onOff);
    void ChangeTrapOnOff(int blockId_x, int blockId_z, bool onOff);
    // This form also rebuilds the views around the block.
    void ChangeTrapOnOff(const Vec3& pos, bool onOff);
    void ChangeFloatingTrapOnOff(int blockId_x, int blockId_z, bool onOff);
    void SetNoChangeByUser(bool onOff);
    void SetNoTrapByUser(bool onOff);
    void SetNoTrapByUser(int blockId_x, int blockId_z, bool onOff);
    bool CanUserTrap(int blockId_x, int blockId_z);
    // These four leave the summary of floors and slopes alone: follow them with the texts or the compact form.
    void ChangeBlockFloorData(int blockId_x, int blockId_z, int floor);
    void ChangeBlockSlopeData(int blockId_x, int blockId_z, int maxSlopePieceNumber, int slopePieceNumber,
                              int slopeDir);
    void ResetAllBlockData();
    void ClearAllBlockChanges();

    // Floors, slopes and heights, of the final state.
    void FloorUp(MapBlockSetting* block);
    void FloorDown(MapBlockSetting* block);
    void SlopeUp(MapBlockSetting* block, int maxSlopePieceNumber, int slopeDir);
    void SlopeDown(MapBlockSetting* block, int maxSlopePieceNumber, int slopeDir);
    void ChangeSlopeDir(MapBlockSetting* block, int slopeDir);
    void ClearFloorSlope(MapBlockSetting* block);
    void FloorUp(int blockId_x, int blockId_z) { FloorUp(GetBlock(blockId_x, blockId_z)); }
    void FloorDown(int blockId_x, int blockId_z) { FloorDown(GetBlock(blockId_x, blockId_z)); }
    void SlopeUp(int blockId_x, int blockId_z, int maxSlopePieceNumber, int slopeDir);
    void SlopeDown(int blockId_x, int blockId_z, int maxSlopePieceNumber, int slopeDir);
    void ChangeSlopeDir(int blockId_x, int blockId_z, int slopeDir);
    void ClearFloorSlope(int blockId_x, int blockId_z) { ClearFloorSlope(GetBlock(blockId_x, blockId_z)); }
    void SetFloorSlope(int blockId_x, int blockId_z, const FloorInfo* floorInfo);
    void UpdateFloors();
    void UpdateSlope();
    bool HasFloors();
    int GetMaxFloor();
    bool HasSlope();
    float GetBlockPosY(const MapBlockSetting* block) const;
    float GetSlopePosOffsetY(int slopePieceNumber, int maxSlopePieceNumber, float ratio) const;
    float GetPosY(const Vec3& pos);

    // The boss room and the ring of wall around it. Handlers also get the empty cells.
    bool TryGetBossRoomWallRange(int& blockIdMin_x, int& blockIdMax_x, int& blockIdMin_z, int& blockIdMax_z);
    void SetBossRoomWall(int blockIdMin_x, int blockIdMax_x, int blockIdMin_z, int blockIdMax_z, int waveBaseBlockId_x,
                         int waveBaseBlockId_z, const BlockHandler& outerBlockHandler,
                         const BlockHandler& innerBlockHandler, const BlockHandler& waveBaseBlockHandler);
    void SetBossRoomWallData(int blockIdMin_x, int blockIdMax_x, int blockIdMin_z, int blockIdMax_z,
                             int waveBaseBlockId_x, int waveBaseBlockId_z);
    // Without handlers, these set and clear the marks that keep the room out of a user map's texts.
    void SetBossRoomWall(int blockIdMin_x, int blockIdMax_x, int blockIdMin_z, int blockIdMax_z, int waveBaseBlockId_x,
                         int waveBaseBlockId_z);
    void ClearBossRoomWall(int blockIdMin_x, int blockIdMax_x, int blockIdMin_z, int blockIdMax_z);
    void ClearBossRoomWall(int blockIdMin_x, int blockIdMax_x, int blockIdMin_z, int blockIdMax_z,
                           const BlockHandler& blockHandler);
    void ClearBossRoomWallData(int blockIdMin_x, int blockIdMax_x, int blockIdMin_z, int blockIdMax_z);
    void ClearAllBossRoomWalls();
    void DumpBossRoomWall(std::string_view title);

    // Picking a block by a touch ray.
    void InitTouchInfo();
    void GetClosestFloor(float pos_y, int& floorMin, int& floorMax);
    MapBlockSetting* GetHitBlockData(const Vec3& rayOrigin, const Vec3& rayDir, Vec3& hitPos);

    // The compact form. Folding destroys the block objects; a form that does not fit the grid is refused whole.
    void ConvertBlocksToBytes();
    void ConvertBytesToBlocks();
    Task ConvertBytesToBlocksAsync(CoroutineTimer* timer);

    // The text forms of a user map, relative to a pivot block. Applying one does not rebuild the views.
    std::string GetBlockTypeString(BlockType blockType, int pivotBlockX, int pivotBlockZ);
    void ApplyBlockTypeString(BlockType blockType, std::string_view str, int pivotBlockX, int pivotBlockZ);
    std::string GetTrapOnOffString(int pivotBlockX, int pivotBlockZ);
    void ApplyTrapOnOffString(std::string_view str, int pivotBlockX, int pivotBlockZ);
    std::string GetBlockFloorString(int pivotBlockX, int pivotBlockZ);
    void ApplyBlockFloorString(std::string_view str, int pivotBlockX, int pivotBlockZ);
    std::string GetBlockSlopeString(int pivotBlockX, int pivotBlockZ);
    void ApplyBlockSlopeString(std::string_view str, int pivotBlockX, int pivotBlockZ);

    // Views.
    void UpdateBlockTr(MapBlockSetting* block) const;
    void UpdateBlockView(MapBlockSetting* block);
    static bool IsNeighborWallView(const MapBlockSetting* neighborBlock);
    static bool IsNeighborGroundDropView(const MapBlockSetting* neighborBlock);
    int GetWallBorderType(const MapBlockSetting* block);
    int GetGroundDropBorderType(const MapBlockSetting* block);
    void UpdateAllBlockViews();
    void ResetAllBlockViews();
    Task UpdateAllBlockViewsAsync(CoroutineTimer* timer);
    Task ResetAllBlockViewsAsync(CoroutineTimer* timer);
    void ApplyBlockChangeToView(int blockId_x, int blockId_z);
    void CombineMeshes();
    void ChangeMapBlockMaker(MapBlockMaker* newMaker, bool instant);

private:
    // Visits every block, from the highest ids down, z running fastest.
    template <class Visit>
    void ForEachBlock(Visit visit) {
        if (!GetBlockArr()) return;
        for (int x = _blockArr.sizeX() - 1; x >= 0; --x) {
            for (int z = _blockArr.sizeZ() - 1; z >= 0; --z) {
                if (MapBlockSetting* block = _blockArr(x, z)) visit(*block);
            }
        }
    }

    // Visits the cells of a rectangle that lie in the grid, empty ones too.
    void ForEachCell(int min_x, int max_x, int min_z, int max_z, const BlockHandler& handler);
    bool TryGetBlockRange(bool (*counts)(const MapBlockSetting&), int& min_x, int& max_x, int& min_z, int& max_z);
    void NoteRaised(const FloorInfo& info);
    void NoteChanged(const FloorInfo& before, const FloorInfo& after);
    MapBlockSetting* PickInSlabs(const Vec3& rayOrigin, const Vec3& rayDir, int floorMin, int floorMax, Vec3& hitPos);
    MapBlockSetting* PickOnPlanes(const Vec3& rayOrigin, const Vec3& rayDir, int floorMin, int floorMax, Vec3& hitPos);
    bool FitsGrid(const std::vector<BlockByteArr>& columns) const;
    bool RestoreBlock(int x, int z, const BlockByteArr& column);
    void RestoreSlopes(const std::vector<SlopeByte>& slopes);
    int GetBorderType(const MapBlockSetting* block, bool (*looksSame)(const MapBlockSetting*));

    BlockGrid _blockArr;
    bool _hasBlockArr = false;
    bool _badFloors = false;
    bool _badSlope = false;

    bool _hasTouchInfo = false;
    float _mapHalfLen_x = 0.0f;
    float _mapHalfLen_z = 0.0f;
    float _touchBlockLen_y = 0.0f;
    float _touchBlockLenRev_y = 0.0f;
};

}  // namespace Ostrevan::Ingame::Setting
