#pragma once

namespace Ostrevan::Driving {

class Driver;

// `fight` and `units`.
void AddBattleCommands(Driver& driver);

}  // namespace Ostrevan::Driving
