#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/setup/loader/prefab_store.h"
#include "battle/setup/loader/res_loader.h"
#include "battle/setup/records/components.h"
#include "battle/setup/records/defense_setting.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/theme_setting.h"
#include "battle/setup/records/unit_view_data.h"
#include "battle/setup/records/use_map_setting_data.h"
#include "battle/setup/records/use_map_unit_data.h"
#include "core/tables/db_card.h"
#include "core/tables/db_racing.h"
#include "core/tables/db_theme.h"
#include "core/tables/db_trap.h"
#include "core/trap_pos_text.h"
#include "engine/scene/templates.h"
#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/board/use_map_board.h"
#include "mapeditor/io/use_map_io.h"
#include "mapeditor/io_fixture.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_maker.h"
#include "mapeditor/units/use_map_unit_maker_mngr.h"
#include "mapeditor/units/use_map_unit_mngr.h"
#include "support/test_map.h"

namespace Ostrevan::Ingame::UseMap {

// A stage built for the editor, with its board: a 9 x 9 grid walled round, a boss room on columns 1 to 3 and rows 6
// and 7 with the wave base on (2, 6) and the Wyvel selector on (2, 7), a death fall on (7, 5), floor 2 on (3, 1) and
// a ramp up to +z on (4, 1), the start point on (6, 1), the castle on (6, 2) and the hero on (5, 2). The palette holds
// ground and one trap (unit 406). The pivot is the wave base's block, so a block is stored as (2 - x, 6 - z).
struct EditorStage {
    static constexpr int WaveBaseUid = 401;
    static constexpr int TrapUid = 406;

    explicit EditorStage(const std::string& name) {
        map = Testing::MakeTestMap({
            "#########",  // z 8
            "#BBB....#",  // z 7
            "#BBB....#",  // z 6
            "#......o#",  // z 5
            "#.......#", "#.......#", "#.......#",
            "#..2^...#",  // z 1
            "#########",  // z 0
        });
        map->node()->SetName(name);
        // The start cell is fixed ground, as the stages have it, so that the path always starts from it.
        map->GetBlock(6, 1)->_canChangeType = false;
        Node* stage = Node::Create(name + "Stage");
        settings = stage->AddComponent<Setting::UseMapSettingData>();
        defense = stage->AddComponent<Setting::DefenseSetting>();
        settings->waveBasePos = Place("WaveBasePos", 2, 6, 0);
        settings->waveBasePrefab = MakeEntry("WaveBase", Setting::UseMapUnitData::UnitType::WaveBase, WaveBaseUid);
        settings->wyvelSelector = Place("WyvelSelector", 2, 7, 0)->AddComponent<Setting::UseMapUnitData>();
        settings->wyvelSelector->unitType = Setting::UseMapUnitData::UnitType::WyvelSelector;
        settings->startPoint = Place("Start", 6, 1, 0)->AddComponent<Setting::UseMapUnitData>();
        settings->startPoint->unitType = Setting::UseMapUnitData::UnitType::Start;
        defense->castlePos = Place("Castle", 6, 2, 1);
        defense->castlePos->AddComponent<Setting::UseMapUnitData>()->unitType =
            Setting::UseMapUnitData::UnitType::Castle;
        defense->heroPos = Place("Hero", 5, 2, 0);
        defense->heroPos->AddComponent<Setting::UseMapUnitData>()->unitType = Setting::UseMapUnitData::UnitType::Hero;
        Setting::UseMapUnitData* ground = MakeEntry("Ground", Setting::UseMapUnitData::UnitType::Ground, -1);
        trapEntry = MakeEntry("Trap", Setting::UseMapUnitData::UnitType::Trap, TrapUid);
        trapEntry->canRotate = true;
        settings->deployableObjPrefabs = {ground, trapEntry};
        monsterRoot = Node::Create(name + "Monsters");
        io = stage->AddComponent<UseMapIO>();
    }

    Node* Place(const std::string& name, int x, int z, int turns) {
        Node* node = Node::Create(name);
        node->SetPosition({map->GetBlockCenter_x(x), 0, map->GetBlockCenter_z(z)});
        node->SetRotation(TrapRotConverter::GetRotationCountToQuaternion(turns));
        return node;
    }

    static Setting::UseMapUnitData* MakeEntry(const std::string& name, Setting::UseMapUnitData::UnitType type,
                                              int unitId) {
        Node* node = Node::Create(name);
        if (unitId >= 0) node->AddComponent<Setting::UnitViewData>()->unitData.id = unitId;
        auto* data = node->AddComponent<Setting::UseMapUnitData>();
        data->unitType = type;
        return data;
    }

    // A board with no views, filled by the reader.
    void MakeBoard() {
        board = std::make_unique<UseMapBoard>(map, settings, defense, nullptr, nullptr, nullptr, nullptr);
        board->GetUnitMngr()->GetUnitMakerMngr()->MakeUnitMakers();
    }
    // The editor opens through the time-sliced form; a board reset runs the plain one. Both must build one board.
    void Load(int mapTier = 1, bool timeSliced = false) {
        MakeBoard();
        if (timeSliced) {
            RunToEnd(io->LoadAsync(mapTier, map, settings, defense, board.get(), nullptr, true, nullptr));
        } else {
            io->Load(mapTier, map, settings, defense, board.get(), nullptr);
        }
        board->DataLoaded();
    }
    UseMapUnitMaker* TrapMaker() const { return board->GetUnitMngr()->GetUnitMakerMngr()->GetUnitMaker(trapEntry); }

    // The attached units with an id: block, unit id and turn.
    using Placed = std::tuple<int, int, int, int>;
    std::vector<Placed> Units() const {
        std::vector<Placed> units;
        for (const auto& block : board->GetBlockArr()->GetBlocks()) {
            const UseMapUnit* unit = block ? block->GetAttachedUnit() : nullptr;
            if (!unit || !unit->GetMaker() || unit->GetMaker()->GetUnitDataId() < 0) continue;
            units.emplace_back(block->GetX(), block->GetZ(), unit->GetMaker()->GetUnitDataId(),
                               unit->GetRotationCount());
        }
        return units;
    }
    // Every block's final type as a sign, first row at the highest z: '.' ground, 'o' death fall, '#' wall.
    std::vector<std::string> Types() const {
        std::vector<std::string> rows;
        for (int z = map->blockCount_z - 1; z >= 0; --z) {
            std::string row;
            for (int x = 0; x < map->blockCount_x; ++x) {
                const auto type = map->GetBlock(x, z)->_finalType;
                row += type == Setting::MapBlockSetting::BlockType::Ground      ? '.'
                       : type == Setting::MapBlockSetting::BlockType::DeathFall ? 'o'
                                                                                : '#';
            }
            rows.push_back(row);
        }
        return rows;
    }

    Setting::MapSetting* map = nullptr;
    Setting::UseMapSettingData* settings = nullptr;
    Setting::DefenseSetting* defense = nullptr;
    Setting::UseMapUnitData* trapEntry = nullptr;
    Node* monsterRoot = nullptr;
    UseMapIO* io = nullptr;
    std::unique_ptr<UseMapBoard> board;
};

// The tables, templates and profile that an editor stage needs: the wave base is trap 1 and the trap trap 2, both
// owned at level 1, whose racing row leaves room for everything; cards 7 and 8 stand for units 501 and 502.
class UserMapTest : public IoTest {
protected:
    UserMapTest() {
        Setting::RegisterRecordComponents();
        LoadTable<DbTrap>(R"(id,type,cost,maxBuild,onGround,type1_uIds,type2_uIds
                             1,4,0,1,1,401,411
                             2,5,1,12,1,406,416)");
        LoadTable<DbRacing>(R"(id,cost_terrain,cost_trap,spawnDelay,limit_sp,maxUnit
                               1,200,50,15,30,5)");
        LoadTable<DbTheme>("id,theme_type\n1,1\n2,2");
        LoadTable<DbCard>(R"(id,uIds
                             21,501
                             22,502)");
        auto* store = Node::Create("Store")->AddComponent<PrefabStore>();
        store->_unitPrefabPath = "test";
        for (const int id : {401, 411, 406, 416, 501, 502}) {
            const std::string name = "Unit" + std::to_string(id);
            Node* unit = Templates::Create(name, "test/" + name);
            unit->AddComponent<Setting::UnitViewData>()->unitData.id = id;
            if (id == 406 || id == 416) {
                unit->AddComponent<Setting::UseMapUnitData>()->unitType = Setting::UseMapUnitData::UnitType::Trap;
            }
            store->_unitFileNames.push_back({id, name});
        }
        store->_themePrefabPath = "test";
        for (const int id : {1, 2}) {
            const std::string name = "Theme" + std::to_string(id);
            Templates::Create(name, "test/" + name)->AddComponent<Setting::ThemeSetting>()->themeId = id;
            store->_themeSettingFileNames.push_back(name);
        }
        RunToEnd(ResLoader::instance()->LoadingPrefabStore(store, nullptr, nullptr));
        StartData();
        user().traps = {{1, 1}, {2, 1}};
        AddCard(7, 21);
        AddCard(8, 22);
    }
};

}  // namespace Ostrevan::Ingame::UseMap
