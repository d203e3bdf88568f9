#pragma once

namespace Ostrevan::inline Engine {
class Offscreen;
}

namespace Ostrevan::Driving {

class Driver;

// What draws the pictures, opened by the first command that needs it.
Offscreen& DriveOffscreen();

// `shot` and `stats`, the only commands that draw.
void AddPictureCommands(Driver& driver);

}  // namespace Ostrevan::Driving
