#pragma once

namespace Ostrevan::Driving {

class Driver;

// `shot` and `stats`, the only commands that draw.
void AddPictureCommands(Driver& driver);

}  // namespace Ostrevan::Driving
