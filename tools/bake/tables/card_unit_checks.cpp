#include "bake/tables/card_unit_checks.h"

#include <fmt/format.h>

#include <map>

#include "bake/bake.h"
#include "bake/tables/table_set.h"

namespace Ostrevan::Baking {
namespace {

using Row = TableSource::Row;

// What a unit's template says of the unit: its model, and the ids that each of its skills answers for.
struct UnitTemplate {
    std::string model;
    std::vector<std::pair<int, int>> skillRanges;
};

// A levelled skill answers for its rows up to the last; a template may reach further with `dbSkillIdMax`.
int LastRow(const TableSource& skills, int id) {
    const Row* row = skills.Find(id);
    int last = id;
    while (row && row->Int("haveSkillLevel") != 0 && skills.Find(last + 1)) ++last;
    return last;
}

std::map<int, UnitTemplate> ReadUnitTemplates(Bake& bake, const TableSet& tables) {
    std::map<int, UnitTemplate> units;
    for (const std::string& file : bake.List("units", ".yaml")) {
        const Json unit = bake.LoadYaml(file)["unit"];
        if (!unit.IsObject() || !unit.Has("id")) continue;
        UnitTemplate& form = units[unit["id"].AsInt()];
        if (unit.Has("model")) form.model = unit["model"].AsString();
        if (!unit["skills"].IsArray()) continue;
        for (const Json& skill : unit["skills"].Elements()) {
            const int id = skill["id"].AsInt();
            const Json& last = skill["data"]["dbSkillIdMax"];
            form.skillRanges.emplace_back(id, last.IsNumber() ? last.AsInt() : LastRow(tables["CardSkill"], id));
        }
    }
    return units;
}

// A card's face is the portrait that the models step painted of its own unit, so a card cannot wear another's.
void CheckPortrait(const Row& card, const std::map<int, UnitTemplate>& units) {
    const std::vector<int> uids = card.Ints("uIds");
    if (uids.empty()) return;
    const auto unit = units.find(uids.front());
    if (unit == units.end() || unit->second.model.empty())
        card.Fail(fmt::format("uIds: unit {} has no template with a model", uids.front()));
    const std::string portrait = "portrait_" + unit->second.model;
    for (std::string_view column : {"icon", "icon_token"}) {
        if (!card.Text(column).empty() && card.Text(column) != portrait)
            card.Fail(fmt::format("{}: '{}' is not the portrait of its unit's model, '{}'", column, card.Text(column),
                                  portrait));
    }
    if (card.Text("iconOff") != portrait + "_off")
        card.Fail(fmt::format("iconOff: '{}' is not '{}_off'", card.Text("iconOff"), portrait));
}

// A card's skill takes the place of the unit's skill whose range holds its id; outside every range it does nothing.
void CheckSkillReach(const TableSet& tables, const Row& card, const std::map<int, UnitTemplate>& units) {
    const std::optional<Json> types = Json::Parse(card.Text("skills"));
    if (!types || !types->IsArray() || types->Elements().empty()) return;
    std::vector<int> uids = card.Ints("uIds");
    for (int uid : card.Ints("gradeUnit")) uids.push_back(uid);
    for (const Row& skill : tables["CardSkill"].rows()) {
        const bool ofCard = std::ranges::any_of(types->Elements(), [&](const Json& type) {
            return skill.Int("type") == type.AsInt() && skill.Int("level") > 0;
        });
        if (!ofCard) continue;
        const bool reached = std::ranges::any_of(uids, [&](int uid) {
            const auto unit = units.find(uid);
            return unit != units.end() && std::ranges::any_of(unit->second.skillRanges, [&](const auto& range) {
                       return range.first <= skill.key && skill.key <= range.second;
                   });
        });
        if (!reached)
            card.Fail(
                fmt::format("skills: card skill {} lies outside the range of every skill of its units; set "
                            "dbSkillIdMax in the data of the skill that it stands in for",
                            skill.key));
    }
}

}  // namespace

void CheckCardsAgainstUnits(Bake& bake, const TableSet& tables) {
    const std::map<int, UnitTemplate> units = ReadUnitTemplates(bake, tables);
    for (const Row& card : tables["Card"].rows()) {
        CheckPortrait(card, units);
        CheckSkillReach(tables, card, units);
    }
}

}  // namespace Ostrevan::Baking
