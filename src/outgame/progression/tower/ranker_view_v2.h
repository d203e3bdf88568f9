#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan {
struct InfiniteTower_User;
}

namespace Ostrevan::Outgame {

// One member of the tower league: medal or badge, name, best floor and season time. It also shows the player's own
// standing on the tower screen.
class RankerViewV2 : public Component {
public:
    // Sprite names shared by every row of a list.
    struct SharedData {
        std::string iconSpriteName_1 = "league_rank_01";
        std::string iconSpriteName_2 = "league_rank_02";
        std::string iconSpriteName_3 = "league_rank_03";
        std::string iconSpriteName_default = "league_rank";
        OSV_FIELDS(iconSpriteName_1, iconSpriteName_2, iconSpriteName_3, iconSpriteName_default)
    };

    // Without a member the row hides. The row keeps a copy, since the league replaces its members on each answer.
    void Set(int rank, const InfiniteTower_User* user);
    void Set(int rank, const std::string& name, int floor, int time);
    // m:ss, or h:mm:ss from an hour on.
    static std::string GetTimeText(int time);
    void ShowFxCurrentUser(bool onOff);
    void HideView();
    void SetClickHandlers(int index, std::function<void(int)> onRankerClicked,
                          std::function<void(int)> onShowDeckClicked);
    void SetClickHandlers(Callback onRankerClicked, Callback onShowDeckClicked);
    void SetSharedData(const SharedData* sharedData) { _sharedData = sharedData; }
    const InfiniteTower_User* GetUser() const { return _user.get(); }

    OSV_FIELDS(Optional(_icon_1_3), Optional(_rankLabel_1_3), Optional(_icon_4), Optional(_rankLabel_4),
               Optional(_nameLabel), Optional(_floorLabel), Optional(_timeLabel), Optional(_button),
               Optional(_showDeck), Optional(_fx_currentUser))

private:
    Handle<Sprite> _icon_1_3;
    Handle<Label> _rankLabel_1_3;
    Handle<Sprite> _icon_4;
    Handle<Label> _rankLabel_4;
    Handle<Label> _nameLabel, _floorLabel, _timeLabel;
    Handle<ButtonHandler> _button, _showDeck;
    Handle<Node> _fx_currentUser;

    const SharedData* _sharedData = nullptr;  // The list's, which outlives its rows.
    std::shared_ptr<const InfiniteTower_User> _user;
};

}  // namespace Ostrevan::Outgame
