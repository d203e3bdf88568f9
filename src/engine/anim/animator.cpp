/*
 * Moves the playing state and the one being faded in forward in time, fires their clip events and
 * takes transitions. Advance splits its time where something may change, runs the clips up to
 * there and looks for a transition before going on. A look that finds nothing which time alone
 * could bring about settles the animator, and looks are skipped until a parameter or state
 * changes. A settled, stepped animator outside a cross-fade parks its clip's time in its
 * AnimatorStep, which runs it on alone until an event, cut or lap end comes due.
 */
#include "engine/anim/animator.h"

#include <cstddef>
#include <deque>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Ostrevan::inline Engine {
namespace {

constexpr float kTimeTolerance = 1e-5f;
// States whose transitions all hold at once would pass the turn round for ever.
constexpr int kMostTransitionsInAFrame = 32;

// The world's steps, at stable places. One is kept for each stepped animator that the world has made, until the world
// ends (an animator that goes leaves its own empty).
class AnimatorSteps {
public:
    AnimatorStep* Add(Animator* animator) { return &_steps.emplace_back(AnimatorStep{.animator = animator}); }

private:
    std::deque<AnimatorStep> _steps;
};

}  // namespace

// The same sums as Animator::Advance makes of a settled clip, so that a step taken here ends where the animator's own
// would, to the bit.
void AnimatorStep::Step(float seconds) {
    if (!parked) {
        if (animator) animator->Step(seconds);
        return;
    }
    const float rest = seconds * speed;
    if (!(rest > 0)) return;
    if (RunsOn(rest)) {
        time = time + rest * rate;
        return;
    }
    // For an animator that runs, this reaches Advance, which takes the time back from this entry
    // and runs the whole step; Park then fills the entry anew if the clip is settled.
    animator->Step(seconds);
}

bool AnimatorStep::RunsOn(float rest) const {
    const float toCut = rate > 0 ? (cut - time) / rate : kFloatMax;
    const float next = time + rest * rate;
    return cut - time > kTimeTolerance && rest <= std::max(std::min(kFloatMax, toCut), kTimeTolerance) &&
           next + kTimeTolerance < stop;
}

bool AnimatorStep::Opens(float seconds) const {
    if (!parked) return animator != nullptr;
    const float rest = seconds * speed;
    return rest > 0 && !RunsOn(rest);
}

void AnimatorStep::FetchAnimator() const {
    static_assert(alignof(Animator) == 64);
    __builtin_prefetch(animator);
    __builtin_prefetch(reinterpret_cast<const char*>(animator) + 64);
}

Animator::~Animator() {
    // The entry stays in the world's table, so it is emptied: Step and Opens then find neither a
    // parked clip nor an animator.
    if (_step) *_step = {};
}

AnimatorStep* Animator::GetStep() {
    if (!_step) _step = World::Current().Service<AnimatorSteps>().Add(this);
    return _step;
}

void Animator::Park() {
    // An unsettled animator must look for transitions and a cross-fade runs two clips, so neither
    // can be left to an entry that holds one time.
    if (!_step || !_settled || IsInTransition() || !graph || graph->states.empty() || !IsRunning()) return;
    const AnimState& state = graph->states[_current.state];
    const float rate = RateOf(_current);
    const float cut = CutAhead(_current);
    const float event = _current.nextEvent < state.events.size() ? state.events[_current.nextEvent].time
                                                                 : std::numeric_limits<float>::infinity();
    const float lapEnd = state.loop ? LengthOf(state) : std::numeric_limits<float>::infinity();
    *_step = {.animator = this,
              .time = _current.time,
              .rate = rate,
              .speed = speed,
              .cut = cut,
              .stop = std::min(event, lapEnd),
              .parked = true};
}

int Animator::IndexOfParameter(int id) const {
    return graph ? graph->GetLinks().IndexOfParameter(id) : -1;
}

float Animator::ValueAt(int index) const {
    return _values.empty() ? graph->parameters[index].value : _values[index];
}

void Animator::SetFloat(int id, float value) {
    const int index = IndexOfParameter(id);
    if (index < 0) return;
    // Setting the value a parameter already has leaves a parked clip parked. A change may alter a
    // condition or the speed parameter, so a look and both rates are due again; the cuts stay,
    // being clip times that no rate shifts.
    if (ValueAt(index) != value) {
        Unpark();
        _settled = false;
        _current.rate.reset();
        _next.rate.reset();
    }
    if (_values.empty()) {
        _values.reserve(graph->parameters.size());
        for (const AnimParameter& parameter : graph->parameters) _values.push_back(parameter.value);
    }
    _values[index] = value;
}

float Animator::GetFloat(int id) const {
    const int index = IndexOfParameter(id);
    return index < 0 ? 0 : ValueAt(index);
}

int Animator::GetInt(int id) const {
    return ToInt(GetFloat(id));
}

void Animator::Play(int stateId) {
    for (int index = 0; graph && index < std::ssize(graph->states); ++index) {
        if (graph->GetLinks().states[index].id != stateId) continue;
        // Must come before the new playback is stored: a later Unpark would write the old clip's
        // time over its 0.
        Unpark();
        _current = {index};
        _next = {};
        ++_jumps;
        _settled = false;
        NoteStateChange();
        return;
    }
}

void Animator::OnAnimate() {
    if (_stepped) return RestFromAnimate();
    Advance(realTime ? std::min(Time::RealDeltaTime(), Clocks::kLongestFrame) : Time::DeltaTime());
}

void Animator::OnDisable() {
    // What every step reads lies in the first two cache lines (see the fields).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Animator, _next) + sizeof(_next.state) <= 2 * 64);
#pragma GCC diagnostic pop
    Unpark();
    if (node()->IsActiveInTree()) return;
    _values.clear();
    _current = {0};
    _next = {};
    ++_jumps;
    _settled = false;
    NoteStateChange();
}

void Animator::Advance(float seconds) {
    Unpark();
    if (!graph || graph->states.empty()) return;
    const int jumps = _jumps;
    float rest = seconds * speed;
    // Most frames of a settled clip reach no cut: they only run it on, as the first turn of the loop below would,
    // and look for a transition after it only when one of its events has changed a parameter. (An event can jump,
    // but not begin a cross-fade.)
    if (_settled && !IsInTransition() && rest > 0 && rest <= TimeToNextCut()) {
        Run(_current, rest);
        if (jumps == _jumps && !_settled) TakeTransition();
        return;
    }
    // Each turn takes at most one transition and then runs to the next cut. At rate 1, with the
    // clip at 0.7 seconds, an exit due at 0.8 and 0.3 seconds to go, the first slice is 0.1; the
    // transition is then taken, and without a fade the new state gets the other 0.2. One more look
    // may follow the last slice, before the return.
    for (int transitions = 0; jumps == _jumps;) {
        const bool mayChange = transitions < kMostTransitionsInAFrame;
        if (mayChange && !_settled && TakeTransition()) ++transitions;
        if (!(rest > 0)) return;

        const float slice = mayChange ? std::min(rest, TimeToNextCut()) : rest;
        rest -= slice;
        Run(_current, slice);
        // An event in the current clip may have called Play, which clears the fade; the new state
        // then gets none of this slice.
        if (!IsInTransition()) continue;
        Run(_next, slice);
        _fadeTime += slice;
        if (IsInTransition() && _fadeTime + kTimeTolerance >= _fadeLength) {
            // The faded-in state keeps its time, laps and place among its events. Its own
            // transitions were not tried during the fade, so a look is due.
            _current = std::exchange(_next, {});
            _settled = false;
            NoteStateChange();
        }
    }
}

Animator::StateInfo Animator::Drawn(const Playback& playback) const {
    StateInfo info = Describe(playback);
    if (!info.state || _drawLag <= 0) return info;
    const int parameter = graph->GetLinks().states[playback.state].speedParameter;
    // The lag is in the owner's seconds, so the animator's speed counts here, which RateOf leaves
    // out. A lag of 0.02 at rate 1 draws a clip of 0.5 seconds 0.04 lengths back.
    const float rate = info.state->speed * (parameter < 0 ? 1 : ValueAt(parameter)) * speed;
    if (!(std::isfinite(rate) && rate > 0)) return info;
    info.normalizedTime = std::max(info.normalizedTime - _drawLag * rate / LengthOf(*info.state), 0.0f);
    return info;
}

float Animator::DrawnFadeWeight() const {
    if (!IsInTransition()) return 0;
    return std::clamp((_fadeTime - _drawLag * speed) / _fadeLength, 0.0f, 1.0f);
}

bool Animator::TakeTransition() {
    const AnimGraph::Links& links = graph->GetLinks();
    const int leading = IsInTransition() ? _next.state : _current.state;
    for (const Transition& transition : links.anyState) {
        // Without the test for the leading state, a condition that stays true would restart its
        // own target at each look.
        if ((transition.to == leading && !transition.authored->toSelf) || !Holds(transition)) continue;
        Begin(transition);
        return true;
    }
    if (!IsInTransition()) {
        for (const Transition& transition : links.states[_current.state].transitions) {
            if (!Holds(transition)) continue;
            Begin(transition);
            return true;
        }
    }
    // In a cross-fade the state's own exit times do not count, as they are not tried; the end of
    // the fade clears the flag again.
    _settled = !links.anyStateTimed && (IsInTransition() || !links.states[_current.state].timed);
    return false;
}

bool Animator::Holds(const Transition& transition) const {
    for (const auto& [parameter, comparison, limit] : transition.conditions) {
        const float value = ValueAt(parameter);
        const bool holds = comparison == '='   ? value == limit
                           : comparison == '!' ? value != limit
                           : comparison == '<' ? value < limit
                                               : value > limit;
        if (!holds) return false;
    }
    const std::optional<float>& exitTime = transition.authored->exitTime;
    const float length = LengthOf(graph->states[_current.state]);
    // An exit time counts lengths from the state's start, but the clip's time only from the lap's:
    // 1.5 in a clip of 2 seconds is met 1 second into the second lap.
    return !exitTime || _current.time + kTimeTolerance >= (*exitTime - static_cast<float>(_current.laps)) * length;
}

void Animator::Begin(const Transition& transition) {
    for (const auto& condition : transition.conditions) {
        const bool isTrigger = graph->parameters[condition.parameter].kind == AnimParameter::Kind::Trigger;
        if (isTrigger) ResetTrigger(graph->GetLinks().parameterIds[condition.parameter]);
    }
    // A transition that breaks into a cross-fade drops the outgoing state and fades from the
    // incoming one.
    if (IsInTransition()) _current = std::exchange(_next, {});
    _settled = false;
    _fadeTime = 0;
    // A fade within the tolerance switches at once and leaves _next empty, so a running cross-fade
    // has a length above zero to divide by.
    _fadeLength = transition.authored->fade;
    (_fadeLength > kTimeTolerance ? _next : _current) = {transition.to};
    NoteStateChange();
}

// The kept rate and cut are read inline, as every frame of every figure asks for them, and worked out apart.
[[gnu::always_inline]] inline float Animator::RateOf(Playback& playback) {
    return playback.rate ? *playback.rate : WorkOutRate(playback);
}

float Animator::WorkOutRate(Playback& playback) {
    const int parameter = graph->GetLinks().states[playback.state].speedParameter;
    const float rate = graph->states[playback.state].speed * (parameter < 0 ? 1 : ValueAt(parameter));
    // A rate below zero or not finite becomes 0 and the clip stands still, since the search for
    // cuts relies on it never running backward.
    playback.rate = std::isfinite(rate) && rate > 0 ? rate : 0;
    return *playback.rate;
}

// The clip time of the nearest event, exit time or end of the lap still ahead. Which ones there are changes only
// with the state, the lap and the next event, and a clip only runs forward, so the one found stays the nearest until
// it is reached.
[[gnu::always_inline]] inline float Animator::CutAhead(Playback& playback) {
    return playback.cut && *playback.cut - playback.time > kTimeTolerance ? *playback.cut : FindCutAhead(playback);
}

float Animator::FindCutAhead(Playback& playback) {
    const AnimState& state = graph->states[playback.state];
    float nearest = std::numeric_limits<float>::infinity();
    const auto consider = [&](float clipTime) {
        if (clipTime - playback.time > kTimeTolerance) nearest = std::min(nearest, clipTime);
    };
    if (playback.nextEvent < state.events.size()) consider(state.events[playback.nextEvent].time);
    if (state.loop) consider(LengthOf(state));
    for (const AnimTransition& transition : state.transitions) {
        if (transition.exitTime) consider((*transition.exitTime - static_cast<float>(playback.laps)) * LengthOf(state));
    }
    playback.cut = nearest;
    return nearest;
}

// The next moment at which something other than time passing may happen: an event may set a parameter.
[[gnu::always_inline]] inline float Animator::TimeToNextCut() {
    const auto toCut = [this](Playback& playback) {
        const float rate = RateOf(playback);
        return rate > 0 ? (CutAhead(playback) - playback.time) / rate : kFloatMax;
    };
    float soonest = std::min(IsInTransition() ? _fadeLength - _fadeTime : kFloatMax, toCut(_current));
    if (IsInTransition()) soonest = std::min(soonest, toCut(_next));
    // Never below the tolerance, or a cut almost reached would give slices too small to move the
    // time on.
    return std::max(soonest, kTimeTolerance);
}

[[gnu::always_inline]] inline void Animator::Run(Playback& playback, float seconds) {
    const AnimState& state = graph->states[playback.state];
    const int jumps = _jumps;
    playback.time += seconds * RateOf(playback);
    while (true) {
        while (playback.nextEvent < state.events.size() &&
               state.events[playback.nextEvent].time <= playback.time + kTimeTolerance) {
            playback.cut.reset();
            // The index moves on before the call, so that nothing is written over the fresh
            // playback that a Play inside it may store.
            Fire(state.events[playback.nextEvent++]);
            if (jumps != _jumps) return;
        }
        if (!state.loop || playback.time + kTimeTolerance < LengthOf(state)) return;
        // The overrun goes into the new lap: 1.2 in a clip of 1 second becomes 0.2, and the next
        // turn fires the events up to there. The rate is kept, the cut is not.
        playback = {playback.state, playback.laps + 1, std::max(playback.time - LengthOf(state), 0.0f), 0,
                    playback.rate};
        // At exactly 0 the events of the new lap wait for the next run, so a transition due at the
        // lap's end can come first.
        if (playback.time == 0) return;
    }
}

void Animator::Fire(const ClipEvent& event) {
    for (Component* component : node()->Components()) {
        const ComponentType::Method method = component->IsDestroyed() ? nullptr : MethodFor(*component, event);
        if (method) return method(*component, static_cast<double>(event.value));
    }
    Log::Warning("Nothing on {} takes the clip event {}", node()->Path(), event.call);
}

ComponentType::Method Animator::MethodFor(const Component& component, const ClipEvent& event) {
    const ComponentType* type = component.Type();
    const auto bits = [](const void* address) { return reinterpret_cast<std::uintptr_t>(address) >> 4; };
    std::array<AnimGraph::FoundMethod, 64>& slots = graph->foundMethods;
    AnimGraph::FoundMethod& found = slots[(bits(&event) * 31 + bits(type)) % slots.size()];
    // A miss is kept as well, as a null method, so a class without the operation is not searched
    // again while the slot lasts.
    if (found.event != &event || found.type != type)
        found = {&event, type, type ? type->FindMethod(event.call) : nullptr};
    return found.method;
}

void Animator::Check(std::vector<std::string>& problems) const {
    if (!graph || graph->states.empty()) return problems.push_back("the graph has no states");
    const std::vector<std::string>& linking = graph->GetLinks().problems;
    problems.insert(problems.end(), linking.begin(), linking.end());
    const std::vector<Component*> components = node()->GetComponents<Component>();
    for (const AnimState& state : graph->states) {
        for (const ClipEvent& event : state.events) {
            // One taker is enough, as Fire calls only the first.
            if (std::ranges::any_of(components,
                                    [&](const Component* component) { return FindMethod(*component, event.call); }))
                continue;
            problems.push_back(fmt::format("nothing on this node takes the event {} of '{}'", event.call, state.name));
        }
    }
}

}  // namespace Ostrevan::inline Engine
