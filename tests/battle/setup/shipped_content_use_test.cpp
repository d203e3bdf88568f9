// Every impact type, area shape, trigger condition and event, unit and trap is met in some shipped template: content
// that stops using one fails here.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/setup/builder/components.h"
#include "battle/setup/builder/ingame_maker.h"
#include "battle/setup/builder/scene_encoder.h"
#include "battle/setup/records/components.h"
#include "battle/setup/records/impact_data.h"
#include "battle/setup/records/impact_type.h"
#include "battle/setup/records/trigger_data.h"
#include "battle/view/components.h"
#include "core/tables/db_card.h"
#include "core/tables/db_encoder.h"
#include "core/tables/db_trap.h"
#include "engine/anim/components.h"
#include "engine/base/content.h"
#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "engine/render/components.h"
#include "engine/scene/templates.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

using namespace Ingame::Setting;
using Names = std::set<std::string>;

// Used both to list the files and, by its length, to cut their paths, so the slash at the end
// belongs to it.
constexpr std::string_view kTemplates = "templates/";

// "templates/units/goblin.json" as a template path, "units/goblin".
std::string TemplatePath(const std::string& file) {
    // Both ends are cut by length without a look at the text, so pass only paths under kTemplates
    // that end in ".json", as TemplateFiles returns them.
    std::string path = file.substr(kTemplates.size());
    return path.substr(0, path.size() - std::string_view(".json").size());
}

// An empty folder asks for everything under kTemplates. The paths keep their prefix and ending,
// since ReadJson needs them whole.
std::vector<std::string> TemplateFiles(std::string_view folder) {
    std::vector<std::string> files;
    for (const std::string& file : Content::List(std::string(kTemplates) + std::string(folder)))
        if (file.ends_with(".json")) files.push_back(file);
    return files;
}

Json ReadJson(const std::string& file) {
    // A file that can't be read is taken as "null" and a text that can't be parsed as a default
    // Json, so neither stops the test.
    return Json::Parse(Content::Read(file).value_or("null")).value_or(Json());
}

// Calls `visit` with every value under an object's key, and with each element of a list under the list's key.
void Walk(const Json& node, const std::function<void(std::string_view key, const Json& value)>& visit,
          std::string_view key = {}) {
    // For {"impacts": [a, b]}, `visit` gets the list under "impacts" first, then a and b under the
    // same key. Callers that want only the elements therefore have to test the value's kind. The
    // root itself is not visited.
    if (node.IsArray()) {
        for (const Json& element : node.Elements()) {
            visit(key, element);
            Walk(element, visit, key);
        }
    }
    if (!node.IsObject()) return;
    for (const auto& [name, value] : node.Items()) {
        visit(name, value);
        Walk(value, visit, name);
    }
}

// Enumerations are baked as numbers. Fields at their default are left out of a baked template.
template <class Enum>
std::string NameIn(const Json* record, std::string_view field) {
    // A missing record or field gives the name of the value 0, because baking leaves defaults out.
    // An impact without "type" thus counts as a use of the first type instead of being lost.
    const Json* value = record ? record->Find(field) : nullptr;
    return std::string(EnumName(value ? static_cast<Enum>(value->AsInt()) : Enum{}));
}

template <class Enum>
Names AllNames(std::initializer_list<std::string_view> except = {}) {
    // `except` takes the names that no content has to use, such as "None" among the map events.
    Names names;
    for (const EnumEntry& entry : EnumEntries<Enum>())
        if (std::ranges::find(except, entry.name) == except.end()) names.emplace(entry.name);
    return names;
}

Names Without(Names all, const Names& used) {
    // `all` is a copy, so the caller's set stays whole. Names in `used` that `all` lacks are
    // ignored.
    for (const std::string& name : used) all.erase(name);
    return all;
}

// Fails on each that no shipped content uses.
void ExpectAllUsed(std::string_view what, const Names& unused) {
    // ADD_FAILURE lets the test go on, so one run reports every unused name and not just the
    // first.
    for (const std::string& name : unused) ADD_FAILURE() << "no shipped content uses " << what << " " << name;
}

template <class Table>
void LoadShipped() {
    Table* table = Table::instance();
    // Without a stored file the table is left as it was and nothing fails here, which is why
    // UnitsAndTraps checks that there are traps.
    if (const auto stored = Content::Read(table->GetClientFilePath())) table->Read(DbEncoder::DecodeDb(*stored), true);
}

// Every shipped template, and the tables that put units in play.
class ShippedContentUse : public WorldTest {
protected:
    ShippedContentUse() {
        // The tests read enumerations as numbers and absent fields as defaults, which holds for
        // baked content only. This is EXPECT because the fatal ASSERT macros can't be used in a
        // constructor.
        EXPECT_TRUE(Content::IsBaked());
        // The component types have to be registered before TriggerKindsAndEvents instantiates the
        // stage templates that name them.
        RegisterAnimComponents();
        RegisterRenderComponents();
        RegisterRecordComponents();
        Ingame::View::RegisterViewComponents();
        Ingame::Control::RegisterBuilderComponents();
        LoadShipped<DbCard>();
        LoadShipped<DbTrap>();
        files = TemplateFiles("");
    }
    // The tables are singletons, so their rows would otherwise still be there for the next test.
    ~ShippedContentUse() override { ClearTables(); }

    std::vector<std::string> files;
};

TEST_F(ShippedContentUse, ImpactTypesAndAreaShapes) {
    Names types;
    Names shapes;
    for (const std::string& file : files) {
        Walk(ReadJson(file), [&](std::string_view key, const Json& value) {
            // Walk also passes the list itself under this key; IsObject keeps only the single
            // impacts.
            if (key == "impacts" && value.IsObject()) types.insert(NameIn<ImpactType>(&value, "type"));
            // Whatever holds impacts has an area, which without a shape is the whole map.
            if (value.IsObject() && value.Has("impacts"))
                shapes.insert(NameIn<ImpactAreaShape>(value.Find("impactArea"), "shape"));
        });
    }
    ExpectAllUsed("impact type", Without(AllNames<ImpactType>(), types));
    ExpectAllUsed("area shape", Without(AllNames<ImpactAreaShape>(), shapes));
}

// A trigger's conditions and deeds, named by the fields that author them.
const std::vector<std::pair<std::string, std::function<bool(const TriggerData&)>>> kTriggerKinds = {
    {"fieldMob", [](const TriggerData& t) { return bool(t.fieldMob); }},
    {"portal", [](const TriggerData& t) { return bool(t.portal); }},
    {"hasMessage", [](const TriggerData& t) { return t.hasMessage; }},
    {"mapBlockOff", [](const TriggerData& t) { return t.mapBlockOff; }},
    {"tileUpDowns", [](const TriggerData& t) { return !t.tileUpDowns.events.empty(); }},
    {"killFieldMobs", [](const TriggerData& t) { return !t.killFieldMobs.empty(); }},
    {"aliveWhenKillNormalMonsters", [](const TriggerData& t) { return t.aliveWhenKillNormalMonsters; }},
    {"unclearedStage", [](const TriggerData& t) { return t.unclearedStage; }},
    {"clearedStage", [](const TriggerData& t) { return t.clearedStage; }},
    {"switchOn", [](const TriggerData& t) { return bool(t.switchOn); }},
    {"respawnWhenSwitchOn", [](const TriggerData& t) { return t.respawnWhenSwitchOn; }},
    {"switchOff", [](const TriggerData& t) { return bool(t.switchOff); }},
    {"respawnWhenSwitchOff", [](const TriggerData& t) { return t.respawnWhenSwitchOff; }},
    {"hasStartDelay", [](const TriggerData& t) { return t.hasStartDelay; }},
    {"oneFieldHit", [](const TriggerData& t) { return !t.oneFieldHit.empty(); }},
    {"oneFieldDead", [](const TriggerData& t) { return !t.oneFieldDead.empty(); }},
    {"allFieldDead", [](const TriggerData& t) { return !t.allFieldDead.empty(); }},
    {"onePrefabDead", [](const TriggerData& t) { return !t.onePrefabDead.prefabs.empty(); }},
    {"allPrefabDead", [](const TriggerData& t) { return !t.allPrefabDead.prefabs.empty(); }},
    {"waveBaseDead", [](const TriggerData& t) { return t.waveBaseDead; }},
    {"waveBaseDeadWhenGoldBoxsAlive", [](const TriggerData& t) { return t.waveBaseDeadWhenGoldBoxsAlive; }},
    {"hasTriggerArea", [](const TriggerData& t) { return t.hasTriggerArea; }},
    {"touchByLeader", [](const TriggerData& t) { return t.hasTriggerArea && t.touchByLeader; }},
    {"touchByWyvel", [](const TriggerData& t) { return t.hasTriggerArea && t.touchByWyvel; }},
    {"hasTriggerPath", [](const TriggerData& t) { return t.hasTriggerPath; }},
    {"hasActivationDelay", [](const TriggerData& t) { return t.hasActivationDelay; }},
    {"triggerAgain", [](const TriggerData& t) { return t.triggerAgain; }},
};

TEST_F(ShippedContentUse, TriggerKindsAndEvents) {
    Names kinds;
    Names events;
    for (const std::string& file : files) {
        // The triggers are looked for in stages alone, so the other templates need not be
        // instantiated.
        if (!file.starts_with("templates/stages/")) continue;
        Node* stage = Instantiate(Templates::Load(TemplatePath(file)));
        ASSERT_TRUE(stage) << file;
        // Decoding comes before the search, so that triggers held in encoded form are found as
        // well. Passing true here and below includes inactive nodes.
        Ingame::Control::SceneEncoder::Decode(stage->GetComponentInChildren<Ingame::Control::IngameMaker>(true));
        for (const TriggerData* trigger : stage->GetComponentsInChildren<TriggerData>(true)) {
            // The touchByLeader and touchByWyvel entries also ask for hasTriggerArea, so a flag
            // left on a trigger without an area is not a use.
            for (const auto& [name, uses] : kTriggerKinds)
                if (uses(*trigger)) kinds.insert(name);
            for (const EventData& event : trigger->events) events.emplace(EnumName(event.type));
        }
        Destroy(stage);
        // Clears each stage away before the next is built, so they don't pile up in the world.
        world.FlushDestroyed();
    }
    Names allKinds;
    // The names come from kTriggerKinds and not from TriggerData, so a new trigger field is
    // checked only once it has an entry there.
    for (const auto& [name, uses] : kTriggerKinds) allKinds.insert(name);
    ExpectAllUsed("trigger field", Without(allKinds, kinds));
    ExpectAllUsed("map event", Without(AllNames<MapEventType>({"None"}), events));
}

TEST_F(ShippedContentUse, UnitsAndTraps) {
    // A unit is used when another template names it (a stage, a theme, a deck, a summoner), or a card puts it in play.
    Names named;
    std::set<int> idsInPlay;
    std::map<std::string, int> unitIds;
    for (const std::string& file : files) {
        const std::string self = TemplatePath(file);
        const Json root = ReadJson(file);
        Walk(root, [&](std::string_view key, const Json& value) {
            // A reference to a template's component reads "units/castle:UnitViewData[0]".
            const std::string name = value.IsString() ? value.AsString().substr(0, value.AsString().find(':')) : "";
            // A template's references to itself don't count, or a unit that nothing else mentions
            // would pass as used.
            if (name.starts_with("units/") && name != self) named.insert(name);
            // Only ids that are written out are recorded. A unit whose id was left out as a
            // default gets no entry and is not judged below.
            if (key == "unitData" && value.Has("id") && self.starts_with("units/")) unitIds[self] = value["id"].AsInt();
        });
    }
    for (int card : DbCard::instance()->GetKeys())
        for (int id : DbCard::instance()->GetIntArr(DbCard::instance()->GetRecord(card), DbCard::IntArr::uIds))
            idsInPlay.insert(id);

    Names unusedUnits;
    for (const auto& [path, id] : unitIds)
        if (!named.contains(path) && !idsInPlay.contains(id)) unusedUnits.insert(path);

    // A trap is used when a shipped template places one of its units.
    std::set<int> placedIds;
    // Stricter than for units: being put in play by a card doesn't place a trap, so only units
    // named by another template go in.
    for (const auto& [path, id] : unitIds)
        if (named.contains(path)) placedIds.insert(id);
    Names unusedTraps;
    const DbTrap* traps = DbTrap::instance();
    for (int trap : traps->GetKeys()) {
        bool placed = false;
        // A trap has units for each of the three theme types, and one placed unit is enough. If
        // its units were 11, 12 and 13 and a stage named only the template of 12, the trap would
        // be used.
        for (int themeType : {1, 2, 3})
            for (int id : traps->GetUids(themeType, traps->GetRecord(trap))) placed = placed || placedIds.contains(id);
        if (!placed) unusedTraps.insert(std::to_string(trap));
    }
    // With no units or traps read, the unused sets would be empty and the test would pass without
    // having checked a thing.
    EXPECT_FALSE(unitIds.empty());
    EXPECT_FALSE(traps->GetKeys().empty());
    ExpectAllUsed("unit", unusedUnits);
    ExpectAllUsed("trap", unusedTraps);
}

}  // namespace
}  // namespace Ostrevan::Testing
