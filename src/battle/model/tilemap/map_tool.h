#pragma once

#include "battle/model/tilemap/tile_grid.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"

namespace Ostrevan::Ingame::Model {

// What the layers of a tile map share: the arithmetic between positions, tiles and blocks, and everything that
// is measured from the stage's blocks. `forIdX` picks the axis. Indexes called loose may lie outside the map.
class MapTool {
public:
    static constexpr float FloatToler = 1e-4f;

    MapTool(Setting::MapSetting* mapSetting, bool hasBossRoom);

    void SetMapSetting(Setting::MapSetting* mapSetting);
    Setting::MapSetting* GetMapSetting() const { return _mapSetting; }
    void ResetMapTool() { bossRoomOn = false; }

    // Tiles.
    float GetTileLen(bool forIdX) const { return forIdX ? tileLen_x : tileLen_z; }
    int GetMax(bool forIdX) const { return forIdX ? max_x : max_z; }
    IntRange GetAllTiles() const { return {0, max_x, 0, max_z}; }
    bool IsTileInMap(int x, int z) const { return GetAllTiles().Contains(x, z); }
    bool AreTilesInMap(const IntRange& tiles) const { return GetAllTiles().DoesCover(tiles); }
    float GetTileStartPos(bool forIdX, int id) const {
        return (forIdX ? minPos_x : minPos_z) + GetTileLen(forIdX) * id;
    }
    float GetTileCenterPos(bool forIdX, int id) const {
        return GetTileStartPos(forIdX, id) + GetTileLen(forIdX) * 0.5f;
    }
    // Position to tile is inline: the wall and zone tests ask for several on every move, and each call fixes the axis.
    // A coordinate on a boundary belongs to the upper tile, unless `preferLower`.
    int GetLooseTileIdForPos(bool forIdX, float pos, bool preferLower) const {
        const float offset = pos - (forIdX ? minPos_x : minPos_z);
        const int id = ToInt(offset * (forIdX ? tileLenRev_x : tileLenRev_z));
        if (offset >= 0.0f) return preferLower && pos - GetTileStartPos(forIdX, id) < FloatToler ? id - 1 : id;
        // Below the map the quotient was rounded up.
        return preferLower || GetTileStartPos(forIdX, id) - pos >= FloatToler ? id - 1 : id;
    }
    int GetValidLooseTileIdForPos(bool forIdX, float pos, bool preferLower) const {
        return Clamp(GetLooseTileIdForPos(forIdX, pos, preferLower), 0, GetMax(forIdX));
    }
    TileId GetValidTileIdForPos(const Vec3& pos) const {
        return {GetValidLooseTileIdForPos(true, pos.x, false), GetValidLooseTileIdForPos(false, pos.z, false)};
    }
    // The loose tiles under a span. One that ends on a boundary does not reach into the next tile.
    void GetTileIdRange(bool forIdX, float posMin, float posMax, int& idMin, int& idMax) const {
        idMin = GetLooseTileIdForPos(forIdX, posMin, false);
        idMax = GetLooseTileIdForPos(forIdX, posMax, true);
    }
    IntRange GetTileIdRange(float posMin_x, float posMax_x, float posMin_z, float posMax_z) const {
        IntRange tiles;
        GetTileIdRange(true, posMin_x, posMax_x, tiles.min_x, tiles.max_x);
        GetTileIdRange(false, posMin_z, posMax_z, tiles.min_z, tiles.max_z);
        return tiles;
    }
    // The loose tiles under the square of half size `radius`.
    IntRange GetTileIdRange(const Vec3& pos, float radius) const {
        return GetTileIdRange(pos.x - radius, pos.x + radius, pos.z - radius, pos.z + radius);
    }

    // Blocks.
    int GetBlockCountX() const { return _blockCount_x; }
    int GetBlockCountZ() const { return _blockCount_z; }
    float GetBlockStartPos(bool forIdX, int id) const;
    float GetBlockCenterPos(bool forIdX, int id) const;
    int GetBlockIdForPos(bool forIdX, float pos) const;
    IntRange GetBlockTileIds(const IntRange& blocks) const;
    IntRange GetBlockTileIds(int blockIdX, int blockIdZ) const {
        return GetBlockTileIds({blockIdX, blockIdX, blockIdZ, blockIdZ});
    }
    // The loose blocks touched by a circle; all -1 on a map without blocks.
    IntRange GetBlockIdRange(const Vec3& pos, float radius) const;
    bool IsOriginalHighWall(int x, int z) const;
    Setting::MapBlockSetting* GetHitBlockData(const Vec3& rayOrigin, const Vec3& rayDir, Vec3& hitPos) const;

    // Floors.
    float GetPosY(const Vec3& pos) const;
    const Setting::FloorInfo* GetFloorInfo(const Vec3& pos) const;
    const Setting::FloorInfo* GetHighFloorInfo(const Vec3& pos1, const Vec3& pos2) const;
    // Where a moving square first meets a block higher than the limit, an empty cell or the map's edge.
    bool TryGetHitHighFloor(const Vec3& start, const Vec3& delta, float radius, const Setting::FloorInfo* floorLimit,
                            float& hitRatio) const;

    // Boards, measured from the blocks as authored.
    BoolGrid MakeOnOff() const { return BoolGrid(max_x + 1, max_z + 1); }
    void MeasureGround(BoolGrid& onOff, bool withFloorSlope);
    void MeasureAir(BoolGrid& onOff, bool withFloorSlope);
    void MeasureBossRoom(BoolGrid& onOff) const;
    // The tiles along block edges that cannot be walked across; none on a flat map.
    const BoolGrid* GetFloorDisconnected();
    // Both none on a map without boss-room walls.
    const BoolGrid* GetBossRoomTiles();
    const RunTable* GetBossRoomLines();
    // True everywhere on a map without boss-room walls.
    bool IsInBossRoom(const Vec3& pos, float radius);
    // The square around `pos` against a board: lying in the map with every tile on, and touching some on tile.
    bool DoesCoverAll(const RunTable& lines, const Vec3& pos, float radius) const;
    bool DoesOverlap(const BoolGrid& onOff, const Vec3& pos, float radius) const;

    // Distances in world units, between far ends.
    float GetDist(int diff_x, int diff_z) const;
    float GetRangeDist(const IntRange& range1, const IntRange& range2) const;
    float GetTileToRangeDist(const IntRange& range, int x, int z) const { return GetRangeDist(range, {x, x, z, z}); }
    bool TryGetTileToRangeDist(const IntRange& range, int x, int z, float& dist) const;

    float tileLen_x = 1.0f, tileLen_z = 1.0f;
    float tileLenRev_x = 1.0f, tileLenRev_z = 1.0f;
    int max_x = -1, max_z = -1;
    float minPos_x = 0.0f, minPos_z = 0.0f;
    float blockLen_x = 1.0f, blockLen_z = 1.0f;
    bool hasFloors = false;
    bool hasSlope = false;
    bool bossRoomOn = false;

private:
    Setting::MapBlockSetting* GetBlock(int blockId_x, int blockId_z) const;
    IntRange GetOrderedTileIdRange(const Vec3& pos, float radius) const;
    void MeasureBlocks(BoolGrid& onOff, bool (*isOn)(const Setting::MapBlockSetting&),
                       const BoolGrid* floorDisconnected) const;
    void MeasureFloorDisconnected();
    void RecordFloorDisconnected(int blockId_x, int blockId_z, TileDir dir);

    Handle<Setting::MapSetting> _mapSetting;
    int _blockCount_x = 0, _blockCount_z = 0;
    int _tileCountPerBlock_x = 0, _tileCountPerBlock_z = 0;

    bool _hasBossRoom;
    BoolGrid _bossRoomTiles;
    RunTable _bossRoomLines;
    BoolGrid _floorDisconnected;
    bool _badFloorDisconnected = true;
};

}  // namespace Ostrevan::Ingame::Model
