// Asynchronous steps: work that is spread over frames and written as a coroutine.
//
//     Task Door::Open(float delay) {
//         co_await Seconds(delay);
//         co_await Swing();  // Another Task.
//     }
//     _opening = StartStep(Open(0.5f));
//
// Take arguments by value, and do not write a step as a lambda with captures: both would be gone after the first wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Ostrevan::inline Engine {

struct Step;

// A coroutine that has not begun. It runs when it is started as a step or awaited inside one.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Coroutine ended) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { std::terminate(); }

        Step* step = nullptr;
        Coroutine caller;  // Set only once this coroutine has had to wait.
    };

    // An empty task, which ends at once.
    Task() = default;
    Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Task() {
        if (_coroutine) _coroutine.destroy();
    }

    // A nested task runs at once; one that never waits costs no frame.
    bool await_ready() const { return !_coroutine; }
    bool await_suspend(Coroutine caller) const;
    void await_resume() const {}

private:
    friend struct Step;

    explicit Task(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

// What a step can wait for. All but the end of the frame last at least until the next frame.
struct Wait {
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds };

    bool await_ready() const { return false; }
    void await_suspend(Task::Coroutine coroutine) const;
    void await_resume() const {}

    Kind kind = Kind::Frame;
    float seconds = 0;
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
// Asks at once, and then once a frame.
Task Until(std::function<bool()> done);

// Names a started step. It stays safe to use after the step has ended.
class StepHandle {
public:
    StepHandle() = default;

    bool IsRunning() const;
    // A step that stops itself runs on to its next wait.
    void Stop() const;
    // Whether this was ever given a step.
    explicit operator bool() const { return _id != 0; }

private:
    friend class StepScheduler;

    explicit StepHandle(uint64_t id) : _id(id) {}

    uint64_t _id = 0;
};

// Runs a task through without waiting for anything, for tools and tests that have no frames to spare.
void RunToEnd(Task task);

}  // namespace Ostrevan::inline Engine
