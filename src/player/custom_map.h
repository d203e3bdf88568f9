#pragma once

#include <string>

#include "engine/base/fields.h"

namespace Ostrevan {

// A map that a player has built. The map editor writes and reads the texts; this only carries them.
struct CustomMap {
    void CopyTo(CustomMap& to) const { to = *this; }

    int type = 0;
    std::string version;
    int mainLevel = 0;
    int theme = 0;
    std::string ground;
    std::string deathFall;
    std::string trap;
    std::string waveBaseCard;
    std::string wyvelCard;
    OSV_FIELDS(type, version, mainLevel, theme, ground, deathFall, trap, waveBaseCard, wyvelCard)
};

}  // namespace Ostrevan
