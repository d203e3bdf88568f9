#pragma once

#include <cstdint>
#include <string_view>

namespace Ostrevan::Driving {

class Driver;

// tap, press, move, release, key, type, expect, widgets and monkey. Points are screen pixels from the bottom left.
void AddWidgetCommands(Driver& driver);

// The whole number that a label shows, read past its grouping marks and signs.
int64_t ShownNumber(Driver& driver, std::string_view name);

}  // namespace Ostrevan::Driving
