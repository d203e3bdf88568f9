/*
 * Looks for mistakes in a unit and returns a sentence for each, going on after one is found. It
 * compares the form as written, which tells what each skill holds, with the finished graph, which
 * tells what events its states fire. State names tie the two together, so the prefixes used here
 * must match the names that the graph maker gives. A unit with an id is also compared with its
 * table rows, which need the tables to be ready.
 */
#include "bake/units/unit_checks.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/tables/db_card_skill.h"
#include "core/tables/db_trap_skill.h"
#include "core/tables/db_unit.h"

namespace Ostrevan::Baking {
namespace {

using Problems = std::vector<std::string>;

// An event of any of these names counts as a skill doing something. They are compared with
// ClipEvent::call, so they must be spelled as EnumName spells the event types.
constexpr std::string_view kDeeds[] = {"Deal", "Missile",    "Zone",       "Rush",    "LeapAttack",  "TurnAttack",
                                       "Warp", "TileUpDown", "SummonUnit", "Suicide", "DestroyTrap", "MoveFrontRear"};

// The events of the states whose names begin with `prefix`, in order.
std::vector<ClipEvent> EventsOf(const AnimGraph& graph, std::string_view prefix) {
    std::vector<ClipEvent> events;
    for (const AnimState& state : graph.states) {
        // An empty prefix matches every name and so gathers the events of the whole graph.
        if (state.name.starts_with(prefix)) events.insert(events.end(), state.events.begin(), state.events.end());
    }
    return events;
}

bool Has(const std::vector<ClipEvent>& events, std::string_view call) {
    return std::ranges::find(events, call, &ClipEvent::call) != events.end();
}

// Only the last of the two calls decides: pause, resume, pause is reported, while pause, pause,
// resume is not. A pause in one clip may be ended in a later clip of the same skill.
void CheckPauses(const std::vector<ClipEvent>& events, std::string_view owner, Problems& problems) {
    bool paused = false;
    for (const ClipEvent& event : events)
        paused = event.call == "PauseAiUpdate" || (paused && event.call != "ResumeAiUpdate");
    if (paused) problems.push_back(fmt::format("{} has PauseAiUpdate without ResumeAiUpdate after it", owner));
}

void CheckClips(const SkillForm& skill, const std::vector<ClipEvent>& events, Problems& problems) {
    const std::string owner = fmt::format("skill {}", skill.id);
    if (std::ranges::none_of(kDeeds, [&](std::string_view deed) { return Has(events, deed); }))
        problems.push_back(owner + " does nothing: it needs a deal, a missile, a zone or the like");
    CheckPauses(events, owner, problems);

    for (const ClipForm& clip : skill.clips) {
        if (clip.until.empty()) continue;
        // The addresses are compared, so the loop must go by reference. A held clip leads to the
        // state numbered after its own, which the last clip does not have.
        if (&clip == &skill.clips.back()) problems.push_back(owner + " needs a clip after the one that it holds");
        // The motion is the trigger's name without its ending: RushEnd needs a Rush event
        // somewhere in the skill.
        if (!Has(events, std::string_view(clip.until).substr(0, clip.until.rfind("End"))))
            problems.push_back(fmt::format("{} waits for {}, but starts no such motion", owner, clip.until));
    }
}

// The tables overwrite a skill's kind, and a skill that no row reaches is never used.
void CheckRow(const SkillForm& skill, int passiveIndex, Problems& problems) {
    // The lambda is generic because each table has its own column enums. It returns at once when
    // the row is absent, since the other checks read that row.
    const auto check = [&]<class Table>(const Table& table) {
        if (!table.GetRecord(skill.id)) return problems.push_back(fmt::format("no table has a skill {}", skill.id));
        const bool isPassive = !skill.passive.IsNull();
        if (table.GetBool(skill.id, Table::Bool::passiveSkill) != isPassive ||
            table.GetBool(skill.id, Table::Bool::wyvelButtonSkill) == skill.button.IsNull())
            problems.push_back(fmt::format("skill {} is of another kind in its table", skill.id));
        if (isPassive && table.GetInt(skill.id, Table::Int::passiveSkillEvent) != passiveIndex)
            problems.push_back(fmt::format("the row of skill {} needs passiveSkillEvent {}", skill.id, passiveIndex));
    };
    if (DbTrapSkill::IsValidId(skill.id)) return check(*DbTrapSkill::instance());
    check(*DbCardSkill::instance());
}

void CheckTables(const UnitForm& unit, Problems& problems) {
    const DbUnit_Record* row = DbUnit::instance()->GetRecord(unit.id);
    if (!row) return problems.push_back(fmt::format("the unit table has no row {}", unit.id));
    int passiveCount = 0;
    for (const SkillForm& skill : unit.skills) {
        CheckRow(skill, passiveCount, problems);
        // The count rises after the row is checked, so the first passive skill expects 0 and the
        // second 1, whatever skills stand between them.
        passiveCount += !skill.passive.IsNull();
    }
    for (const DbUnit_Int column : DbUnit_Record::SkillIdFields) {
        const int id = row->GetInt(column);
        // A column of 0 or less names no skill.
        if (id > 0 && std::ranges::find(unit.skills, id, &SkillForm::id) == unit.skills.end())
            problems.push_back(fmt::format("its row lists skill {}, which it lacks", id));
    }
}

// A pooled unit begins its next life with the objects that the last one left on.
void CheckShownObjects(const AnimGraph& graph, Problems& problems) {
    const std::vector<ClipEvent> summon = EventsOf(graph, "Summon");
    for (const ClipEvent& shown : EventsOf(graph, "")) {
        const auto resets = [&](const ClipEvent& event) {
            // Showing the object in the summon clip counts as well as hiding it, since both calls
            // begin alike. Without a summon clip, whatever is shown gets reported.
            return event.call.starts_with("GameObject") && event.value == shown.value;
        };
        if (shown.call == "GameObjectOn" && std::ranges::none_of(summon, resets))
            problems.push_back("what it shows stays on into its next life: hide it in the summon clip");
    }
}

}  // namespace

std::vector<std::string> FindUnitProblems(const UnitForm& unit, const AnimGraph& graph) {
    Problems problems;
    for (size_t index = 0; index < unit.skills.size(); ++index) {
        const SkillForm& skill = unit.skills[index];
        // Each negation adds 0 or 1, so a skill with both clips and a passive gives 2 and an empty
        // one 0. Both are reported, and their clips are not looked at.
        if (!skill.clips.empty() + !skill.combo.empty() + !skill.passive.IsNull() + !skill.button.IsNull() != 1) {
            problems.push_back(fmt::format("skill {} needs one of clips, combo, passive and button", skill.id));
        } else if (skill.passive.IsNull() && skill.button.IsNull()) {
            // The dot keeps the prefix of skill 1 from matching the states of skill 10.
            CheckClips(skill, EventsOf(graph, fmt::format("Skill{}.", index)), problems);
        }
    }
    if (unit.role == UnitForm::Role::Leader && !unit.summon)
        problems.push_back("a leader needs a summon clip, which shows the player's controls");
    CheckPauses(EventsOf(graph, "Summon"), "the summon clip", problems);
    CheckShownObjects(graph, problems);
    if (unit.id != 0) CheckTables(unit, problems);
    return problems;
}

}  // namespace Ostrevan::Baking
