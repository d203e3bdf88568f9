// A small editor without views or panel: a settings record with a palette, the unit manager with its makers, and
// optionally a board of blocks over a test grid, for the tests of the map units.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/setup/records/unit_view_data.h"
#include "battle/setup/records/use_map_setting_data.h"
#include "battle/setup/records/use_map_unit_data.h"
#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/io/use_map_cost_checker.h"
#include "mapeditor/units/no_more_trap_range_checker.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_counter.h"
#include "mapeditor/units/use_map_unit_maker.h"
#include "mapeditor/units/use_map_unit_maker_mngr.h"
#include "mapeditor/units/use_map_unit_mngr.h"
#include "mapeditor/units/use_map_unit_to_block.h"
#include "support/tables.h"
#include "support/test_map.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap::Testing {

using Setting::UseMapUnitData;
using UnitType = UseMapUnitData::UnitType;

// One palette entry as a scene would give it. Trap, wave-base and death-fall entries carry battle unit data.
struct EntryShape {
    UnitType type = UnitType::Trap;
    int cost = 1;
    int maxCount = -1;
    std::vector<UseMapUnitData::BlockOffset> range;
    int setId = 0;
    bool exclusive = false;
    bool noDestroy = false;
    int unitId = 0;
};

inline UseMapUnitData* MakeEntry(const EntryShape& shape) {
    Node* node = Node::Create("Entry");
    node->AddComponent<Setting::UnitViewData>()->unitData.id = shape.unitId;
    auto* data = node->AddComponent<UseMapUnitData>();
    data->unitType = shape.type;
    data->cost = shape.cost;
    data->maxCount = shape.maxCount;
    data->onGround = true;
    data->noMoreTrapRange = shape.range;
    data->noMoreTrapRangeSetId = shape.setId;
    data->exclusiveNoMoreTrapRange = shape.exclusive;
    data->noDestroy = shape.noDestroy;
    return data;
}

class UnitsTest : public Ostrevan::Testing::WorldTest {
protected:
    UnitsTest() { ClearTables(); }
    ~UnitsTest() override { ClearTables(); }

    // Makes the editor with this palette, and a wave base when given; the budgets get the given maxima.
    void MakeEditor(const std::vector<EntryShape>& palette, int terrainMax = 100, int trapMax = 100,
                    std::optional<EntryShape> waveBase = std::nullopt) {
        std::vector<UseMapUnitData*> entries;
        for (const EntryShape& shape : palette) entries.push_back(MakeEntry(shape));
        MakeEditorOf(entries, terrainMax, trapMax, waveBase ? MakeEntry(*waveBase) : nullptr);
    }

    // Without `makeMakers` the makers are left to the caller.
    void MakeEditorOf(const std::vector<UseMapUnitData*>& palette, int terrainMax = 100, int trapMax = 100,
                      UseMapUnitData* waveBase = nullptr, bool makeMakers = true) {
        settings = Node::Create("Settings")->AddComponent<Setting::UseMapSettingData>();
        for (UseMapUnitData* entry : palette) settings->deployableObjPrefabs.emplace_back(entry);
        if (waveBase) {
            settings->waveBasePrefab = waveBase;
            settings->waveBasePos = Node::Create("WaveBasePos");
        }
        unitMngr = std::make_unique<UseMapUnitMngr>(settings, nullptr, nullptr, nullptr, nullptr);
        if (makeMakers) makers()->MakeUnitMakers();
        makers()->GetCostChecker()->Set(terrainMax, trapMax);
    }

    // Adds a board over the grid (see MakeTestMap) with its attachment rules.
    void MakeBoard(const Ostrevan::Testing::MapRows& rows) {
        map = Ostrevan::Testing::MakeTestMap(rows);
        blockArr = std::make_unique<UseMapBlockArr>(map, nullptr);
        checker = std::make_unique<NoMoreTrapRangeChecker>(unitMngr.get(), blockArr.get());
        toBlock = std::make_unique<UseMapUnitToBlock>(map, unitMngr.get(), blockArr.get(), nullptr, checker.get(),
                                                      nullptr, nullptr);
        checker->InitNoMoreTrapCount();
    }

    UseMapUnitMakerMngr* makers() const { return unitMngr->GetUnitMakerMngr(); }
    UseMapUnitMaker* maker(int btnId) const { return makers()->GetBtnUnitMaker(btnId); }
    UseMapCostChecker* budgets() const { return makers()->GetCostChecker(); }
    int count(int btnId) const { return maker(btnId)->GetCounter()->GetCount(); }
    UseMapBlock* block(int x, int z) const { return blockArr->GetBlock(x, z); }

    UseMapUnit* Make(int btnId, int x, int z, int rotationCount = 0) {
        UseMapUnit* unit = unitMngr->MakeUnit(maker(btnId), Vec3(x, 0, z), x, z, nullptr);
        unit->SetRotationCount(rotationCount);
        return unit;
    }
    // Places a unit as the board places saved ones: attached where it stands, without asking.
    UseMapUnit* Attach(int btnId, int x, int z, int rotationCount = 0) {
        UseMapUnit* unit = Make(btnId, x, z, rotationCount);
        toBlock->AttachUnitToBlock(unit, block(x, z));
        return unit;
    }
    bool CanAttach(int btnId, int x, int z, int rotationCount = 0) const {
        return toBlock->CanAttachToBlock(maker(btnId), block(x, z), false, rotationCount, false);
    }

    Setting::UseMapSettingData* settings = nullptr;
    std::unique_ptr<UseMapUnitMngr> unitMngr;
    Setting::MapSetting* map = nullptr;
    std::unique_ptr<UseMapBlockArr> blockArr;
    std::unique_ptr<NoMoreTrapRangeChecker> checker;
    std::unique_ptr<UseMapUnitToBlock> toBlock;
};

}  // namespace Ostrevan::Ingame::UseMap::Testing
