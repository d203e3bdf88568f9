/*
 * Registers script commands that override settings and check the last opened address.
 */
#pragma once

namespace Ostrevan::Driving {

class Driver;

void AddPublisherCommands(Driver& driver);

}  // namespace Ostrevan::Driving
