#include "drive/commands.h"

#include "drive/driver.h"

namespace Ostrevan::Driving {

void AddAllCommands([[maybe_unused]] Driver& driver) {}

}  // namespace Ostrevan::Driving
