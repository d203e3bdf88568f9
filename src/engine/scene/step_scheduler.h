#pragma once

#include <memory>
#include <vector>

#include "engine/scene/task.h"

namespace Ostrevan::inline Engine {

class Component;

// A started task with what it is waiting for.
struct Step {
    explicit Step(Task started);

    void Resume();
    bool IsDue() const;

    Task task;
    Task::Coroutine innermost;
    const Component* owner = nullptr;
    uint64_t id = 0;
    Wait::Kind wait = Wait::Kind::Frame;
    int waitFrame = 0;
    double dueTime = 0;
    bool ended = false;
};

// Resumes the world's steps in the order they were started. Stopping only marks a step; its coroutine is freed at the
// end of the frame, so a step may be stopped from anywhere, itself included.
class StepScheduler {
public:
    StepHandle Start(Task task, const Component* owner);
    Step* Find(StepHandle handle) const;
    void StopAllOf(const Component* owner);

    void ResumeDue(bool endOfFrame);
    void FreeEnded();

private:
    std::vector<std::unique_ptr<Step>> _steps;
};

}  // namespace Ostrevan::inline Engine
