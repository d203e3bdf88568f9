/*
 * Runs coroutines as steps that spread over frames. A wait notes on the step which coroutine is
 * suspended and until when, so the scheduler can resume that innermost coroutine directly once the
 * wait is over. A nested task runs inside its caller's await and, if it had to wait, hands control
 * back to the caller when it finishes. Stopping only sets a flag that these paths check before
 * going on.
 */
#include "engine/scene/step_scheduler.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Ostrevan::inline Engine {
namespace {

// Frame times are floats, so sixty sixtieths may fall just short of a second.
constexpr double kTimeTolerance = 1e-5;

// Handles count from 1, as 0 marks an empty one, and the count goes on across schedulers.
uint64_t lastStepId = 0;

}  // namespace

Step::Step(Task started) : task(std::move(started)), innermost(task._coroutine), ended(!innermost) {
    if (innermost) innermost.promise().step = this;
}

void Step::Resume() {
    if (ended) return;
    innermost.resume();
    if (task._coroutine.done()) ended = true;
}

bool Step::IsDue() const {
    // A step that began to wait during this frame is not resumed here before the next one.
    if (Time::FrameCount() == waitFrame) return false;
    if (wait == Wait::Kind::Seconds) return Time::clocks.time + kTimeTolerance >= dueTime;
    if (wait == Wait::Kind::RealSeconds) return Time::clocks.realTime + kTimeTolerance >= dueTime;
    return wait == Wait::Kind::Frame;
}

bool Task::await_suspend(Coroutine caller) const {
    Step* step = caller.promise().step;
    if (step->ended) return true;
    _coroutine.promise().step = step;
    _coroutine.resume();
    // False lets the caller go on at once; true keeps it suspended, here because the step was
    // stopped meanwhile.
    if (_coroutine.done()) return step->ended;
    // Set only after the first run: otherwise a task that finished without waiting would resume
    // the caller from inside the caller's own await.
    _coroutine.promise().caller = caller;
    return true;
}

std::coroutine_handle<> Task::ReturnToCaller::await_suspend(Coroutine ended) const noexcept {
    const promise_type& promise = ended.promise();
    if (promise.caller && !promise.step->ended) return promise.caller;
    return std::noop_coroutine();
}

void Wait::await_suspend(Task::Coroutine coroutine) const {
    Step& step = *coroutine.promise().step;
    step.innermost = coroutine;
    step.wait = kind;
    step.waitFrame = Time::FrameCount();
    step.dueTime = (kind == Kind::RealSeconds ? Time::clocks.realTime : Time::clocks.time) + seconds;
}

Task Until(std::function<bool()> done) {
    while (!done()) co_await NextFrame();
}

void RunToEnd(Task task) {
    Step step(std::move(task));
    while (!step.ended) step.Resume();
}

bool StepHandle::IsRunning() const {
    return World::Exists() && World::Current().Steps().Find(*this) != nullptr;
}

void StepHandle::Stop() const {
    if (IsRunning()) World::Current().Steps().Find(*this)->ended = true;
}

StepHandle StepScheduler::Start(Task task, const Component* owner) {
    // Held by pointer, since the first run may start further steps and grow the list.
    Step& step = *_steps.emplace_back(std::make_unique<Step>(std::move(task)));
    step.owner = owner;
    step.id = ++lastStepId;
    step.Resume();
    return StepHandle(step.id);
}

Step* StepScheduler::Find(StepHandle handle) const {
    for (const std::unique_ptr<Step>& step : _steps) {
        if (step && step->id == handle._id) return step->ended ? nullptr : step.get();
    }
    return nullptr;
}

void StepScheduler::StopAllOf(const Component* owner) {
    for (const std::unique_ptr<Step>& step : _steps) {
        if (step && step->owner == owner) step->ended = true;
    }
}

void StepScheduler::ResumeDue(bool endOfFrame) {
    // The count is fixed, so steps started during the pass are left for a later one.
    for (size_t index = 0, count = _steps.size(); index < count; ++index) {
        Step& step = *_steps[index];
        if (endOfFrame ? step.wait == Wait::Kind::EndOfFrame : step.IsDue()) step.Resume();
    }
}

void StepScheduler::FreeEnded() {
    // Freeing runs the destructors of a coroutine's locals, which may start or stop steps.
    for (size_t index = 0; index < _steps.size(); ++index) {
        // The slot is emptied before the destructor runs, so Find and StopAllOf pass over it.
        if (_steps[index]->ended) std::exchange(_steps[index], nullptr).reset();
    }
    std::erase(_steps, nullptr);
}

}  // namespace Ostrevan::inline Engine
