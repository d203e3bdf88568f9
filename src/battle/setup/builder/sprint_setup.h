#pragma once

namespace Ostrevan::Ingame::Model {
class ModelHandlerImpl;
}  // namespace Ostrevan::Ingame::Model

namespace Ostrevan::Ingame::Control {

// Puts the player and the recorded runs of the opponents into the lanes of a sprint race.
void ReadSprinterData(Model::ModelHandlerImpl& model);

}  // namespace Ostrevan::Ingame::Control
