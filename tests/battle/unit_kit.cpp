/*
 * Builds a unit template in code and keeps its animation graph in step with its data. The
 * constructor sets up idling, dying and the unit's plain numbers; AddSkill then adds a record to
 * the data and a state of the same index to the graph, which the "Skill" parameter selects. Hits
 * live in a separate list that clip events name by index, so a hit is added before the skill that
 * deals it.
 */
#include "battle/unit_kit.h"

#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"

namespace Ostrevan::Testing {

using namespace Ingame::Setting;

namespace {

// These follow the order in which the constructor lists the states; skills are appended behind
// them, so the places hold.
constexpr size_t kIdleState = 0;
constexpr size_t kDieState = 1;

}  // namespace

UnitKit::UnitKit(const std::string& name, std::string_view path) {
    Node* root = Templates::Create(name, path);
    Node* body = Node::Create("Body", root);
    _viewData = root->AddComponent<UnitViewData>();
    _viewData->animator = body->AddComponent<Animator>();
    _viewData->animator->graph = _graph;
    _anim = body->AddComponent<Ingame::View::UnitAnimCtrl>();

    using Kind = AnimParameter::Kind;
    // -1 matches no skill, so a fresh unit stays idle; setting 0 leads to "Skill0".
    _graph->parameters = {{"Skill", Kind::Int, -1}, {"Die", Kind::Trigger}, {"Reset", Kind::Trigger}};
    _graph->states = {{.name = "Idle", .loop = true},
                      {.name = "Die", .length = kDieTime + 0.1f, .events = {{kDieTime, "DieEnd"}}}};
    // A reset may enter idle from idle itself, which starts it afresh.
    _graph->anyState = {{.to = "Die", .when = {"Die"}}, {.to = "Idle", .when = {"Reset"}, .toSelf = true}};

    UnitData& unit = data();
    unit.name = name;
    unit.level = 1;
    unit.hp = 100;
    unit.atk = 10;
    unit.moveSpeed = unit.idleMoveSpeed = 3;
    unit.bodyRadius = unit.navRadius = 0.4f;
    unit.bodyHeight = 1.5f;
    unit.hasHitRadius = true;
    unit.detectRange = 8;
    unit.summonPos = {0, 0, -1};
    unit.followModeMeetingRange = 2;
    unit.followModeMaxAwayRange = 100;
}

SkillData& UnitKit::AddSkill(float range, float cool, std::vector<ClipEvent> events, float length) {
    // Taken before the record is added below, so the first skill gets 0 and its state, condition
    // and name agree.
    const std::string index = std::to_string(data().skillData.size());
    events.push_back({length, "ActionEnd"});
    // The clip outlasts its last event, so that only the end of the skill leaves it.
    _graph->states.push_back(
        {.name = "Skill" + index,
         .length = length + 0.1f,
         .events = std::move(events),
         .transitions = {{.to = "Idle", .when = {"Skill != " + index}}, {.to = "Idle", .exitTime = 1}}});
    _graph->states[kIdleState].transitions.push_back({.to = "Skill" + index, .when = {"Skill == " + index}});

    SkillData& skill = data().skillData.emplace_back();
    skill.name = "Skill" + index;
    skill.weight = 1;
    skill.cool = cool;
    skill.targetingData.distEnd = range;
    return skill;
}

UnitKit& UnitKit::Melee(float range, float cool) {
    // The hit comes first because the clip event carries its index. The impact is 1 times the
    // attack, so 10 HP with the kit's starting numbers.
    const int deal = AddDeal(Impact(ImpactType::TrueDamage, 1));
    AddSkill(range, cool, {{kHitTime, "Deal", static_cast<float>(deal)}}).normalAtk = true;
    return *this;
}

int UnitKit::AddDeal(const ImpactParam& impact) {
    params().dealParams.emplace_back().impacts = {impact};
    return static_cast<int>(params().dealParams.size()) - 1;
}

ImpactParam UnitKit::Impact(ImpactType type, float value, float duration) {
    ImpactParam impact;
    impact.toTarget = true;
    impact.type = type;
    impact.value = value;
    impact.duration = duration;
    impact.chance = 1;
    return impact;
}

UnitKit& UnitKit::EndDeathWith(std::string call) {
    _graph->states[kDieState].events = {{kDieTime, std::move(call)}};
    return *this;
}

UnitKit& UnitKit::Dummy() {
    data().hp = 10000;
    data().moveSpeed = data().idleMoveSpeed = 0;
    data().detectRange = 0;
    return *this;
}

}  // namespace Ostrevan::Testing
