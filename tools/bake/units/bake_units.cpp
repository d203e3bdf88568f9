/*
 * Builds a whole unit template from the short `unit` block of its source. PrepareUnits has to run
 * first, as it loads the tables that ExpandUnit asks for speeds and skill rows and adds the sound
 * templates. ExpandUnit passes one controller mapping through the graph, the skills and the
 * events, and each adds to it before it is placed on the Body node. Hand-written data is merged
 * last at each level, so it wins over what is derived. ListUnitsInStore gives the game its map
 * from unit id to file.
 */
#include "bake/units/bake_units.h"

#include <fmt/format.h>

#include "bake/templates/includes.h"
#include "bake/units/unit_checks.h"
#include "bake/units/unit_graph.h"
#include "core/tables/db_card_skill.h"
#include "core/tables/db_encoder.h"
#include "core/tables/db_trap_skill.h"
#include "core/tables/db_unit.h"
#include "engine/base/content.h"

namespace Ostrevan::Baking {
namespace {

constexpr std::string_view kUnitFolder = "units/";
constexpr float kSoundRange = 60;
constexpr float kPitchSpread = 0.08f;
constexpr float kHeadroom = 0.35f;
// A fraction of the unit's height: a height of 2 puts the chest at 1.1.
constexpr float kChestHeight = 0.55f;
// How far the ring under a unit reaches beyond its body.
constexpr float kFootingMargin = 0.3f;

void LoadBakedTable(DbTableBase& table) {
    // A table that has not been baked yet leaves the instance as it is.
    if (const std::optional<std::string> stored = Content::Read(table.GetClientFilePath()))
        table.Read(DbEncoder::DecodeDb(*stored), true);
}

Json Anchor(std::string_view name, const Vec3& at) {
    return Json::Object({{"name", name}, {"at", Json::List({at.x, at.y, at.z})}});
}

// A skill that levels has a row a level, with consecutive ids.
int LastSkillRow(int id) {
    // Counts on until the first missing id: with rows 101 to 105, id 101 gives 105. Rows that
    // follow without a gap are taken for further levels of the same skill.
    const auto lastOfRun = [id](const auto& table) {
        int last = id;
        while (table.GetRecord(last + 1)) ++last;
        return last;
    };
    // Trap ids are tried first; any other id is looked up among the card skills.
    if (DbTrapSkill::IsValidId(id)) return DbTrapSkill::IsLeveled(id) ? lastOfRun(*DbTrapSkill::instance()) : id;
    const DbCardSkill& skills = *DbCardSkill::instance();
    return skills.GetBool(id, DbCardSkill_Bool::haveSkillLevel) ? lastOfRun(skills) : id;
}

Json MakeSkillData(const SkillForm& skill, EventParams& params, Json& controller) {
    Json data = Json::Object({{"dbSkillIdMin", skill.id}, {"dbSkillIdMax", LastSkillRow(skill.id)}});
    // Event lists of all skills are kept together in the controller, and a skill stores only its
    // place there. If an earlier skill has added one passive list, the next gets index 1. The size
    // must be read before the list is appended.
    const auto addList = [&](const Json& actions, std::string_view lists, const char* flag, const char* element) {
        if (actions.IsNull()) return;
        Json list = params.ReadList(actions);
        data.Set(flag, true);
        data.Set(element, controller[lists].Size());
        controller.Edit(lists).Append(std::move(list));
    };
    addList(skill.passive, "passiveSkillEvents", "passiveSkill", "passiveSkillEvent");
    addList(skill.button, "wyvelSkillEvents", "wyvelButtonSkill", "wyvelSkillEvent");
    // Merged last, so a field written by hand replaces the derived one.
    Merge(data, skill.data);
    return data;
}

Json MakeViewData(const UnitForm& unit, Json skillData) {
    // The walk is authored for this speed, and plays faster or slower as the unit's own speed differs from it.
    const float walkSpeed = DbUnit::instance()->GetFloat(unit.id, DbUnit_Float::moveSpd);
    // "$Top", "$Chest", "$Body" and "$Footing" refer to nodes by name, and a bare "$" to the unit
    // itself. The first three are appended by ExpandUnit, so the names must be changed in both
    // places together.
    Json data = Json::Object({{"id", unit.id},
                              {"moveSpeed", walkSpeed},
                              {"bodyRadius", unit.radius},
                              {"navRadius", unit.radius},
                              {"bodyHeight", unit.height},
                              {"hasHitRadius", true},
                              {"missileHitPos", "$Chest"},
                              {"hasSummonAction", unit.summon.has_value()},
                              {"skillData", std::move(skillData)}});
    Json view = Json::Object({{"animator", "$Body"}, {"unitData", std::move(data)}});
    for (const char* field : {"headBarAnchor", "followAnchor", "attackAnchor", "combatAnchor", "fxTop"})
        view.Set(field, "$Top");
    view.Set("fxCenter", "$Chest");
    for (const char* field : {"target", "fxBottom", "fxFoot", "fxMove"}) view.Set(field, "$");
    if (unit.switchedOn) view.Edit("switchViewData").Set("onOffAnimParamName", kSwitchParameter);
    return view;
}

Json MakeBody(const UnitForm& unit, const AnimGraph& graph, Json controller) {
    FieldWriter writer;
    Json body = Json::Object({{"name", "Body"},
                              {"scale", unit.scale},
                              {"Animator", Json::Object({{"graph", TypeOfField<AnimGraph>().Write(&graph, writer)}})},
                              {"UnitAnimCtrl", std::move(controller)}});
    // A unit without a model gets no renderer here, though its `body` block can still add one.
    if (!unit.model.empty()) body.Edit("SkinnedMeshRenderer").Set("mesh", unit.model);
    Merge(body, unit.body);
    return body;
}

void FitFooting(const UnitForm& unit, Json& node, Json& view) {
    for (Json& child : node.Edit("children").EditElements()) {
        if (child["name"].AsString() != "Footing") continue;
        // The scale is a diameter: a radius of 0.5 with the margin of 0.3 gives 1.6. The shadow is
        // set only when the source has such a child, so the reference has a node to find.
        child.Set("scale", 2 * (unit.radius + kFootingMargin));
        view.Set("shadow", "$Footing");
    }
}

}  // namespace

void PrepareUnits(Bake& bake) {
    LoadBakedTable(*DbUnit::instance());
    LoadBakedTable(*DbCardSkill::instance());
    LoadBakedTable(*DbTrapSkill::instance());
    for (const std::string& file : bake.List("sound", ".yaml")) {
        const Json recipes = bake.LoadYaml(file);
        for (const auto& [name, recipe] : recipes.Items()) {
            // Looped sounds and entries that are no mapping get no one-shot template.
            if (!recipe.IsObject() || recipe.Has("loop")) continue;
            const Json source = Json::Object({{"clip", name}, {"range", kSoundRange}, {"pitchSpread", kPitchSpread}});
            // Added templates join the YAML sources when the templates are baked, so this must
            // happen before that step.
            bake.AddTemplate("sounds/" + name, Json::Object({{"name", name}, {"AudioSource", source}}));
        }
    }
}

void ExpandUnit(Bake& bake, Json& node, const Json*) {
    // This runs on every node of every template; those without a `unit` mapping are left alone.
    if (!node["unit"].IsObject()) return;
    const Json source = node.Take("unit");
    const UnitForm unit = bake.Read<UnitForm>(source);

    // The event code needs a mapping to add to, even if the author gave none.
    Json controller = unit.controller.IsObject() ? unit.controller : Json::Object();
    EventParams params(bake, controller);
    const bool strides =
        unit.role == UnitForm::Role::Boss || DbUnit::instance()->GetBool(unit.id, DbUnit_Bool::moveOnestep);
    const AnimGraph graph = MakeUnitGraph(bake, unit, strides, params);
    // Problems are gathered rather than thrown, so one bake can show several for a unit.
    for (const std::string& problem : FindUnitProblems(unit, graph)) bake.Problem(source, problem);

    Json skillData = Json::List();
    for (const SkillForm& skill : unit.skills) skillData.Append(MakeSkillData(skill, params, controller));
    // Read into a local first, so the controller is not being set while its events are still being
    // read.
    Json opened = params.ReadList(unit.opened);
    controller.Set("boxOpenEvents", std::move(opened));
    // Has to follow the graph, the skills and the box events, so that the records they added are
    // expanded as well.
    ExpandRecordKeys(bake, controller);

    Json view = MakeViewData(unit, std::move(skillData));
    // Runs before the generated children are appended, so it looks only at those in the source.
    FitFooting(unit, node, view);
    // The author's own UnitViewData goes over the derived view and wins field by field.
    Merge(view, node["UnitViewData"]);
    view.origin = source.origin;
    node.Set("UnitViewData", std::move(view));

    const float chest = unit.height * kChestHeight;
    Json& children = node.Edit("children");
    // Generated nodes have no origin of their own; this one points problems of the body at the
    // `unit` block.
    children.Append(MakeBody(unit, graph, std::move(controller))).origin = source.origin;
    children.Append(Anchor("Top", {0, unit.height + kHeadroom, 0}));
    children.Append(Anchor("Chest", {0, chest, 0}));
    // Without a muzzle of its own the unit fires from chest height at the front edge of its body,
    // with z as forward.
    children.Append(Anchor("Muzzle", unit.muzzle.value_or(Vec3(0, chest, unit.radius))));
}

void ListUnitsInStore(Bake& bake, Json& node, const Json*) {
    Json* store = node.Find("PrefabStore");
    if (!store) return;
    store->Set("_unitPrefabPath", kUnitFolder);
    std::map<int, std::string> names;
    for (const std::string& file : bake.List(kUnitFolder, ".yaml")) {
        // The file is read without expanding includes, so the id has to stand in the unit's own
        // file. Files without one are skipped.
        const Json id = bake.LoadYaml(file)["unit"]["id"];
        if (id.AsInt() == 0) continue;
        // The name keeps any subfolder: units/boss/ogre.yaml is listed as boss/ogre. When two
        // files claim an id, the first keeps it and the second is reported.
        const auto [entry, isNew] = names.emplace(id.AsInt(), WithoutExtension(file).substr(kUnitFolder.size()));
        if (!isNew) bake.Problem(id, fmt::format("{} has this id already", entry->second));
    }
    // Going through the map lists the units by rising id, whatever their files are called.
    for (const auto& [id, name] : names)
        store->Edit("_unitFileNames").Append(Json::Object({{"uId", id}, {"unitViewDataFileName", name}}));
}

}  // namespace Ostrevan::Baking
