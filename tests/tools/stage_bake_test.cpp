#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include <fmt/ranges.h>

#include "app/stage_option.h"
#include "bake/bake.h"
#include "bake/stages/bake_stages.h"
#include "battle/setup/builder/scene_encoder.h"
#include "battle/setup/loader/res_loader.h"
#include "battle/setup/records/map_data.h"
#include "core/tables/db_theme.h"
#include "core/tables/db_trap.h"
#include "drive/bot/fight.h"
#include "drive/driver.h"
#include "engine/base/content.h"
#include "engine/base/format.h"
#include "engine/base/temp_folder.h"
#include "engine/scene/templates.h"
#include "support/tables.h"

namespace Ostrevan::Testing {
namespace {

using testing::HasSubstr;

// The programs stand in build/PRESET.
const Path kSources = Files::ProgramFolder() / "../../content";

// Writes stages/test/1.yaml in `folder`, a stage with this map, whose rows are separated by spaces.
void WriteStage(const TempFolder& folder, std::string_view rows, std::string_view more) {
    std::filesystem::create_directories(folder.path() / "stages/test");
    for (const char* shared : {"themes", "effects", "stages/_stage.yaml", "stages/_legend.yaml"})
        std::filesystem::create_symlink(kSources / shared, folder.path() / shared);
    std::ofstream(folder.path() / "stages/test/1.yaml")
        << "use: _stage\ntheme: meadow\nmap: \"" << ReplaceAll(rows, " ", "\\n") << "\"\n"
        << "legend: {B: {unit: lich, role: boss}, W: {unit: wave_base, role: base}, P: {portal: 1}}\n"
        << more;
}

// The problems of a stage with this map.
std::string ProblemsOf(std::string_view rows, std::string_view more = "") {
    const TempFolder folder;
    WriteStage(folder, rows, more);
    Baking::Bake bake(folder.path(), folder.path() / "out");
    bake.Attempt([&] { Baking::DescribeStage(bake, "stages/test/1.yaml"); });
    return fmt::to_string(fmt::join(bake.Problems(), "\n"));
}

TEST(StageBake, RefusesAStageThatCannotBePlayed) {
    const struct {
        const char* rows;
        const char* more;
        const char* problem;
    } cases[] = {
        {"@?.=B=", "", "1.yaml:3: the legend has no meaning for '?'"},
        {"...=B=", "", "exactly one start"},
        {"@..===", "", "exactly one boss"},
        {"@B.===", "", "the boss must stand in the boss room"},
        {"@.~=B=", "", "cannot reach lich"},
        {"@~P~1=B=", "", "cannot reach"},
        {"@.W=B= ...===", "", "the wave base must fill the boss room's door"},
        {"@..=B=", "floors: \"001111\"", "cannot reach lich"},
        {"@..=B=", "floors: \"0>1111\"", "a slope is two or three blocks long"},
        {"@..=B=", "triggers: [{dead: g}]", "1.yaml:5: there is no 'g' on the map"},
        {"@..=B=", "triggers: [{say: 7}]", "there is no text 7"},
        {"@..=B=", "triggers: [{message: Hello}]", "use `say`"},
    };
    for (const auto& [rows, more, problem] : cases) EXPECT_THAT(ProblemsOf(rows, more), HasSubstr(problem)) << rows;

    EXPECT_EQ(ProblemsOf("@P~1=B="), "");
    EXPECT_EQ(ProblemsOf("@.W=B= ###==="), "");
    EXPECT_EQ(ProblemsOf("@..=B=", "floors: \"0>>111\""), "");
}

// The chests, by index, whose gold boxes on this map stand where the leader can walk to them.
std::set<int> ChestsInReach(Baking::Bake& bake, const std::string& file) {
    std::set<int> chests;
    for (const Baking::GoldBoxSpot& spot : Baking::FindGoldBoxSpots(bake, file))
        if (spot.inReach) chests.insert(spot.chest);
    return chests;
}

TEST(StageBake, AGoldBoxCountsWhereTheLeaderCanOpenItBeforeTheWaveBaseFalls) {
    // X below the start, and again on an island that only a portal reaches; Z in the boss room, which opens only
    // when the base has fallen and taken the boxes with it; Y walled in.
    const TempFolder folder;
    WriteStage(folder, "@PW=B=~1X X##=Z=~~~ ~Y~~~~~~~", "");
    Baking::Bake bake(folder.path(), folder.path() / "out");
    std::vector<Baking::GoldBoxSpot> spots;
    bake.Attempt([&] { spots = Baking::FindGoldBoxSpots(bake, "stages/test/1.yaml"); });
    ASSERT_THAT(bake.Problems(), testing::IsEmpty());
    std::vector<std::pair<int, bool>> found;
    for (const Baking::GoldBoxSpot& spot : spots) found.emplace_back(spot.chest, spot.inReach);
    std::ranges::sort(found);
    EXPECT_EQ(found, (std::vector<std::pair<int, bool>>{{0, true}, {0, true}, {1, false}, {2, false}}));
}

TEST(StageBake, EveryChestOfAStageOfTheMainLineHasAGoldBoxInReach) {
    // Each stage of the main line draws three chests as it starts, and a gold box opens the chest of its type: a
    // chest without a box that can be reached keeps the chest star from being earned.
    constexpr int kChests = 3;
    ResLoader::LoadClientDb(ResLoader::GetLocalDbTable());
    Baking::Bake bake(kSources, {});
    std::vector<std::string> missing;
    for (const std::string& file : bake.List("stages/stage/", ".yaml")) {
        if (file.find("/_") != std::string::npos) continue;
        const std::set<int> chests = ChestsInReach(bake, file);
        for (int chest = 0; chest < kChests; ++chest)
            if (!chests.contains(chest)) missing.push_back(fmt::format("{}: chest {}", file, chest + 1));
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << missing.size() << " chests cannot be opened:\n"
                                             << fmt::to_string(fmt::join(missing, "\n"));
    ClearTables();
}

// The problems of a racing map with these rows, under the shared racing partial.
std::string RacingProblemsOf(std::string_view rows, std::string_view more = "racing: {traps: {}}\n") {
    const TempFolder folder;
    std::filesystem::create_directories(folder.path() / "stages/racing");
    for (const char* shared :
         {"themes", "effects", "units", "stages/_stage.yaml", "stages/_legend.yaml", "stages/racing/_racing.yaml"})
        std::filesystem::create_symlink(kSources / shared, folder.path() / shared);
    std::ofstream(folder.path() / "stages/racing/1.yaml")
        << "use: _racing\nmap: \"" << ReplaceAll(rows, " ", "\\n") << "\"\n"
        << more;

    Baking::Bake bake(folder.path(), folder.path() / "out");
    bake.Attempt([&] { Baking::DescribeStage(bake, "stages/racing/1.yaml"); });
    return fmt::to_string(fmt::join(bake.Problems(), "\n"));
}

// A room of three by three with its selector, the wave base in its door, and the start two blocks south of it.
constexpr std::string_view kBoard = "##### #===# #=V=# #===# ##W## #+.X# ##@##";

TEST(StageBake, RefusesARacingBoardThatTheEditorWouldMisread) {
    const struct {
        std::string_view rows;
        std::string_view more;
        const char* problem;
    } cases[] = {
        {"###### #====# #=V==# #====# ##W### #+.++# ##@###", "", "must be of an odd size either way"},
        {"##### #===# #=V=# #===# ##W## #+.+# #@###", "", "in the column of its wave base"},
        {"##### #===# #=V=# #===# ##W## #+.+# #####", "", "exactly one '@'"},
        {kBoard, "floors: \".....\\n.....\\n.....\\n.....\\n.....\\n.....\\n..1..\"\nracing: {traps: {}}",
         "the start '@' must be flat ground"},
        {"##### #===# #=V=# #===# #.W## #+.+# ##@##", "", "the wave base 'W' must be the boss room's door"},
        {"##### #=V=# #===# #=V=# ##W## #+.+# ##@##", "", "exactly one 'V'"},
        {kBoard, "racing: {traps: {X: units/nobody}}", "there is no template \"units/nobody\""},
        {kBoard, "racing: {traps: {X: units/use_map/start_point}}", "units/use_map/start_point is no trap"},
        {kBoard,
         "racing: {traps: {X: units/mine}}\nwith: {Explorer: {UseMapSettingData: {deployableObjPrefabs: "
         "[units/mine, units/goblin_chief]}}}",
         "there is no template \"units/goblin_chief\""},
        {kBoard, "racing: {traps: {X: units/mine}}\nwith: {Explorer: {UseMapSettingData: {deployableObjPrefabs: []}}}",
         "the editor needs a palette"},
        // The editor finds the castle and the hero only through the builder's defence setting.
        {kBoard, "racing: {traps: {X: units/mine}}\nwith: {Maker: {IngameMaker: {_defenseSetting: null}}}",
         "needs the builder's DefenseSetting"},
        {kBoard, "racing: {traps: {X: units/mine}}\nwith: {Maker: {DefenseSetting: {heroPos: $Start}}}",
         "the defence setting's heroPos must be $Hero"},
        {kBoard, "racing: {traps: {X: units/mine}}\nwith: {Castle: {UseMapUnitData: {unitType: Hero}}}",
         "Castle must be a Castle piece with noDestroy"},
        {kBoard, "racing: {traps: {X: units/mine}}\nwith: {Hero: {UseMapUnitData: {noDestroy: false}}}",
         "Hero must be a Hero piece with noDestroy"},
    };
    for (const auto& [rows, more, problem] : cases) {
        const std::string text = more.empty() ? "racing: {traps: {X: units/mine}}\n" : std::string(more) + "\n";
        EXPECT_THAT(RacingProblemsOf(rows, text), HasSubstr(problem)) << rows << "\n" << more;
    }
    EXPECT_EQ(RacingProblemsOf(kBoard, "racing: {traps: {X: units/gold_box_1}}\n"), "");
}

const Json* FindNamed(const Json& node, std::string_view name) {
    if (node["name"].AsString() == name) return &node;
    for (const Json& child : node["children"].Elements()) {
        if (const Json* found = FindNamed(child, name)) return found;
    }
    return nullptr;
}

// The start is fixed ground in the wave base's column, the wave base faces out of the room, every cell that the
// player may change is listed for ground and for traps, and the walls around the board stay.
TEST(StageBake, RacingBoardBindsTheEditorToTheMap) {
    ResLoader::LoadClientDb(ResLoader::GetLocalDbTable());
    Baking::Bake bake(kSources, {});
    const Json stage = Baking::DescribeStage(bake, "stages/racing/1.yaml");
    const Json& explorer = *FindNamed(stage, "Explorer");
    const Json& settings = explorer["UseMapSettingData"];
    EXPECT_EQ(settings["startPoint"].AsString(), "$Start");
    EXPECT_EQ(settings["waveBasePos"].AsString(), "$WaveBasePos");
    EXPECT_EQ(settings["initTraps"].Size(), 1u);
    ASSERT_EQ(settings["groundableBlocks"], settings["trapableBlocks"]);

    const Json& start = (*FindNamed(explorer, "Start"))["at"];
    const Json& waveBase = *FindNamed(explorer, "WaveBasePos");
    EXPECT_EQ(start.At(0), waveBase["at"].At(0));
    EXPECT_LT(start.At(2).AsFloat(), waveBase["at"].At(2).AsFloat());
    EXPECT_EQ(waveBase["rotation"], Json::List({0, 180, 0}));

    // The castle stands on the start and the hero one block north of it, both named by the defence setting.
    const Json& maker = *FindNamed(stage, "Maker");
    EXPECT_EQ(maker["DefenseSetting"]["castlePos"].AsString(), "$Castle");
    EXPECT_EQ(maker["DefenseSetting"]["heroPos"].AsString(), "$Hero");
    EXPECT_FALSE(maker["IngameMaker"]["_defenseSetting"].IsNull());
    EXPECT_TRUE(maker["DefenseWaveData"].IsNull());
    EXPECT_EQ((*FindNamed(explorer, "Castle"))["at"], start);
    const Json& hero = (*FindNamed(explorer, "Hero"))["at"];
    EXPECT_EQ(hero.At(0), start.At(0));
    EXPECT_GT(hero.At(2).AsFloat(), start.At(2).AsFloat());

    std::set<std::pair<int, int>> listed;
    for (const Json& block : settings["groundableBlocks"].Elements())
        listed.emplace(block["idX"].AsInt(), block["idZ"].AsInt());
    const Json& map = *FindNamed(stage, "Map");
    const float blockLength =
        map["MapSetting"]["tileLen_x"].AsFloat() * map["MapSetting"]["tileCountPerBlock_x"].AsFloat();
    const float minX = -0.5f * blockLength * map["MapSetting"]["blockCount_x"].AsFloat();
    const float minZ = -0.5f * blockLength * map["MapSetting"]["blockCount_z"].AsFloat();
    int fixed = 0;
    for (const Json& child : map["children"].Elements()) {
        const Json& block = child["MapBlockSetting"];
        const bool canChange = block["_canChangeType"].AsBool(true);
        EXPECT_EQ(canChange, listed.contains({block["_id_x"].AsInt(), block["_id_z"].AsInt()})) << block.Dump();
        EXPECT_EQ(canChange, block["_canTrap"].AsBool(true)) << block.Dump();
        fixed += canChange ? 0 : 1;
        const float x = minX + blockLength * (block["_id_x"].AsFloat() + 0.5f);
        const float z = minZ + blockLength * (block["_id_z"].AsFloat() + 0.5f);
        if (x == start.At(0).AsFloat() && z == start.At(2).AsFloat()) {
            EXPECT_EQ(block["_initType"].AsString(), "Ground");
            EXPECT_FALSE(canChange);
        }
    }
    EXPECT_GT(fixed, 0);
    ClearTables();
}

// A battle on a user map makes a stored trap only when the theme's row of the trap table names its unit, so every
// trap that a racing board starts with, gold boxes among them, must be there in every theme.
TEST(StageBake, RacingBoardTrapsStandInTheTrapTableOfEveryTheme) {
    ResLoader::LoadClientDb(ResLoader::GetLocalDbTable());
    Baking::Bake bake(kSources, {});
    std::set<int> unitIds;
    for (int tier = 0; tier <= 21; ++tier) {
        const Json stage = Baking::DescribeStage(bake, fmt::format("stages/racing/{}.yaml", tier));
        for (const Json& trap : (*FindNamed(stage, "Explorer"))["UseMapSettingData"]["initTraps"].Elements())
            unitIds.insert(bake.LoadExpanded(trap["prefab"].AsString() + ".yaml")["unit"]["id"].AsInt());
    }
    ASSERT_TRUE(unitIds.contains(402));
    ResLoader::LoadClientDb(DbTheme::instance());
    ResLoader::LoadClientDb(DbTrap::instance());
    ASSERT_FALSE(DbTheme::instance()->GetKeys().empty());
    for (const int themeId : DbTheme::instance()->GetKeys()) {
        const std::vector<int>& uids = DbTheme::instance()->GetAllTrapUids(themeId);
        for (const int unitId : unitIds)
            EXPECT_NE(std::ranges::find(uids, unitId), uids.end()) << "unit " << unitId << ", theme " << themeId;
    }
    ClearTables();
}

TEST(StageBake, RefusesAThemeRowWithoutItsTheme) {
    const TempFolder folder;
    for (const char* shared : {"themes", "effects"})
        std::filesystem::create_symlink(kSources / shared, folder.path() / shared);
    LoadTable<DbTheme>("id,theme_type\n1,1\n99,1");
    Baking::Bake bake(folder.path(), folder.path() / "out");
    // The bake reads the tables that it has written, and here it has written none.
    const Path baked = Content::Folder();
    Content::SetFolder(bake.Output());
    Baking::BakeStages(bake);
    Content::SetFolder(baked);
    ClearTables();
    EXPECT_EQ(fmt::to_string(fmt::join(bake.Problems(), "\n")),
              "DbTheme, row 99: there is no theme with id 99 in themes/");
}

TEST(StageBake, RefusesARacingTrapThatTheEditorCannotPlace) {
    const TempFolder folder;
    for (const char* shared : {"themes", "effects"})
        std::filesystem::create_symlink(kSources / shared, folder.path() / shared);
    std::filesystem::create_directories(folder.path() / "units");
    std::ofstream(folder.path() / "units/bare.yaml") << "name: Bare\nunit: {id: 998}\n";
    std::ofstream(folder.path() / "units/placed.yaml") << "name: Placed\nunit: {id: 999}\nUseMapUnitData: {}\n";
    LoadTable<DbTheme>("id,theme_type\n1,1\n2,1\n3,2");
    // The second trap is placeable in the first theme type and bare in the second; the defence building is neither.
    LoadTable<DbTrap>("id,type,type1_uIds,type2_uIds\n1,5,999,999\n2,5,999,998\n3,6,998,998");
    Baking::Bake bake(folder.path(), folder.path() / "out");
    const Path baked = Content::Folder();
    Content::SetFolder(bake.Output());
    Baking::BakeStages(bake);
    Content::SetFolder(baked);
    ClearTables();
    EXPECT_EQ(fmt::to_string(fmt::join(bake.Problems(), "\n")),
              "DbTrap, row 2: unit 998 of theme 3 has no template with a UseMapUnitData, so the map editor cannot "
              "place it");
}

// The stored form keeps a rotation as a direction, which changes its last bits; a fight makes much of those.
void RoundRotations(const Node& layout) {
    std::vector<std::pair<Node*, Vec3>> facings;
    for (Node* child : layout.Children()) facings.emplace_back(child, child->Forward());
    for (size_t next = 0; next < facings.size(); ++next) {
        for (Node* child : facings[next].first->Children()) facings.emplace_back(child, child->Forward());
    }
    for (const auto& [node, forward] : facings) node->SetForward(forward);
}

// The bot's first seconds on a stage: from the baked template, or from the tree before it was folded.
uint64_t Play(int id, bool fromSource) {
    std::ostringstream output;
    Driving::Driver driver({.game = {.scene = "root"}}, output);
    const std::string path = fmt::format("stages/stage/{}", id);
    if (fromSource) {
        ResLoader::LoadClientDb(ResLoader::GetLocalDbTable());
        Baking::Bake bake(kSources, {});
        const Node* stage = Templates::Build(path, Baking::DescribeStage(bake, path + ".yaml"));
        RoundRotations(*stage->GetComponentInChildren<Ingame::Setting::MapData>(true)->node());
    }
    EXPECT_EQ(Templates::Load(path)->GetComponentInChildren<Ingame::Control::SceneEncoder>(true) == nullptr,
              fromSource);

    EXPECT_EQ((StageOption{StageOption::Kind::Stage, id}.Open()), std::nullopt);
    const Driving::FightReport report = Driving::Fight(driver, {.seconds = 20});
    EXPECT_GT(report.steps, 300);
    return report.hash;
}

// The node of that name anywhere below `node`, or null.
const Json* FindNode(const Json& node, std::string_view name) {
    if (const Json* own = node.Find("name"); own && own->IsString() && own->AsString() == name) return &node;
    const Json* children = node.Find("children");
    if (!children) return nullptr;
    for (const Json& child : children->Elements())
        if (const Json* found = FindNode(child, name)) return found;
    return nullptr;
}

TEST(StageBake, TheBossRoomDoorOutlivesAnEventThatKillsTheCommonMonsters) {
    // On the last stage the fall of the wave base sweeps the monsters away before the leader reaches the door.
    ResLoader::LoadClientDb(ResLoader::GetLocalDbTable());
    Baking::Bake bake(kSources, {});
    const Json stage = Baking::DescribeStage(bake, "stages/stage/200.yaml");
    const Json* door = FindNode(stage, "BossRoomDoor");
    ASSERT_NE(door, nullptr);
    const Json* alive = (*door)["TriggerData"].Find("aliveWhenKillNormalMonsters");
    ASSERT_NE(alive, nullptr);
    EXPECT_TRUE(alive->AsBool());
    ClearTables();
}

TEST(StageBake, AnEncodedStageAndItsSourceGiveTheSameBattle) {
    // Between them: camps, a shuffler and an ambush; floors and waves; a patrol; portals; switches.
    for (const int id : {4, 7, 8, 9, 15}) EXPECT_EQ(Play(id, false), Play(id, true)) << "stage " << id;
    ClearTables();
}

}  // namespace
}  // namespace Ostrevan::Testing
