#pragma once

#include "engine/scene/component.h"

namespace Ostrevan::Ingame::UI {

// Holds the battle still, and refuses the player's commands, while its node is shown.
class TimeStopPopup : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Ostrevan::Ingame::UI
