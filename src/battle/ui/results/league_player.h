#pragma once

#include <string>

#include "battle/ui/panels/screen_parts.h"

namespace Ostrevan::Ingame::UI {

// Where the player stands in the league of the current battle; all 0 without a record.
struct LeagueStanding {
    static LeagueStanding OfPlayer();

    int tierId = 0;
    int point = 0;
    int pointUp = 0;  // What the battle changed, where it can.
};

// A league player's name, tier and points.
class LeaguePlayer : public Component {
public:
    void Set(const std::string& userName, int tierId, int point);
    void SetUserName(const std::string& userName);
    void SetTierPoint(int tierId, int point, int pointChange);

    Handle<Label> nameLabel, pointLabel;
    Handle<Sprite> tierIcon;
    OSV_FIELDS(Optional(nameLabel), Optional(pointLabel), Optional(tierIcon))
};

}  // namespace Ostrevan::Ingame::UI
