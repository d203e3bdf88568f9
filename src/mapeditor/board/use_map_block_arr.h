#pragma once

#include <memory>
#include <vector>

namespace Ostrevan::Ingame::Setting {
class MapSetting;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class UseMapBlock;
class UseMapBoardView;
class UseMapUnit;

// The editor board's cells, one block for each cell of the stage grid, owned for the life of the board. The block of
// cell (x, z) sits at index x * count_z + z.
class UseMapBlockArr {
public:
    // Either may be absent; without a grid the board has no blocks.
    UseMapBlockArr(Setting::MapSetting* mapSetting, UseMapBoardView* boardView);
    ~UseMapBlockArr();
    UseMapBlockArr(const UseMapBlockArr&) = delete;
    UseMapBlockArr& operator=(const UseMapBlockArr&) = delete;

    int GetBlockCount_x() const { return _blockCount_x; }
    int GetBlockCount_z() const { return _blockCount_z; }
    const std::vector<std::unique_ptr<UseMapBlock>>& GetBlocks() const { return _blocks; }
    bool HasBlocks() const { return !_blocks.empty(); }

    // None outside the grid.
    UseMapBlock* GetBlock(int x, int z) const;
    // The cell's attached unit, else its terrain unit.
    UseMapUnit* GetBlockUnit(int x, int z) const;
    UseMapBlock* GetUnitBlock(const UseMapUnit* unit) const;

private:
    int _blockCount_x = 0;
    int _blockCount_z = 0;
    std::vector<std::unique_ptr<UseMapBlock>> _blocks;
};

}  // namespace Ostrevan::Ingame::UseMap
