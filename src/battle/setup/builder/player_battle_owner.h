#pragma once

namespace Ostrevan::Ingame::Model {
class IBattleOwner;
}

namespace Ostrevan::Ingame {

// What a battle that the game starts asks of the player: the data manager keeps its results, and the outgame's
// dialogs ask what to do with one that did not reach the server.
Model::IBattleOwner& PlayerBattleOwner();

}  // namespace Ostrevan::Ingame
