// The commands of a drive script beyond the driver's own, by subject.
#pragma once

namespace Ostrevan::Driving {

class Driver;

// Runs in the new world before the game starts.
void AddAllCommands(Driver& driver);

}  // namespace Ostrevan::Driving
