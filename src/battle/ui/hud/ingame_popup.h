#pragma once

#include <functional>

#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan::Ingame::UI {

// A question with a yes and a no.
class IngamePopup : public Component {
public:
    void Show(std::function<void()> onClickYes, std::function<void()> onClickNo, bool hideOnClicked);
    void Hide() { node()->SetActive(false); }
    void OnYesClicked() { Answer(_onClickYes); }
    void OnNoClicked() { Answer(_onClickNo); }

    OSV_FIELDS(Optional(_yesButton), Optional(_noButton))
    OSV_METHODS(Hide, OnYesClicked, OnNoClicked)

private:
    void OnCreate() override;
    // By value, since the answer may ask another question.
    void Answer(std::function<void()> callback);

    Handle<Outgame::ButtonHandler> _yesButton, _noButton;
    std::function<void()> _onClickYes, _onClickNo;
    bool _hideOnClicked = false;
};

}  // namespace Ostrevan::Ingame::UI
