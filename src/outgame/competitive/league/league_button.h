#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace Ostrevan::Outgame {

// One league of an older list of leagues: its name, the player's tier and points in it, or a mark for a league the
// player has not got to.
class LeagueButton : public Component {
public:
    static constexpr const char* NotYetIcon = "ico_grade_br01";

    void SetTier(int tierId, int point);

    OSV_FIELDS(Optional(button), Optional(leagueName), Optional(tierIcon), Optional(tierName), Optional(tierPoint),
               Optional(notyet))

    Handle<Button> button;
    Handle<Label> leagueName;
    Handle<Sprite> tierIcon;
    Handle<Label> tierName, tierPoint;
    Handle<Sprite> notyet;
};

}  // namespace Ostrevan::Outgame
