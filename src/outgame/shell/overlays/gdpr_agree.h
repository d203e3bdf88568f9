#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "outgame/shell/overlays/gdpr_ctrl_v2.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan::Outgame {

// The screen that asks a player in the EU for consent. At start-up it offers only the agree button; opened later from
// the settings it offers a refusal too, which is confirmed in a pop-up and then ends the game.
class GdprAgree : public Component, public IGdprView {
public:
    void SetHandlers(std::function<void()> close, std::function<void()> disagreed) override;
    void Show(bool isFirstRoutine) override;
    void Hide() override { node()->SetActive(false); }

    void SetAgreed(std::function<void()> agreed) { _agreed = std::move(agreed); }
    void SetDisAgree(std::function<void()> disagreed) { _disagreed = std::move(disagreed); }

    void Agree();
    void Disagree();
    void Disagree_Yes();
    void Disagree_No();
    void ViewDetail();

    Handle<ButtonHandler> closeButton;

    OSV_FIELDS(Optional(closeButton), Optional(_firstAgree), Optional(_agree), Optional(_disagree), Optional(_detail),
               Optional(_loading), Optional(_disagreePopup), Optional(_disagreePopup_yes), Optional(_disagreePopup_no),
               Optional(_disagreeDetail))

private:
    void OnCreate() override;
    void OnEnable() override;
    Task CheckLoadingInticator();
    Task DelayedDisagree();

    Handle<Button> _firstAgree, _agree, _disagree, _detail;
    Handle<Node> _loading;
    Handle<Node> _disagreePopup;
    Handle<Button> _disagreePopup_yes, _disagreePopup_no, _disagreeDetail;
    std::function<void()> _agreed, _disagreed;
};

}  // namespace Ostrevan::Outgame
