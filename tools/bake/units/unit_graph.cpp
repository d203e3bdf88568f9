/*
 * Builds a unit's animator graph from its form: states with timed events, and the transitions
 * between them. Each state goes through AddState, which has EventParams turn the clip's actions
 * into events and so fills the unit's parameter lists on the way. Transitions name their targets,
 * so a state may lead to one that is added later. The order of the steps in Make still matters,
 * both for the indices of the parameters and because AddSwitch expects Idle to be the first state.
 */
#include "bake/units/unit_graph.h"

#include <fmt/format.h>

#include "engine/base/format.h"

namespace Ostrevan::Baking {
namespace {

using Kind = AnimParameter::Kind;
using Role = UnitForm::Role;

// Both states of a cross-fade fire their events, so a skill is always left by a cut: a cancelled blow must not land.
constexpr float kBlend = 0.1f;
constexpr float kQuickBlend = 0.05f;
// Both are shares of a blow. In a blow of length 0.5 the input opens at 0.15, and at 0.4 it closes
// and the next blow may begin.
constexpr float kComboOpens = 0.3f;
constexpr float kComboGoesOn = 0.8f;
// A motion that was refused never reports its end.
constexpr float kLongestHold = 5;

std::vector<AnimParameter> Parameters() {
    // Skill starts at -1, which matches no skill's index, so the unit begins without one. Combo
    // starts at 0, so the first blow leads on only once it has risen.
    std::vector<AnimParameter> parameters = {{"Skill", Kind::Int, -1}, {"Combo", Kind::Int}};
    for (const char* name : {"Move", "Stun", "Airborne", "Knockback"}) parameters.push_back({name, Kind::Bool});
    for (const char* name : {"MoveSpeed", "AtkSpeed", "CastingSpeed", "TurnAtkSpeed"})
        parameters.push_back({name, Kind::Float, 1});
    // These names must match the conditions used below: AddHeldReaction puts Start before the name
    // of its state, and a clip's `until` becomes a condition just as it is written.
    for (const char* name : {"StartStun", "StartAirborne", "StartKnockback", "StartSummon", "SummonMoveEnd", "Hit",
                             "Die", "Reset", "MoveFrontRearEnd", "LeapAttackEnd", "RushEnd", "TurnAttackEnd"})
        parameters.push_back({name, Kind::Trigger});
    return parameters;
}

void AddEvent(AnimState& state, float share, std::string_view call, float value = 0) {
    const float time = share * state.length;
    // The events stay sorted by time, and a new one goes behind those of the same time. What
    // content puts at the end of a clip thus stands ahead of the ActionEnd that is added later.
    state.events.insert(std::ranges::upper_bound(state.events, time, {}, &ClipEvent::time),
                        {time, std::string(call), value});
}

std::string SkillState(size_t skill, size_t clip) {
    return fmt::format("Skill{}.{}", skill, clip);
}

// Keeps references to the form and the parameters, so both must outlive it. Make moves the graph
// out, so each maker serves for one graph.
class GraphMaker {
public:
    GraphMaker(Bake& bake, const UnitForm& unit, EventParams& params) : _bake(bake), _unit(unit), _params(params) {}

    AnimGraph Make(bool strides) {
        _graph.parameters = Parameters();
        AddGait(strides);
        // Skills come before the other clips, so their parameters take the first elements, which the tables name.
        for (size_t index = 0; index < _unit.skills.size(); ++index) {
            // Clips and blows use the same state names, so a skill with both would get two states
            // called Skill0.0. FindUnitProblems reports such a skill.
            AddSequence(index, _unit.skills[index].clips);
            AddCombo(index, _unit.skills[index].combo);
        }
        AddLifeAndDeath();
        AddReactions();
        AddSwitch();
        return std::move(_graph);
    }

private:
    // The reference lasts until the next state is added.
    AnimState& AddState(std::string name, const ClipForm& clip) {
        AnimState& state =
            _graph.states.emplace_back(AnimState{.name = std::move(name), .pose = clip.pose, .length = clip.length});
        for (const auto& [when, actions] : clip.events.Items()) {
            // A key of 0.5 in a clip of length 1.6 fires at 0.8. A key that is not a number fails
            // just as one out of range does.
            const std::optional<float> share = ParseNumber<float>(when);
            if (!share || *share < 0 || *share > 1)
                _bake.Fail(actions, "an event's time is a share of its clip, 0 to 1");
            for (const auto& [type, value] : _params.Read(actions)) AddEvent(state, *share, EnumName(type), value);
        }
        return state;
    }

    void LeadIntoSkills(AnimState& state) const {
        for (size_t index = 0; index < _unit.skills.size(); ++index) {
            // Passive and button skills have no states to lead into. They still count in the
            // index, so Skill holds a position in the form's whole list.
            if (_unit.skills[index].clips.empty() && _unit.skills[index].combo.empty()) continue;
            state.transitions.push_back(
                {.to = SkillState(index, 0), .when = {fmt::format("Skill == {}", index)}, .fade = kQuickBlend});
        }
    }

    // A looping state lets an event through only once a visit, so a state with events is entered anew instead.
    static void Repeat(AnimState& state) {
        // This looks at the events, so Repeat must be called after the last of them is added.
        state.loop = state.events.empty();
        if (!state.loop) state.transitions.push_back({.to = state.name, .exitTime = 1});
    }

    void AddGait(bool strides) {
        AnimState& idle = AddState("Idle", _unit.idle);
        LeadIntoSkills(idle);
        idle.transitions.push_back({.to = "Move", .when = {"Move"}, .fade = kBlend});
        idle.transitions.push_back({.to = "Hit", .when = {"Hit"}});
        // A walk may be called off before its first stride has begun.
        if (strides) {
            for (const float share : {0.1f, 0.35f, 0.6f, 0.85f}) AddEvent(idle, share, "MoveOneStepEnd");
        }
        Repeat(idle);

        // Idle must be complete by now, as adding a state ends the use of its reference.
        AnimState& move = AddState("Move", _unit.move);
        move.speedParameter = "MoveSpeed";
        LeadIntoSkills(move);
        move.transitions.push_back({.to = "Idle", .when = {"!Move"}, .fade = kBlend});
        if (strides) {
            // The last transition is still the one to Idle. With strides it waits for the end of
            // the clip, so a walk stops only when a stride is done.
            move.transitions.back().exitTime = 1;
            AddEvent(move, 1, "MoveOneStepEnd");
        }
        Repeat(move);
    }

    AnimState& AddSkillState(size_t skill, size_t index, const ClipForm& clip) {
        AnimState& state = AddState(SkillState(skill, index), clip);
        // Casting takes precedence over the trigger that the clip waits for.
        state.speedParameter = clip.casting                    ? "CastingSpeed"
                               : clip.until == "TurnAttackEnd" ? "TurnAtkSpeed"
                                                               : "AtkSpeed";
        // A change from one skill to another also passes through Idle, whose own transitions then
        // lead into the new skill.
        state.transitions.push_back({.to = "Idle", .when = {fmt::format("Skill != {}", skill)}});
        if (clip.casting) {
            AddEvent(state, 0, "CastingStart");
            AddEvent(state, 1, "CastingEnd");
        }
        return state;
    }

    void AddSequence(size_t skill, const std::vector<ClipForm>& clips) {
        for (size_t index = 0; index < clips.size(); ++index) {
            const ClipForm& clip = clips[index];
            AnimState& state = AddSkillState(skill, index, clip);
            const std::string next = SkillState(skill, index + 1);
            if (!clip.until.empty()) {
                state.loop = true;
                state.transitions.push_back({.to = next, .when = {clip.until}});
                // Exit times count in lengths of the clip, so one of length 0.5 is held for at
                // most 5 / 0.5 = 10 rounds when its trigger does not come.
                state.transitions.push_back({.to = next, .exitTime = kLongestHold / clip.length});
            } else if (index + 1 < clips.size()) {
                state.transitions.push_back({.to = next, .exitTime = 1});
            } else {
                // Only a last clip that is not held reports the end of the skill, as the others go
                // on to the next state.
                AddEvent(state, 1, "ActionEnd");
            }
        }
    }

    void AddCombo(size_t skill, const std::vector<ClipForm>& blows) {
        for (size_t index = 0; index < blows.size(); ++index) {
            AnimState& state = AddSkillState(skill, index, blows[index]);
            // Any blow may be the last one, so each reports an end. A combo that goes on leaves at
            // 0.8, ahead of this event at 1.
            AddEvent(state, 1, "ActionEnd");
            if (index + 1 == blows.size()) continue;
            AddEvent(state, kComboOpens, "ComboInputStart");
            AddEvent(state, kComboGoesOn, "ComboInputEnd");
            state.transitions.push_back({.to = SkillState(skill, index + 1),
                                         .when = {fmt::format("Combo > {}", index)},
                                         .exitTime = kComboGoesOn,
                                         .fade = kQuickBlend});
        }
    }

    void AddLifeAndDeath() {
        AnimState& die = AddState("Die", _unit.die);
        if (_unit.role == Role::Boss) AddEvent(die, 1, "ShowWinResult");
        // A leader lies where he fell until a revival takes him away. The waves wait for him meanwhile, as the offer to
        // revive him does, and a revival lets them go on.
        if (_unit.role == Role::Leader) AddEvent(die, 0, "NoMoreSummon");
        // A boss has ShowWinResult at the same time, and it stays first because it was added
        // first. A leader gets ShowDefeatResult in place of DieEnd.
        AddEvent(die, 1, _unit.role == Role::Leader ? "ShowDefeatResult" : "DieEnd");
        _graph.anyState.push_back({.to = "Die", .when = {"Die"}});

        if (_unit.summon) {
            AnimState& summon = AddState("Summon", *_unit.summon);
            if (_unit.role == Role::Leader) AddEvent(summon, 0, "LeaderUiOn");
            AddEvent(summon, 1, "SummonActionEnd");
            summon.transitions.push_back({.to = "Idle", .exitTime = 1});
            // The narrower condition stands ahead of the plain Reset below, which would match as
            // well when both triggers are set.
            _graph.anyState.push_back({.to = "Summon", .when = {"Reset", "StartSummon"}, .toSelf = true});
        }
        _graph.anyState.push_back({.to = "Idle", .when = {"Reset"}, .toSelf = true});
    }

    void AddReactions() {
        // Only Idle leads here, so the Hit trigger breaks off neither a walk nor a skill.
        AnimState& hit = AddState("Hit", {"hit", 0.3f});
        LeadIntoSkills(hit);
        hit.transitions.push_back({.to = "Move", .when = {"Move"}, .fade = kQuickBlend});
        hit.transitions.push_back({.to = "Idle", .exitTime = 1});

        AddHeldReaction("Airborne", {"airborne", 0.7f});
        AddHeldReaction("Knockback", {"knockback", 0.5f});
        AddHeldReaction("Stun", {"stun", 1.1f});
    }

    // The name serves three times: for the state, for the switch that holds the unit in it and,
    // after Start, for the trigger that enters it from any state.
    void AddHeldReaction(const std::string& name, const ClipForm& clip) {
        AnimState& state = AddState(name, clip);
        state.loop = true;
        // It may cut a summon short, which would leave the unit summoning for good.
        if (_unit.summon) AddEvent(state, 0, "SummonActionEnd");
        // This must come before the way to Idle, whose condition also holds when the unit lands
        // while still stunned.
        if (name != "Stun") state.transitions.push_back({.to = "Stun", .when = {"!" + name, "Stun"}, .fade = kBlend});
        state.transitions.push_back({.to = "Idle", .when = {"!" + name}, .fade = kBlend});
        _graph.anyState.push_back({.to = name, .when = {"Start" + name}});
    }

    void AddSwitch() {
        if (!_unit.switchedOn) return;
        const std::string on(kSwitchParameter);
        // Only a unit with a switch gets this parameter, whose name is also that of the state.
        _graph.parameters.push_back({on, Kind::Bool});
        AddState(on, *_unit.switchedOn).transitions.push_back({.to = "Idle", .when = {"!" + on}, .fade = kBlend});
        // The first state is Idle, as AddGait ran first. It is fetched anew here because AddState
        // may have moved the states.
        _graph.states.front().transitions.push_back({.to = on, .when = {on}, .fade = kBlend});
    }

    Bake& _bake;
    const UnitForm& _unit;
    EventParams& _params;
    AnimGraph _graph;
};

}  // namespace

// Filing the clips' parameters in `params` is a side effect that the caller keeps. Whatever was
// read through it earlier holds the lower elements.
AnimGraph MakeUnitGraph(Bake& bake, const UnitForm& unit, bool strides, EventParams& params) {
    return GraphMaker(bake, unit, params).Make(strides);
}

}  // namespace Ostrevan::Baking
