#pragma once

namespace Ostrevan::Ingame::Model {

// Takes a unit's lethal blows: the unit fights on at 1 HP for a time, and then dies.
class IBerserker {
public:
    virtual ~IBerserker() = default;

    virtual bool IsActivated() const = 0;
    virtual void Activate() = 0;
    virtual void CountTimer(float elapsedTime) = 0;
    virtual void Destroy() = 0;
};

}  // namespace Ostrevan::Ingame::Model
