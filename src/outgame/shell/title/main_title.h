#pragma once

#include "battle/ui/manager/outgame_shell.h"
#include "engine/scene/node.h"

namespace Ostrevan::Outgame {

// The first scene: it puts the title on screen and then loads the root scene beside itself.
class MainTitle : public Component, public Ingame::UI::ITitle {
public:
    // Unloads the title scene.
    void Destroy() override;

private:
    void OnCreate() override;
    void OnStart() override { _loading = StartStep(LoadRoot()); }
    Task LoadRoot();

    std::string _titleScene;
    StepHandle _loading;
};

}  // namespace Ostrevan::Outgame
