#pragma once

namespace Ostrevan::Driving {

class Driver;

// `expect-sound`.
void AddSoundCommands(Driver& driver);

}  // namespace Ostrevan::Driving
