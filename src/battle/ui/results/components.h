#pragma once

namespace Ostrevan::Ingame::UI {

// The result screens and the battle's panels.
void RegisterResultComponents();

}  // namespace Ostrevan::Ingame::UI
