// A fight kept as data: the stage and seed it was played on, the player's orders by step, and every so many steps a
// hash of all that has happened, with each unit's own hash of where it stands, so that a replay which parts from the
// record can name the first unit that does.
#pragma once

#include <string>
#include <vector>

namespace Ostrevan::Driving {

class Driver;

// What a player of the stage that --stage names brings to it: the cards of its level, and from the ninth on a Wyvel and
// two minions beside the three that he began with. Drive commands, to run before the battle is built.
std::vector<std::string> StageSetup(std::string_view stage);

// `record FILE` plays the battle of --stage with the bot and keeps it; `replay FILE` gives the orders kept there and
// fails at the first hash that differs. Each must come first in its script.
void AddFightRecordCommands(Driver& driver);

}  // namespace Ostrevan::Driving
