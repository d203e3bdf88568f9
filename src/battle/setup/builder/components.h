#pragma once

namespace Ostrevan::Ingame::Control {

// With those of the scene manager's floor.
void RegisterBuilderComponents();

}  // namespace Ostrevan::Ingame::Control
