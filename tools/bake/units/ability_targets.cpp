/*
 * Tests whether each card ability that changes a skill number has a hit to change among the card's
 * units. It does not repeat the battle's rules: it runs the battle's own write function on a
 * unit's baked hits and looks for a difference. The unit templates must have been baked before,
 * because the hits are read from the output folder.
 */
#include "bake/units/ability_targets.h"

#include <fmt/format.h>

#include "bake/bake.h"
#include "bake/tables/table_set.h"
#include "battle/model/stats/skill_changes.h"
#include "battle/setup/records/model_event_param.h"
#include "engine/base/field_types.h"
#include "engine/base/files.h"
#include "engine/scene/reference_fields.h"

namespace Ostrevan::Baking {
namespace {

using Row = TableSource::Row;
using Params = Ingame::Setting::ModelEventParam;

// Written as the new number to make a change visible. It has to differ from the values that hits
// really hold, or a write would go unnoticed.
constexpr float kMark = 12345;

// The hits of each unit, by unit id, as its baked template holds them.
std::map<int, Json> ReadUnitHits(const Bake& bake) {
    std::map<int, Json> hits;
    const Path folder = bake.Output() / "templates" / "units";
    // Without the folder no unit has hits, so any ability with a change type is then refused.
    if (!std::filesystem::is_directory(folder)) return hits;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::optional<Json> unit = Json::Parse(Files::Read(entry.path()).value_or(""));
        if (!unit) continue;
        const Json& view = (*unit)["UnitViewData"];
        const Json& children = (*unit)["children"];
        if (!view.IsArray() || !children.IsArray()) continue;
        // Only direct children are searched for a controller. If there are several, the last one's
        // hits stand, and they count for every unit id in the view data.
        std::optional<Json> params;
        for (const Json& child : children.Elements()) {
            if (!child["UnitAnimCtrl"].IsArray()) continue;
            for (const Json& controller : child["UnitAnimCtrl"].Elements()) params = controller["modelEventParam"];
        }
        for (const Json& data : view.Elements()) {
            if (params) hits[data["unitData"]["id"].AsInt()] = *params;
        }
    }
    return hits;
}

// Whether the change type writes anywhere among these hits.
bool Changes(const Json& hits, int changeType) {
    FieldReader reader;
    FieldWriter writer;
    Params params;
    // Each call reads the hits into a fresh object, so a mark from one test cannot leak into the
    // next. Both texts come from the same writer, so they differ only by what the write function
    // did.
    TypeOfField<Params>().Read(&params, hits, reader);
    const std::string before = TypeOfField<Params>().Write(&params, writer).Dump();
    Ingame::Model::WriteAbilSkillEventParam(&params, changeType, kMark);
    return TypeOfField<Params>().Write(&params, writer).Dump() != before;
}

}  // namespace

void CheckAbilityTargets(Bake& bake) {
    const TableSet tables(bake.Source());
    const std::map<int, Json> hits = ReadUnitHits(bake);
    for (const Row& card : tables["Card"].rows()) {
        std::vector<int> units = card.Ints("uIds");
        // One unit with a fitting hit is enough, be it from the card's own list or from its grade
        // units.
        for (int uid : card.Ints("gradeUnit")) units.push_back(uid);
        for (int slot = 1; slot <= 5; ++slot) {
            const std::string column = fmt::format("ability{}_id", slot);
            const Row* ability = tables["Ability"].Find(card.Int(column));
            // An empty slot finds no ability and counts as type 0, the same as an ability that
            // changes no hit.
            const int changeType = ability ? ability->Int("changeSkillType") : 0;
            if (changeType == 0) continue;
            const bool lands = std::ranges::any_of(units, [&](int uid) {
                const auto unit = hits.find(uid);
                // A unit without baked hits counts as having no fitting one.
                return unit != hits.end() && Changes(unit->second, changeType);
            });
            if (!lands)
                card.Fail(fmt::format("{}: ability {} changes hits of type {}, which none of the card's units has",
                                      column, ability->key, changeType));
        }
    }
}

}  // namespace Ostrevan::Baking
