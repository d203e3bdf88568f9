// A whole editor board over a small stage, with its views, palette and boss room, for the board's rule tests.
#pragma once

#include <gtest/gtest.h>

#include "battle/setup/records/components.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/unit_view_data.h"
#include "battle/setup/records/use_map_setting_data.h"
#include "battle/setup/records/use_map_unit_data.h"
#include "core/components.h"
#include "engine/anim/components.h"
#include "engine/audio/components.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/board/use_map_block_geo.h"
#include "mapeditor/board/use_map_block_path.h"
#include "mapeditor/board/use_map_board.h"
#include "mapeditor/board/use_map_boss_room.h"
#include "mapeditor/components.h"
#include "mapeditor/io/use_map_cost_checker.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_maker.h"
#include "mapeditor/units/use_map_unit_maker_mngr.h"
#include "mapeditor/units/use_map_unit_mngr.h"
#include "mapeditor/view/use_map_board_view.h"
#include "mapeditor/view/use_map_unit_view.h"
#include "mapeditor/view/use_map_unit_view_pool.h"
#include "support/tables.h"
#include "support/test_map.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap {

// The stage, first row at the highest z: a walled 9 x 9 field whose start cell (4, 0) lies in a gap of the bottom wall,
// and a 3 x 3 boss room (x 3..5, z 4..6) that, with its ring, spans x 2..6 and z 3..7. The wave base stands on the
// room's centre (4, 5), the Wyvel selector above it on (4, 6). The outer wall and the start cell are fixed.
inline const Testing::MapRows BoardRows = {
    "#########",  //
    "#.......#",  //
    "#..BBB..#",  //
    "#..BBB..#",  //
    "#..BBB..#",  //
    "#.......#",  //
    "#.......#",  //
    "#.......#",  //
    "####.####",
};

// Make builds the stage and Populate fills it, in that order. Tests either call both themselves or
// inherit a SetUp that does. Between the two calls a test can change entries, costs or the budget.
class BoardTest : public Testing::WorldTest {
protected:
    using UnitData = Setting::UseMapUnitData;
    using UnitType = UnitData::UnitType;
    using Offsets = std::vector<UnitData::BlockOffset>;

    // Component types are registered in the constructor, which runs before any SetUp, so they are
    // known by the time Make adds components to nodes.
    BoardTest() {
        RegisterAnimComponents();
        RegisterAudioComponents();
        RegisterRenderComponents();
        RegisterCoreComponents();
        Setting::RegisterRecordComponents();
        RegisterEditorViewComponents();
    }
    // The body runs before the members are destroyed, so the tables are cleared while the board
    // and its views still exist.
    ~BoardTest() override { ClearTables(); }

    // Makes one palette entry: a template node carrying the unit's data, its impact area and its
    // view id. The data starts without a noMoreTrapRange, so an entry keeps no trap off until a
    // range is given to it.
    static UnitData* MakeEntry(const std::string& name, UnitType type, int unitId) {
        Node* node = Templates::Create(name, "test/" + name);
        auto* data = node->AddComponent<UnitData>();
        data->unitType = type;
        // With -1 a test can put down several of the same trap. The count test sets a real limit
        // instead.
        data->maxCount = -1;
        data->onGround = true;
        data->colliderSize = Vec3(1, 1, 1);
        data->impactAreaObj = Node::Create("Impact", node);
        node->AddComponent<Setting::UnitViewData>()->unitData.id = unitId;
        return data;
    }

    // Stands a node on the centre of a cell. It reads the centre from the map, so the map has to
    // be made first.
    Node* NodeAtCell(const std::string& name, int x, int z) const {
        Node* node = Node::Create(name);
        node->SetPosition(Vec3(map->GetBlockCenter_x(x), 0, map->GetBlockCenter_z(z)));
        return node;
    }

    // Builds the stage and the board with its palette; `Populate` then fills it as the editor does.
    void Make(const Testing::MapRows& rows = BoardRows) {
        map = Testing::MakeTestMap(rows);
        for (int x = 0; x < map->blockCount_x; ++x) {
            for (int z = 0; z < map->blockCount_z; ++z) {
                Setting::MapBlockSetting* block = map->GetBlock(x, z);
                map->UpdateBlockTr(block);
                bool outer = x == 0 || z == 0 || x == map->blockCount_x - 1 || z == map->blockCount_z - 1;
                // On the 9 x 9 stage these are the cells with x or z equal to 0 or 8. The start
                // cell (4, 0) is among them, which is why it stays ground but never gets a terrain
                // unit.
                if (outer) block->_canChangeType = false;
            }
        }
        settingData = Node::Create("Setting")->AddComponent<Setting::UseMapSettingData>();
        settingData->deployableBlockFxPrefab = Node::Create("Deployable");
        settingData->undeployableBlockFxPrefab = Node::Create("Undeployable");
        settingData->noMoreTrapRangeFxPrefab = Node::Create("Range");
        settingData->noMoreTrapWarningFxPrefab = Templates::Create("Warning");

        Node* start = NodeAtCell("Start", 4, 0);
        settingData->startPoint = start->AddComponent<UnitData>();
        settingData->startPoint->unitType = UnitType::Start;
        Node* selector = NodeAtCell("Wyvel Selector", 4, 6);
        settingData->wyvelSelector = selector->AddComponent<UnitData>();
        settingData->wyvelSelector->unitType = UnitType::WyvelSelector;
        // The wave base is given as a prefab and a separate position, unlike the start and the
        // selector, whose data sits on the node that marks their cell.
        settingData->waveBasePrefab = MakeEntry("WaveBase", UnitType::WaveBase, 800);
        settingData->waveBasePos = NodeAtCell("Wave Base", 4, 5);

        ground = MakeEntry("Ground", UnitType::Ground, 0);
        pit = MakeEntry("Pit", UnitType::DeathFall, 0);
        // Spikes keep other spikes off the cell they face.
        spikes = MakeEntry("Spikes", UnitType::Trap, 901);
        // Offsets are written for turn 0: the trap's own cell and the one above it. They turn with
        // the trap, so spikes on (2, 1) at turn 1 cover (3, 1).
        spikes->noMoreTrapRange = {{0, 0}, {0, 1}};
        goldBox = MakeEntry("GoldBox", UnitType::Trap, 902);
        // Its range is the same as that of the spikes, so where the two are treated differently,
        // this flag sets them apart.
        goldBox->noDestroy = true;
        goldBox->noMoreTrapRange = {{0, 0}, {0, 1}};
        // A stone keeps nothing off.
        stone = MakeEntry("Stone", UnitType::Trap, 903);
        // A gate turns by swapping for its turned twin, and back.
        gate = MakeEntry("Gate", UnitType::Trap, 904);
        gateTurned = MakeEntry("GateTurned", UnitType::Trap, 905);
        gate->rotatedUnitInfo = gateTurned;
        gateTurned->rotatedUnitInfo = gate;
        // The turned gate is not offered in the palette; it is tied in only through the gate's
        // rotatedUnitInfo.
        settingData->deployableObjPrefabs = {ground, pit, spikes, goldBox, stone, gate};

        objs = Node::Create("Objs");
        pool = std::make_unique<UseMapUnitViewPool>(objs);
        boardView = std::make_unique<UseMapBoardView>(map, settingData);
        boardView->GetBlockArr()->MakeBlocks(settingData);
        unitView = std::make_unique<UseMapUnitView>(map, settingData, objs, pool.get());
        board =
            std::make_unique<UseMapBoard>(map, settingData, nullptr, nullptr, boardView.get(), unitView.get(), nullptr);
        UseMapUnitMakerMngr* makers = board->GetUnitMngr()->GetUnitMakerMngr();
        makers->MakeUnitMakers();
        // Tests about cost call Set again with a smaller second number.
        makers->GetCostChecker()->Set(100, 100);
    }

    // Terrain goes down first, then the two presets on top of it, and DataLoaded closes the
    // loading. With guaranteePath false, a walled-off start stays cut off, whereas true lays
    // ground up its column.
    void Populate(bool guaranteePath = true) {
        board->MakeInitTerrainUnits(settingData, guaranteePath);
        board->MakePresetAttachedUnit_WyvelSelector(settingData);
        board->MakePresetAttachedUnit_WaveBase(settingData);
        board->DataLoaded();
    }

    // Looks the maker up by the entry's address. Make creates new entries, so a maker fetched
    // before it does not belong to the new board.
    UseMapUnitMaker* Maker(const UnitData* data) const {
        return board->GetUnitMngr()->GetUnitMakerMngr()->GetUnitMaker(data);
    }
    UseMapBlock* Block(int x, int z) const { return board->GetBlockArr()->GetBlock(x, z); }
    // A cell has two layers: the attached unit, such as a trap or preset, and the terrain unit
    // beneath it. Removing the first leaves the second in place.
    UseMapUnit* Attached(int x, int z) const { return Block(x, z)->GetAttachedUnit(); }
    // Null does not mean wall: the fixed start cell is ground without a terrain unit. FinalType
    // tells what a cell really is.
    UseMapUnit* Terrain(int x, int z) const { return Block(x, z)->GetTerrainUnit(); }
    Setting::MapBlockSetting::BlockType FinalType(int x, int z) const { return map->GetBlock(x, z)->_finalType; }

    // A trap put down by a tap in trap mode.
    UseMapUnit* Tap(const UnitData* data, int x, int z) {
        // The mode is switched only when another entry is wanted, and it stays on after the tap.
        // Tests leave it with SwitchTrapMode(nullptr).
        if (board->GetModeMaker() != Maker(data)) board->SwitchTrapMode(Maker(data));
        board->ApplyTrapModeTouch(x, z, nullptr);
        // Returns whatever is attached to the cell now. On an empty cell null means the tap was
        // refused, but on an occupied one the earlier unit would come back.
        return Attached(x, z);
    }

    // Null until Make runs, and replaced by a further call, so a test must not keep entries from
    // an earlier Make.
    Setting::MapSetting* map = nullptr;
    Setting::UseMapSettingData* settingData = nullptr;
    UnitData* ground = nullptr;
    UnitData* pit = nullptr;
    UnitData* spikes = nullptr;
    UnitData* goldBox = nullptr;
    UnitData* stone = nullptr;
    UnitData* gate = nullptr;
    UnitData* gateTurned = nullptr;
    Node* objs = nullptr;
    // The order of these four matters: the unit view is given the pool, and the board is given
    // both views, as raw pointers. Members are destroyed in reverse order, so the board goes first
    // and the pool last.
    std::unique_ptr<UseMapUnitViewPool> pool;
    std::unique_ptr<UseMapBoardView> boardView;
    std::unique_ptr<UseMapUnitView> unitView;
    std::unique_ptr<UseMapBoard> board;
};

}  // namespace Ostrevan::Ingame::UseMap
