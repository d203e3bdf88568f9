#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/anim/anim_graph.h"
#include "engine/scene/component.h"

namespace Ostrevan::inline Engine {

class Animator;

// What the owner's step of a stepped animator reads while its clip only runs on: the clip's time and what bounds it.
// These lie side by side in a table of the world's, two to a cache line, and the owner holds one in place of the
// animator: a large army does not fit in the cache, and opening the animator costs its two lines and the line of its
// handle. A step in which an event, the end of a lap or a cut falls, or that finds the clip already up to a cut, opens
// the animator, which takes the clip's time back and leaves the table's copy until that step is done.
struct AnimatorStep {
    Animator* animator = nullptr;  // Null once it is gone.
    // While `parked`, the clip's time lies here rather than in the animator, with the copies that a step reads: the
    // clip's rate, the animator's speed, the next cut, and the nearest event or end of the lap.
    float time = 0;
    float rate = 0;
    float speed = 0;
    float cut = 0;
    float stop = 0;
    bool parked = false;

    // As Animator::Step.
    void Step(float seconds);
    // Whether Step would open the animator: a walk over the table that knows this a few entries ahead can fetch the
    // animator's lines while it steps the entries before, rather than wait for them when it comes to it.
    bool Opens(float seconds) const;
    // The animator's lines that every step that opens it reads.
    void FetchAnimator() const;

private:
    // Whether a parked clip runs `rest` seconds of its own on without a cut, an event or the end of its lap.
    bool RunsOn(float rest) const;
};

// Plays an AnimGraph: its states, transitions and clip events, but no poses. Hits and deaths are clip events, so an
// animator runs whether or not anything is drawn; a skinned mesh asks it what to show.
//
// A frame is cut at each exit time and at the end of each cross-fade, so a long frame skips no event and gives the
// same order of events as many short ones. Deactivation returns it to the entry state and the authored parameters.
class alignas(64) Animator final : public Component {
    // Every step of every unit reads these, the running flag of the component, the graph and the playbacks, so they
    // lie in the object's first two cache lines (it starts on one): a large army does not fit in the cache, and each
    // line that a step reads of each animator comes from memory. The last look found no transition to take, and none
    // waits for an exit time: none can hold before a parameter changes or another state begins.
    bool _settled = false;
    bool _stepped = false;

public:
    // Runs on while the time scale is 0.
    bool realTime = false;
    float speed = 1;

private:
    int _jumps = 0;  // Tells a running clip that one of its events has replaced it.

public:
    std::shared_ptr<const AnimGraph> graph;

private:
    AnimatorStep* _step = nullptr;  // Made on first use.

public:
    struct StateInfo {
        const AnimState* state = nullptr;
        int id = 0;
        bool loop = false;
        // In lengths of the clip; it goes on counting past 1.
        float normalizedTime = 0;
    };

    // Parameters are named by AnimId("Name"); one that the graph lacks is ignored and reads as zero.
    void SetBool(int id, bool value) { SetFloat(id, value ? 1 : 0); }
    void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetFloat(int id, float value);
    void SetTrigger(int id) { SetBool(id, true); }
    void ResetTrigger(int id) { SetBool(id, false); }
    bool GetBool(int id) const { return GetFloat(id) != 0; }
    int GetInt(int id) const;
    float GetFloat(int id) const;
    bool HasParameter(int id) const { return IndexOfParameter(id) >= 0; }

    // Jumps to the start of a state.
    void Play(int stateId);
    // At 0 the clips stand still, though transitions are still taken.
    void SetSpeed(float value) {
        Unpark();
        speed = value;
    }

    StateInfo Current() const { return Describe(CurrentNow()); }
    bool IsInTransition() const { return _next.state >= 0; }
    // The state being faded in, and how far the fade has come from 0 to 1.
    StateInfo Next() const { return Describe(_next); }
    float FadeWeight() const { return IsInTransition() ? _fadeTime / _fadeLength : 0; }

    // What each frame does, with the frame's time.
    void Advance(float seconds);

    // An owner that runs on fixed steps advances a stepped animator itself, so that its clips' events land on the
    // same steps at any frame rate; frames leave it alone, and it leaves their animation pass.
    void SetStepped(bool value) {
        Unpark();
        _stepped = value;
        if (!value) WakeForAnimate();
    }
    bool IsStepped() const { return _stepped; }
    // Raised whenever the state that plays, or the one faded to, changes: for an owner that passes an animator whose
    // states stay as they were by without opening it.
    void SetStateWatch(bool* watch) { _stateWatch = watch; }
    // The owner's step: a stepped animator that runs advances by it.
    void Step(float seconds) {
        if (!_stepped || !IsRunning()) return;
        Advance(seconds);
        Park();
    }
    // The animator's place in the world's table of steps, for an owner that steps it through the table (it may do so
    // before the animator is created).
    AnimatorStep* GetStep();
    // How far the picture runs behind the latest step, in seconds. The pose is drawn that far back, so that it moves
    // smoothly between steps like everything else that is drawn.
    void SetDrawLag(float seconds) { _drawLag = std::max(seconds, 0.0f); }
    // What to draw: the states as they were a draw lag ago, as far back as the start of the present ones.
    StateInfo DrawnCurrent() const { return Drawn(CurrentNow()); }
    StateInfo DrawnNext() const { return Drawn(_next); }
    float DrawnFadeWeight() const;

    void Check(std::vector<std::string>& problems) const override;

    ~Animator() override;

    OSV_FIELDS(graph, speed, realTime)

private:
    static constexpr float kShortestClip = 1e-3f;

    using Transition = AnimGraph::Links::Transition;

    struct Playback {
        int state = -1;
        int laps = 0;
        float time = 0;  // Seconds into this lap.
        uint32_t nextEvent = 0;
        // Worked out once and kept until what they hang on changes, rather than every frame: the rate until a
        // parameter changes, and the clip time of the next cut ahead in this lap (infinite when there is none).
        std::optional<float> rate;
        std::optional<float> cut;
    };

    // While the table holds the clip's time, the animator's own copy is stale: whatever reads or changes the
    // playbacks, the rate or the speed takes it back first.
    void Unpark() {
        if (_step && std::exchange(_step->parked, false)) _current.time = _step->time;
    }
    Playback CurrentNow() const {
        Playback playback = _current;
        if (_step && _step->parked) playback.time = _step->time;
        return playback;
    }
    // After a step: a settled clip leaves its time to the table.
    void Park();
    void NoteStateChange() {
        if (_stateWatch) *_stateWatch = true;
    }

    void OnAnimate() override;
    void OnDisable() override;

    int IndexOfParameter(int id) const;
    float ValueAt(int index) const;
    // Asked for by whatever shows the pose, every frame.
    StateInfo Describe(const Playback& playback) const {
        if (!graph || graph->states.empty() || playback.state < 0) return {};
        const AnimState& state = graph->states[playback.state];
        return {&state, graph->GetLinks().states[playback.state].id, state.loop,
                static_cast<float>(playback.laps) + playback.time / LengthOf(state)};
    }
    StateInfo Drawn(const Playback& playback) const;
    static float LengthOf(const AnimState& state) { return std::max(state.length, kShortestClip); }
    float RateOf(Playback& playback);
    float WorkOutRate(Playback& playback);
    float CutAhead(Playback& playback);
    float FindCutAhead(Playback& playback);
    bool TakeTransition();
    bool Holds(const Transition& transition) const;
    void Begin(const Transition& transition);
    float TimeToNextCut();
    void Run(Playback& playback, float seconds);
    void Fire(const ClipEvent& event);
    ComponentType::Method MethodFor(const Component& component, const ClipEvent& event);

    Playback _current{0};
    Playback _next;
    float _fadeTime = 0;
    float _fadeLength = 0;
    float _drawLag = 0;
    std::vector<float> _values;  // Empty until a parameter is set.
    bool* _stateWatch = nullptr;
};

}  // namespace Ostrevan::inline Engine
