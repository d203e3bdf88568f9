#pragma once

#include "outgame/shell/tutorial/waiting_tutorial.h"
#include "outgame/shell/widgets/sprite_particle_system.h"

namespace Ostrevan::Outgame {

// Completes its id with a click on a button, lets the reward's gems fly, and then opens that button's tab.
class OutgameTutorialButtonGem : public NumberedTutorial {
public:
    void InitTutorial() override;
    void OnClick();
    void SendCompleteTutorial();
    // A refusal goes on like a success, without gems.
    void CompleteResponse(bool success, int gemUp, int keyUp);

    OSV_DERIVED_FIELDS(NumberedTutorial, Optional(_button), Optional(_tapButton), Optional(_offObj), Optional(_noTouch),
                       _offOtherButtons, Optional(_particle), _particleParam, Optional(_particleStart), _particleCount,
                       _skipAndReward)

private:
    bool HasScreens() const override { return _button != nullptr; }
    void Guide(bool onOff) override;
    void ShowGems(int gemUp);

    Handle<Button> _button;
    Handle<Node> _tapButton;
    Handle<Node> _offObj;  // Hidden while the step is on.
    Handle<Node> _noTouch;
    bool _offOtherButtons = false;
    Handle<SpriteParticleSystem> _particle;
    std::optional<SpriteParticleSystem::ParticleParam> _particleParam;
    Handle<Node> _particleStart;
    int _particleCount = 0;
    bool _skipAndReward = false;  // It does not wait for the click.
};

}  // namespace Ostrevan::Outgame
