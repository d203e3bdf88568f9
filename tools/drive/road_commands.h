#pragma once

namespace Ostrevan::Driving {

class Driver;

// The road: the main stages and the tower played in turn from the lobby, as a player would, by the bot.
void AddRoadCommands(Driver& driver);

}  // namespace Ostrevan::Driving
