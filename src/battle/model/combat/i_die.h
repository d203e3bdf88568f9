#pragma once

namespace Ostrevan::Ingame::Model {

// A unit's running death.
class IDie {
public:
    virtual ~IDie() = default;

    // The death has done its last work: orbs, rewards, triggers and counts.
    virtual bool IsStarted() const = 0;
    virtual bool IsInstant() const = 0;
    virtual bool IsDeathFall() const = 0;
};

}  // namespace Ostrevan::Ingame::Model
