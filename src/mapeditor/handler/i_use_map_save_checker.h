#pragma once

namespace Ostrevan::Ingame::UseMap {

// Whether the map on the board differs from the one the player saved (or, with none saved, from the one the editor
// first built).
class IUseMapSaveChecker {
public:
    virtual bool IsUseMapChanged() = 0;

protected:
    ~IUseMapSaveChecker() = default;
};

}  // namespace Ostrevan::Ingame::UseMap
