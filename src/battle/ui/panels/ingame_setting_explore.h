#pragma once

#include "battle/ui/panels/screen_parts.h"

namespace Ostrevan::Ingame::UI {

// Asks whether to give a battle up while still looking at its map.
class IngameSettingExplore : public Component {
public:
    void SetButtonHandler(Parts::Action withdrawHandler) { _withdrawHandler = std::move(withdrawHandler); }
    void OnClickWithdraw();
    void OnClickCancel();

    OSV_FIELDS(Optional(_withdrawButton), Optional(_cancelButton))
    OSV_METHODS(OnClickCancel)

private:
    void OnCreate() override;
    void OnEnable() override { _onExit = false; }

    Handle<Button> _withdrawButton, _cancelButton;

    bool _onExit = false;
    Parts::Action _withdrawHandler;
};

}  // namespace Ostrevan::Ingame::UI
