#pragma once

namespace Ostrevan::Ingame::UI {

// The UI manager, the HUD and the battle's controls.
void RegisterHudComponents();

}  // namespace Ostrevan::Ingame::UI
