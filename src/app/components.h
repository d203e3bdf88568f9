#pragma once

namespace Ostrevan {

// Makes every component of the game known to templates.
void RegisterAllComponents();

}  // namespace Ostrevan
