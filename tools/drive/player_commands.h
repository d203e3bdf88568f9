/*
 * Registers script commands that read or overwrite the loaded player profile directly.
 */
#pragma once

namespace Ostrevan::Driving {

class Driver;

void AddPlayerCommands(Driver& driver);

}  // namespace Ostrevan::Driving
