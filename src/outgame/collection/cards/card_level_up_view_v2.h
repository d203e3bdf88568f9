#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/label.h"
#include "outgame/collection/cards/buy_button_view_v2.h"
#include "outgame/collection/cards/card_skill_view_v2.h"
#include "outgame/collection/cards/card_stat_view_v2.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan {
class Card;
}

namespace Ostrevan::Outgame {

class CardViewV2;

// A card's level now and after the next level-up: level, attack and HP, the ability slot it opens, and the price.
class CardLevelUpViewV2 : public Component {
public:
    int id() const;
    int card_id() const;
    std::shared_ptr<Card> GetData() const;

    void SetClickHandlers(Callback levelUpClickHandler, Callback backClickHandler, Callback bgClickHandler);
    void Set(const std::shared_ptr<Card>& card, bool onlyIfActive);
    // After a level-up or a change of gold or tokens.
    void UpdateView();
    void Hide() { node()->SetActive(false); }

    OSV_FIELDS(Optional(_cardView), Optional(_statsFrom), Optional(_statsTo), Optional(_skillOpenLabel),
               Optional(_skill), Optional(_levelUpButtonView), Optional(_back), Optional(_background))

private:
    void OnCreate() override;
    void SetStats(const Card* card);
    void SetSkill(const Card* card);
    void UpdateLevelUpButton(const Card* card);
    void OnStatFromClicked(int index);

    Handle<CardViewV2> _cardView;
    std::vector<Handle<CardStatViewV2>> _statsFrom;  // Level, attack, HP.
    std::vector<Handle<CardStatViewV2>> _statsTo;
    Handle<Label> _skillOpenLabel;
    Handle<CardSkillViewV2> _skill;
    Handle<BuyButtonViewV2> _levelUpButtonView;
    Handle<ButtonHandler> _back, _background;
};

}  // namespace Ostrevan::Outgame
