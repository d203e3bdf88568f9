#pragma once

#include <functional>
#include <vector>

#include "core/text/qel_localization.h"
#include "engine/ui/label.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan::Outgame {

class BuyButtonViewV2;
class ExpBar;
class TalentViewV2;

// The talent screen: the player's name and level, one cell a talent type, and the next step's gold price on a buy
// button. View i shows talent type i + 1.
class TalentModeViewV2 : public Component {
public:
    using TalentClickHandler = std::function<void(TalentViewV2*)>;

    void SetClickHandlers(TalentClickHandler talentClickHandler, std::function<void()> talentUpClickHandler,
                          std::function<void()> backClickHandler, std::function<void()> bgClickHandler);
    void Show(bool onlyIfActive);
    void Hide();
    void ShowExpInfo();
    // True when the panel was open.
    bool HideExpInfo();
    void OnTalentUpResponse(bool success);
    void UpdateUserInfo();
    void UpdateTalentViews();
    // The cell of the type that the step just taken raised plays its effect.
    void PlayBeforeTalentUp();
    void OnTalentClicked(int viewIndex);

    OSV_FIELDS(Optional(_userName), Optional(_exp), Optional(_expInfoHandler), Optional(_expInfoCloseHandler),
               Optional(_expInfoBgHandler), Optional(_expInfoRoot), _talentViews, Optional(_notEnoughLevel),
               Optional(_maxTalent), Optional(_talentUpButtonView), Optional(_back), Optional(_background))

private:
    void UpdateNotices();

    Handle<Label> _userName;
    Handle<ExpBar> _exp;
    Handle<ButtonHandler> _expInfoHandler, _expInfoCloseHandler, _expInfoBgHandler;
    Handle<Node> _expInfoRoot;
    std::vector<Handle<TalentViewV2>> _talentViews;
    Handle<QelLocalization> _notEnoughLevel;
    Handle<Label> _maxTalent;
    Handle<BuyButtonViewV2> _talentUpButtonView;
    Handle<ButtonHandler> _back, _background;
    TalentClickHandler _talentClickHandler;
};

}  // namespace Ostrevan::Outgame
