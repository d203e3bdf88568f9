#pragma once

#include "engine/scene/world.h"

namespace Ostrevan::inline Tool {

// Leaves the game when the frame is over.
class QuitHelper {
public:
    static void Quit() { World::Current().RequestQuit(); }
};

}  // namespace Ostrevan::inline Tool
