#pragma once

namespace Ostrevan::Driving {

class Driver;

// tap, press, move, release, key, type, expect, widgets and monkey. Points are screen pixels from the bottom left.
void AddWidgetCommands(Driver& driver);

}  // namespace Ostrevan::Driving
