#pragma once

#include "engine/ui/label.h"
#include "outgame/shell/widgets/outgame_tutorial.h"

namespace Ostrevan::Outgame {

// Shows how far the player has come in a list of tutorial steps: "2/3".
class TutorialStep : public Component {
public:
    void UpdateStep();

    Handle<Label> _label;
    std::vector<Handle<OutgameTutorial>> _tutorials;
    OSV_FIELDS(Optional(_label), _tutorials)

private:
    void OnEnable() override { UpdateStep(); }
};

}  // namespace Ostrevan::Outgame
