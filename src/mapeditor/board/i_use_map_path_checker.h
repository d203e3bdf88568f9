#pragma once

namespace Ostrevan::Ingame::UseMap {

// Whether a walking path leads from the stage's start point to the boss room, so that the map may be saved or played.
class IUseMapPathChecker {
public:
    virtual bool HasPath() = 0;

protected:
    ~IUseMapPathChecker() = default;
};

}  // namespace Ostrevan::Ingame::UseMap
