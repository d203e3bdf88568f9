#pragma once

namespace Ostrevan::Ingame::Model {

// A racer: the player, or the ghost of another player's run.
class ISprinter {
public:
    // The lane.
    virtual int GetIndex() const = 0;
    // The run has reached the goal, or will.
    virtual bool HasGoalInTime() const = 0;
    virtual float GetEndTime() const = 0;
    // Still racing, or at the goal.
    virtual bool IsAlive() const = 0;
    virtual bool IsGoalIn() const = 0;
    // The largest float until the goal is reached.
    virtual float GetGoalInTime() const = 0;
    virtual float GetProgress() const = 0;
    virtual void InitView() const = 0;
    virtual void UpdateView(int rank) const = 0;

protected:
    ~ISprinter() = default;
};

}  // namespace Ostrevan::Ingame::Model
