/*
 * Declares the welcome gift as a view that holds the amounts to present and a controller that
 * opens it, closes it and tells the owner.
 */
#pragma once

#include "outgame/screens/i_mode_ctrl_v2.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"

namespace Ostrevan::Outgame {

// Presents what a new profile starts with as a gift. It grants nothing.
class PreRegisterViewV2 : public Component {
public:
    void SetClickHandlers(Callback onClose) { SetClickHandler(_close, std::move(onClose)); }
    void Show();
    void Hide() { node()->SetActive(false); }

    OSV_FIELDS(_close, Optional(_goldStartPos), _gold, Optional(_gemStartPos), _gem, Optional(_boxKeyStartPos), _boxKey,
               Optional(_particleResver))

private:
    Handle<ButtonHandler> _close;
    Handle<Node> _goldStartPos, _gemStartPos, _boxKeyStartPos;
    // Nothing here reads the profile, so a change to the real starting amounts has to be repeated
    // in these three.
    int _gold = 10000;
    int _gem = 300;
    int _boxKey = 3;
    // Without it the view opens with no particles.
    Handle<SpriteParticleResver> _particleResver;
};

// The overlay that welcomes a new player.
class PreRegisterCtrlV2 : public IModeCtrlV2 {
public:
    struct Args {
        Handle<PreRegisterViewV2> view;
        Callback onExit;
    };

    explicit PreRegisterCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    // False only without a view; when already on and not forced, it returns true and shows nothing
    // again.
    bool Enter(bool forced) override;
    void Exit(bool forced) override;
    void Pause() override {}
    // Shows an open view again, which also replays its particles.
    bool Resume() override;
    void OnBackClicked() override;

private:
    Args _args;
    bool _on = false;
};

}  // namespace Ostrevan::Outgame
