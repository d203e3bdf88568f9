#pragma once

#include <functional>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "outgame/collection/cards/card_skill_view_v2.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan {
class Card;
}

namespace Ostrevan::Outgame {

// The panel that lists every ability of a card.
class CardSkillListDetailV2 : public Component {
public:
    void SetClickHandlers(std::function<void(int)> abilLevelDetailClickHandler, Callback backClickHandler,
                          Callback bgClickHandler);
    void Show(const Card* card);
    // A card not owned: every ability closed.
    void Show(int card_id);
    void Hide() { node()->SetActive(false); }

    OSV_FIELDS(Optional(_scroll), _skills, Optional(_back), Optional(_background))

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnAbilClicked(int abilNumber);

    Handle<ScrollView> _scroll;
    std::vector<Handle<CardSkillViewV2>> _skills;  // By ability number.
    Handle<ButtonHandler> _back, _background;
    std::function<void(int)> _abilLevelDetailClickHandler;
};

}  // namespace Ostrevan::Outgame
