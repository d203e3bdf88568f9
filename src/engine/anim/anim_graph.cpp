/*
 * Turns the names in an authored graph into indexes, so that taking a transition compares no
 * strings. The transitions are linked against the lists of states and parameters, and their
 * condition texts become a parameter, a comparison and a number. A mistake does not stop the work:
 * it becomes a line in the problems, and the rest is still linked.
 */
#include "engine/anim/anim_graph.h"

#include <algorithm>
#include <bit>

#include <fmt/format.h>

#include "engine/base/format.h"

namespace Ostrevan::inline Engine {
namespace {

using Links = AnimGraph::Links;

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto place = std::ranges::find(list, name, &Named::name);
    return place == list.end() ? -1 : static_cast<int>(place - list.begin());
}

std::optional<Links::Condition> ParseCondition(const AnimGraph& graph, std::string_view text) {
    const std::vector<std::string_view> words = Split(Trim(text), ' ');
    const bool negated = words[0].starts_with('!');
    const int parameter = IndexOf(graph.parameters, words[0].substr(negated));
    if (parameter < 0) return std::nullopt;
    // A bare name means not zero and a negated one means zero: "Move" gets the comparison '!' with
    // 0, "!Move" gets '=' with 0.
    if (words.size() == 1) return Links::Condition{parameter, negated ? '=' : '!', 0};

    const std::optional<float> value = ParseNumber<float>(words.back());
    const bool known = words[1] == "==" || words[1] == "!=" || words[1] == "<" || words[1] == ">";
    if (words.size() != 3 || negated || !known || !value) return std::nullopt;
    return Links::Condition{parameter, words[1][0], *value};
}

std::vector<Links::Transition> Link(const AnimGraph& graph, const std::vector<AnimTransition>& transitions,
                                    std::vector<std::string>& problems) {
    std::vector<Links::Transition> linked;
    for (const AnimTransition& transition : transitions) {
        const size_t problemsBefore = problems.size();
        // Keeps a pointer into the graph's own list, which is why the graph must stay unchanged
        // and in place once linked.
        Links::Transition link{&transition, IndexOf(graph.states, transition.to)};
        if (link.to < 0) problems.push_back(fmt::format("there is no state '{}'", transition.to));
        for (const std::string& text : transition.when) {
            if (const std::optional<Links::Condition> condition = ParseCondition(graph, text)) {
                link.conditions.push_back(*condition);
            } else {
                problems.push_back(fmt::format("'{}' is no condition on a parameter", text));
            }
        }
        // A transition with a problem is left out whole: without the condition that failed to
        // parse it would hold too easily.
        if (problems.size() == problemsBefore) linked.push_back(std::move(link));
    }
    return linked;
}

bool AnyTimed(const std::vector<Links::Transition>& transitions) {
    return std::ranges::any_of(transitions,
                               [](const Links::Transition& link) { return link.authored->exitTime.has_value(); });
}

void CheckClip(const AnimState& state, std::vector<std::string>& problems) {
    if (!(state.length > 0)) problems.push_back(fmt::format("the state '{}' has no length", state.name));
    const bool inside =
        state.events.empty() || (state.events.front().time >= 0 && state.events.back().time <= state.length);
    // Animator::Run walks the events by index and stops at the first still ahead, so one out of
    // order would fire late.
    if (!inside || !std::ranges::is_sorted(state.events, {}, &ClipEvent::time)) {
        problems.push_back(fmt::format("the events of '{}' must lie in order within its length", state.name));
    }
}

}  // namespace

const Links& AnimGraph::MakeLinks() const {
    Links made;
    for (const AnimParameter& parameter : parameters) made.parameterIds.push_back(AnimId(parameter.name));
    if (!parameters.empty()) {
        // At least half the slots stay at -1, which ends the probe for an id that is not there: 3
        // parameters get 8 slots.
        made.parameterSlots.assign(std::bit_ceil(2 * parameters.size()), -1);
        const size_t mask = made.parameterSlots.size() - 1;
        for (int index = 0; index < std::ssize(made.parameterIds); ++index) {
            const int id = made.parameterIds[index];
            size_t slot = Links::SlotOf(id, mask);
            // Stops at a free slot or at the same id, so of two parameters with one id the first
            // keeps the slot.
            while (made.parameterSlots[slot] >= 0 && made.parameterIds[made.parameterSlots[slot]] != id)
                slot = (slot + 1) & mask;
            if (made.parameterSlots[slot] < 0) made.parameterSlots[slot] = index;
        }
    }
    for (const AnimState& state : states) {
        CheckClip(state, made.problems);
        const int speedParameter = IndexOf(parameters, state.speedParameter);
        if (speedParameter < 0 && !state.speedParameter.empty()) {
            made.problems.push_back(fmt::format("there is no parameter '{}'", state.speedParameter));
        }
        std::vector<Links::Transition> transitions = Link(*this, state.transitions, made.problems);
        const bool timed = AnyTimed(transitions);
        // Added even when the state has problems, as its place must match the state's index in the
        // graph.
        made.states.push_back({AnimId(state.name), speedParameter, std::move(transitions), timed});
    }
    made.anyState = Link(*this, anyState, made.problems);
    made.anyStateTimed = AnyTimed(made.anyState);
    return *(links = std::move(made));
}

}  // namespace Ostrevan::inline Engine
