#pragma once

#include <memory>

#include "engine/ui/label.h"
#include "outgame/collection/cards/buy_button_view_v2.h"
#include "outgame/collection/cards/card_skill_view_v2.h"
#include "outgame/collection/cards/token_bar_v2.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan {
class Card;
}

namespace Ostrevan::Outgame {

// One ability of an owned card before it levels up: its tokens against the need, its description now and at the next
// level, and the price. It never changes the profile; the screen asks the data manager and has it drawn again.
class AbilLevelUpViewV2 : public Component {
public:
    void SetClickHandlers(Callback levelUpClickHandler, Callback backClickHandler, Callback bgClickHandler);
    void Set(const std::shared_ptr<Card>& card, int abilNumber, bool onlyIfActive);
    void Hide();
    // Only while shown; a card no longer owned hides the panel.
    void UpdateView();
    std::shared_ptr<Card> GetData() const { return GetData(_cardDotId); }
    static std::shared_ptr<Card> GetData(int cardDotId);
    int GetAbilNumber() const { return _abilNumber; }

    OSV_FIELDS(Optional(_skill), Optional(_tokenBar), Optional(_nameLabel), Optional(_levelFromLabel),
               Optional(_infoFromLabel), Optional(_titleFromLabel), Optional(_nextLevelRoot), Optional(_levelToLabel),
               Optional(_infoToLabel), Optional(_titleToLabel), Optional(_levelUpButtonView), Optional(_back),
               Optional(_background))

private:
    void SetDetail(const Card* card, int abilNumber);
    void UpdateLevelUpButton(const Card* card, int abilNumber);

    Handle<CardSkillViewV2> _skill;
    Handle<TokenBarV2> _tokenBar;
    Handle<Label> _nameLabel, _levelFromLabel, _infoFromLabel, _titleFromLabel;
    Handle<Node> _nextLevelRoot;
    Handle<Label> _levelToLabel, _infoToLabel, _titleToLabel;
    Handle<BuyButtonViewV2> _levelUpButtonView;
    Handle<ButtonHandler> _back, _background;
    int _cardDotId = 0;
    int _abilNumber = 0;
};

}  // namespace Ostrevan::Outgame
