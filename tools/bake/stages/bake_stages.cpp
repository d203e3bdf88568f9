/*
 * Turns the stage and theme sources into templates and enters them in the store that lists scenes.
 * BakeStages loads the tables, reads the themes, checks the tables against them, and then
 * describes the stages in parallel, each with a StageDescriber of its own. A describer takes the
 * short keys out of the stage's tree and fills the named nodes of that tree from a grid, a layout
 * and a theme. ListStagesInStore names the files for lookup by id, and EncodeStage packs the
 * finished map and scene.
 */
#include "bake/stages/bake_stages.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "bake/bake.h"
#include "bake/stages/node_json.h"
#include "bake/stages/racing_board.h"
#include "bake/stages/stage_layout.h"
#include "bake/stages/theme.h"
#include "bake/templates/includes.h"
#include "battle/setup/builder/ingame_maker.h"
#include "battle/setup/builder/scene_encoder.h"
#include "battle/setup/loader/res_loader.h"
#include "battle/setup/records/map_setting.h"
#include "core/tables/db_stage.h"
#include "core/tables/db_stage_sprint.h"
#include "core/tables/db_stage_tower.h"
#include "core/tables/db_theme.h"
#include "core/tables/db_trap.h"
#include "engine/base/format.h"

namespace Ostrevan::Baking {
namespace {

constexpr std::string_view kStageFolder = "stages/";
constexpr std::string_view kThemeFolder = "themes/";
constexpr float kArenaModelWidth = 10;

// A stage's folder says what kind it is, and its file's name is its id.
struct StageKind {
    std::string_view folder;
    const char* sceneType;
    const char* storeList;  // null where a table says which file each id plays
};

// Both the order and the number of entries go into a stage's seed, so changing either one scatters
// the scenery of existing stages differently.
constexpr StageKind kKinds[] = {{"stage", "Stage", nullptr},
                                {"tower", "Tower", nullptr},
                                {"sprint", "Sprint", nullptr},
                                {"tutorial", "StageTutorial", "_stageTutorialSceneFileNames"},
                                {"racing", "Racing", "_racingSceneFileNames"},
                                {"test", "Test", "_testSceneFileNames"}};

// For stages/tower/12.yaml this gives the tower kind and 12. The folder directly above the file
// decides, and a name that is not a number is refused.
std::pair<const StageKind*, int> Identify(const Path& file) {
    const auto kind = std::ranges::find(kKinds, file.parent_path().filename().string(), &StageKind::folder);
    const std::optional<int> id = ParseNumber<int>(file.stem().string());
    if (kind == std::end(kKinds) || !id)
        throw BakeError(fmt::format("{}: a stage's file is named stages/KIND/ID.yaml", file.string()));
    return {kind, *id};
}

// Leaves out files and folders whose name starts with an underscore, such as stages/_stage.yaml,
// which are there to be built upon and are no stage or theme themselves.
std::vector<std::string> ListSources(const Bake& bake, std::string_view folder) {
    std::vector<std::string> files = bake.List(folder, ".yaml");
    std::erase_if(files, [](const std::string& file) { return file.find("/_") != std::string::npos; });
    return files;
}

void ListStage(Json& list, int id, const std::string& name) {
    list.Append(Json::Object({{"sceneId", id}, {"sceneDataFileName", name}}));
}

// Several rows may share one file.
template <class Table>
void ListRows(Bake& bake, Json& list) {
    Table& table = *Table::instance();
    ResLoader::LoadClientDb(&table);
    list.EditElements();
    for (const int id : table.GetKeys()) {
        const std::string scene = table.GetStr(id, Table::Str::scene);
        // `scene` holds the kind's folder and the file's name without its ending, in the form that
        // ListStage stores. A row that points nowhere stops here, where the message can still name
        // the table and row.
        if (!bake.HasSource(fmt::format("{}{}.yaml", kStageFolder, scene)))
            throw BakeError(fmt::format("{}, row {}: there is no stage '{}'", table.schema().className, id, scene));
        ListStage(list, id, scene);
    }
}

// A map of a theme that has no template would keep the blocks of the theme before it.
void CheckThemeRows(const std::set<int>& themeIds) {
    DbTheme& table = *DbTheme::instance();
    ResLoader::LoadClientDb(&table);
    for (const int id : table.GetKeys()) {
        if (!themeIds.contains(id))
            throw BakeError(fmt::format("DbTheme, row {}: there is no theme with id {} in {}", id, id, kThemeFolder));
    }
}

// The map editor shows and places a trap of any theme through the editor data on the trap's unit template, and a
// theme change swaps the templates by their place in the trap table. A racing trap whose unit in some theme had no such
// data would keep the other theme's piece, and be dropped from the maps built in that theme.
void CheckPlaceableTraps(Bake& bake, const std::set<int>& themeIds) {
    std::map<int, Json> units;
    for (const std::string& file : bake.List("units/", ".yaml")) {
        const Json source = bake.LoadYaml(file);
        // The id is read from the file as it is written, but the expanded tree is kept, so that
        // fields the file takes from elsewhere count too. Files without an id are passed over, and
        // the first file with an id is the one that is kept.
        if (source["unit"]["id"].AsInt() != 0) units.emplace(source["unit"]["id"].AsInt(), bake.LoadExpanded(file));
    }
    DbTrap& traps = *DbTrap::instance();
    ResLoader::LoadClientDb(&traps);
    for (const int themeId : themeIds) {
        // The theme table is not loaded here: CheckThemeRows does that, and so BakeStages has to
        // call it first.
        const int themeType = DbTheme::instance()->GetInt(themeId, DbTheme::Int::theme_type);
        for (const int trapId : traps.GetKeys()) {
            const int type = traps.GetInt(trapId, DbTrap::Int::type);
            if (type == static_cast<int>(DbTrap_Type::Trap6)) continue;  // the defence battles' buildings
            for (const int uid : traps.GetUids(themeType, trapId)) {
                const auto unit = units.find(uid);
                if (unit == units.end() || !unit->second.Has("UseMapUnitData"))
                    throw BakeError(
                        fmt::format("DbTrap, row {}: unit {} of theme {} has no template with a "
                                    "UseMapUnitData, so the map editor cannot place it",
                                    trapId, uid, themeId));
            }
        }
    }
}

// Both the theme's own template and every stage that uses the theme are read through here, so the
// same demands hold for both.
Theme ReadTheme(Bake& bake, const std::string& file) {
    const Json source = bake.LoadExpanded(file);
    Theme theme = bake.Read<Theme>(source);
    if (theme.ground.empty() || theme.walls.empty() || theme.backdropSpacing < 1)
        bake.Fail(source, "a theme needs ground, walls and a backdropSpacing of at least 1");
    return theme;
}

// Searches depth first, beginning with the node itself, and returns the first match, so of two
// nodes with one name the later is never reached. The result points into the tree that was passed
// in, and is null when nothing matches.
Json* FindNode(Json& node, std::string_view name) {
    if (node["name"].AsString() == name) return &node;
    if (!node.Has("children")) return nullptr;
    for (Json& child : node.Edit("children").EditElements()) {
        if (Json* found = FindNode(child, name)) return found;
    }
    return nullptr;
}

// One wave of a defence battle.
struct Wave {
    // Goes into a list of its own next to the wave's note, as AddDefense shows.
    float after = 0;  // seconds since the wave before it
    Json from;        // a mark
    Json units;
    // Written as the least, the greatest and the spawned number alike, so the wave has exactly
    // this many.
    int count = 1;
    float every = 0.8f;
    Json note;  // further fields of its WaveNote

    OSV_FIELDS(after, from, units, count, every, note)
};

// Works a stage's short keys into the tree of stages/_stage.yaml, which every stage starts from.
class StageDescriber {
public:
    StageDescriber(Bake& bake, const std::string& file) : _bake(bake), _root(bake.LoadExpanded(file)) {
        const auto [kind, id] = Identify(file);
        _root.Set("name", fmt::format("{} {}", kind->sceneType, id));
        _root.Set("SceneData", Json::Object({{"sceneType", kind->sceneType}, {"id", id}}));
        _isRacing = kind->folder == "racing";
        // Different for every pair of kind and id: with six kinds, stage 2 gets 12 and tower 2
        // gets 13. It depends on nothing else, so a stage looks the same in each bake.
        _seed = static_cast<uint32_t>(id * std::ssize(kKinds) + (kind - kKinds));
    }

    // Filled by Describe.
    const std::vector<GoldBoxSpot>& GoldBoxes() const { return _goldBoxes; }

    // Can be called once for each describer, because it takes keys out of the tree and finally
    // gives the tree itself away. The order matters: the grid is made from the rooms, the layout
    // from the grid, and the nodes are filled from both.
    Json Describe() {
        Json own = Json::Object();
        // Taken out and not just read, so that these keys do not stay behind in the finished tree.
        for (const char* key : {"map", "floors", "legend", "triggers", "shuffle"}) {
            if (_root.Has(key)) own.Set(key, _root.Take(key));
        }
        Room stage = _bake.Read<Room>(own);
        // The two are equal when both are there or when both are missing, and either case is an
        // error.
        if (_root.Has("rooms") == own.Has("map")) _bake.Fail(_root, "a stage has either a map or rooms");
        // A lone map becomes a single room with nothing but its map and floors. The legend,
        // triggers and shuffle stay in `stage`, which the layout gets beside the rooms.
        const std::vector<Room> rooms = own.Has("map") ? std::vector{Room{.map = stage.map, .floors = stage.floors}}
                                                       : _bake.Read<std::vector<Room>>(_root.Take("rooms"));
        if (rooms.empty()) _bake.Fail(_root, "a stage needs a room");

        StageGrid grid(_bake, rooms);
        std::optional<RacingBoard> board;
        if (_isRacing) {
            board.emplace(_bake, grid, _root.Take("racing"), _root);
            // Has to happen before the layout is made, since the layout is given the same legend.
            board->HideSymbols(stage.legend);
        }
        const StageLayout layout(_bake, grid, rooms, stage);
        if (_root.Has("defense")) {
            // The squads that open the boxes of a defence battle set off from the hero's place.
            const std::vector<BlockId> hero = grid.Find(SymbolsOf(_root["defense"]["hero"]).front());
            // A hero's mark that is not on the map is passed over here, because AddDefense then
            // fails with a message that names the mark.
            if (!hero.empty()) _goldBoxes = layout.GoldBoxSpots(hero.front());
            AddDefense(grid, _root.Take("defense"));
        } else if (!board) {
            // Reached only by stages that are neither a defence battle nor a race. A race keeps an
            // empty list of boxes.
            layout.CheckWinnable(_root);
            _goldBoxes = layout.GoldBoxSpots();
        }
        layout.Describe(Part("Layout"));
        Dress(grid, _root.Take("theme"));
        grid.Describe(Part("Map"));
        // The board writes to the Map node too, and so follows the grid's own description of it.
        if (board) board->Describe(Part("Maker"), Part("Explorer"), Part("Map"));
        // A member is not moved by a plain return, so this spares a copy of the whole tree and
        // leaves `_root` used up.
        return std::move(_root);
    }

private:
    // Looks the node up by name on each call. A stage that was not built on the shared tree fails
    // at the first node it lacks, with a hint at the cause.
    Json& Part(std::string_view name) {
        Json* node = FindNode(_root, name);
        if (!node) _bake.Fail(_root, fmt::format("there is no node {}; a stage starts from `use: _stage`", name));
        return *node;
    }

    // Puts the theme's pieces, music, scenery and further nodes into the stage. The grid must be
    // complete, as both the scenery and the arena take their places from it.
    void Dress(const StageGrid& grid, const Json& themeName) {
        const std::string path = std::string(kThemeFolder) + themeName.AsString();
        if (!_bake.HasSource(path + ".yaml")) _bake.Fail(_root, fmt::format("there is no theme {}", themeName.Dump()));
        const Theme theme = ReadTheme(_bake, path + ".yaml");
        Part("Pieces").Set("MapBlockMaker", theme.DescribeMaker(path));
        Part("Music").Edit("AudioSource").Set("clip", theme.music);
        Part("BossMusic").Edit("AudioSource").Set("clip", theme.bossMusic);
        theme.Scatter(grid, _seed, Part("Scenery"));
        for (const Json& node : theme.nodes.Elements()) AddChild(_root, node);

        // Without a boss room, or with a theme that has no arena, the Arena node stays as the
        // shared tree has it.
        if (!grid.BossRoom() || theme.arena.IsNull()) return;
        const Vec2 extent = grid.BossRoom()->Extent();
        Json& arena = Part("Arena");
        arena.Set("at", VectorJson(grid.Center(*grid.BossRoom())));
        // The shorter side decides, so that the model does not reach past the room: for 20 by 14
        // the scale is 1.4. The height keeps its own scale of 1.
        const float scale = std::min(extent.x, extent.y) / kArenaModelWidth;
        arena.Set("scale", VectorJson({scale, 1, scale}));
        AddChild(arena, theme.arena);
    }

    // These places stand outside the layout, whose encoding would cut the references to them.
    void AddDefense(const StageGrid& grid, const Json& defense) {
        Json places = NodeJson("Places");
        // Makes a node that covers the blocks of a mark and returns a reference to it, a dollar
        // sign followed by its name. Only the first symbol of the mark is looked for.
        const auto place = [&](const Json& mark, float turn) {
            const std::vector<BlockId> blocks = grid.Find(SymbolsOf(mark)[0]);
            if (blocks.empty()) _bake.Fail(mark.IsNull() ? defense : mark, "the map has no mark " + mark.Dump());
            const BlockRange range = BlockRange::Around(blocks);
            // Numbered by the places made so far, which gives each a name of its own even when
            // several waves share a mark.
            const std::string name = fmt::format("Place{}", places["children"].Size());
            // Half a block less than the range is wide, which leaves a margin of a quarter block
            // along each side.
            const Vec2 spread = range.Extent() - kBlockLength / 2;
            AddChild(places, NodeJson(name, grid.Center(range), turn))
                .Set("scale", VectorJson({spread.x, 1, spread.y}));
            return '$' + name;
        };

        Json& maker = Part("Maker");
        maker.Edit("DefenseSetting").Set("castlePos", place(defense["castle"], 180));
        maker.Edit("DefenseSetting").Set("heroPos", place(defense["hero"], 180));
        Json& waves = maker.Edit("DefenseWaveData");
        for (const Wave& wave : _bake.Read<std::vector<Wave>>(defense["waves"])) {
            Json note = Json::Object({{"specialMobs", Json::Object({{"prefabs", UnitReferences(wave.units)}})},
                                      {"specialMobCountMin", wave.count},
                                      {"specialMobCountMax", wave.count},
                                      {"spawnCount", wave.count},
                                      {"spawnInterval", wave.every}});
            // The wave's further fields are merged once the standard ones are in, so they apply on
            // top of them.
            Merge(note, wave.note);
            // The three lists are read by position: entry 2 of each belongs to the same wave.
            // Whatever is added to one must be added to the others in the same turn of the loop.
            waves.Edit("waveNotes").Append(std::move(note));
            waves.Edit("waveNoteTimes").Append(wave.after);
            waves.Edit("spawnPosTrs").Append(place(wave.from, 0));
        }
        // Still null only if the loop appended nothing.
        if (waves.IsNull()) _bake.Fail(defense, "a defence battle needs waves");
        Merge(maker.Edit("IngameMaker"), Json::Object({{"_defenseSetting", "$"}, {"_defenseWaveData", "$"}}));
        // Added last, because `place` goes on filling this node until the final wave is done, and
        // the move empties it.
        AddChild(maker, std::move(places));
    }

    Bake& _bake;
    Json _root;
    uint32_t _seed = 0;
    bool _isRacing = false;
    std::vector<GoldBoxSpot> _goldBoxes;
};

}  // namespace

Json DescribeStage(Bake& bake, const std::string& file) {
    return StageDescriber(bake, file).Describe();
}

// Runs the whole description, since the spots come out of the layout on the way, and drops the
// tree. The list is copied out because the describer ends with this call.
std::vector<GoldBoxSpot> FindGoldBoxSpots(Bake& bake, const std::string& file) {
    StageDescriber describer(bake, file);
    describer.Describe();
    return describer.GoldBoxes();
}

void BakeStages(Bake& bake) {
    ResLoader::LoadClientDb(ResLoader::GetLocalDbTable());
    std::set<int> themeIds;
    for (const std::string& file : ListSources(bake, kThemeFolder)) {
        const std::string path = WithoutExtension(file);
        bake.Attempt([&] {
            const Theme theme = ReadTheme(bake, file);
            // Only a theme that has been read without an error gets its id into the set that the
            // two checks below go by.
            themeIds.insert(theme.id);
            bake.AddTemplate(path, theme.DescribeTemplate(path));
        });
    }
    bake.Attempt([&] { CheckThemeRows(themeIds); });
    bake.Attempt([&] { CheckPlaceableTraps(bake, themeIds); });
    // Comes after the checks, and each stage reads its theme anew from the source, so the workers
    // share no Theme or tree.
    bake.ForEachParallel(ListSources(bake, kStageFolder), [&bake](const std::string& file) {
        bake.AddTemplate(WithoutExtension(file), DescribeStage(bake, file));
    });
}

// Does nothing to a node without a PrefabStore. Tutorial, racing and test stages are listed by
// their files, the id being the file's name; the other three kinds are listed by the rows of their
// tables, where several ids may play one scene.
void ListStagesInStore(Bake& bake, Json& node, const Json*) {
    Json* store = node.Find("PrefabStore");
    if (!store) return;
    store->Set("_themePrefabPath", kThemeFolder);
    store->Set("_scenePrefabPath", kStageFolder);
    // Names are stored without folder and ending, since the folder is set once above: a theme file
    // themes/NAME.yaml is listed as NAME.
    for (const std::string& file : ListSources(bake, kThemeFolder))
        store->Edit("_themeSettingFileNames").Append(WithoutExtension(file).substr(kThemeFolder.size()));
    for (const std::string& file : ListSources(bake, kStageFolder)) {
        const auto [kind, id] = Identify(file);
        if (kind->storeList)
            ListStage(store->Edit(kind->storeList), id, WithoutExtension(file).substr(kStageFolder.size()));
    }
    ListRows<DbStage>(bake, store->Edit("_stageSceneFileNames"));
    ListRows<DbStageTower>(bake, store->Edit("_towerSceneFileNames"));
    ListRows<DbStageSprint>(bake, store->Edit("_sprintSceneFileNames"));
}

// Touches only templates under the stage folder, and of those only the ones that hold a maker with
// a map setting. The map's blocks are turned into bytes first, and the scene is encoded after
// that.
void EncodeStage(Bake&, std::string_view path, const Json&, Node& copy) {
    if (!path.starts_with(kStageFolder)) return;
    auto* maker = copy.GetComponentInChildren<Ingame::Control::IngameMaker>(true);
    if (!maker || !maker->_mapSetting) return;
    maker->_mapSetting->ConvertBlocksToBytes();
    Ingame::Control::SceneEncoder::Encode(maker);
}

}  // namespace Ostrevan::Baking
