#pragma once

namespace Ostrevan::Ingame::Model {

// What a monster does until it learns of enemies: patrol waypoints, or trail the one that does.
class IRoaming {
public:
    virtual bool IsOnRoaming() const = 0;
    virtual void ResvStart(float delay) = 0;
    // True when roaming took the decision.
    virtual bool TryContinueRoaming() = 0;
    virtual void UpdatePhy(float interval) = 0;
    virtual void LeaderMeetsBoss() = 0;
    virtual void Destroy() = 0;

protected:
    ~IRoaming() = default;
};

}  // namespace Ostrevan::Ingame::Model
