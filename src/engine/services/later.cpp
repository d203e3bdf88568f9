#include "engine/services/later.h"

#include "engine/scene/world.h"

namespace Ostrevan::inline Engine {
namespace {

Task WaitAndRun(std::function<void()> action) {
    co_await NextFrame();
    action();
}

}  // namespace

void InNextFrame(std::function<void()> action) {
    World::Current().StartStep(WaitAndRun(std::move(action)));
}

}  // namespace Ostrevan::inline Engine
