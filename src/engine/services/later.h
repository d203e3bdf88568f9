#pragma once

#include <functional>

namespace Ostrevan::inline Engine {

// Runs `action` in the next frame, as an answer from outside would come.
void InNextFrame(std::function<void()> action);

}  // namespace Ostrevan::inline Engine
