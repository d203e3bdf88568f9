#pragma once

#include "engine/ui/label.h"
#include "outgame/collection/cards/card_set_view_v2.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan {
struct InfiniteTower_User;
struct Sprint_User;
}  // namespace Ostrevan

namespace Ostrevan::Outgame {

// Another player's name, level and deck, from the tower league or a sprint race.
class RankerDeckViewV2 : public Component {
public:
    void SetClickHandlers(std::function<void(int)> cardSlotClickHandler, Callback backClickHandler,
                          Callback bgClickHandler);
    // Without a member the view hides.
    void Set(const InfiniteTower_User* user);
    void Set(const Sprint_User* user);
    void Hide() { node()->SetActive(false); }

    OSV_FIELDS(Optional(_cardSet), Optional(_nameLabel), Optional(_levelLabel), Optional(_back), Optional(_bg))

private:
    void SetNameAndLevel(const std::string& name, int level);

    Handle<CardSetViewV2> _cardSet;
    Handle<Label> _nameLabel, _levelLabel;
    Handle<ButtonHandler> _back, _bg;
};

}  // namespace Ostrevan::Outgame
