#pragma once

#include <string_view>

namespace Ostrevan::inline Engine {
class Offscreen;
}

namespace Ostrevan::Driving {

class Driver;

// What draws the pictures, opened by the first command that needs it.
Offscreen& DriveOffscreen();

// `shot` and `stats`.
void AddPictureCommands(Driver& driver);

// Whether a script line takes a picture, judges one or counts what is drawn, itself or through `every`: only a run
// that holds such a line does the work that shows on screen alone.
bool TakesPictures(std::string_view line);

}  // namespace Ostrevan::Driving
