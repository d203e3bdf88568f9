#pragma once

namespace Ostrevan::Driving {

class Driver;

// `expect-marks`: how the ground reads while a defence building or spell is being placed.
void AddDefenseCommands(Driver& driver);

}  // namespace Ostrevan::Driving
