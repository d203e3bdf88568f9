#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/day_limit.h"

namespace Ostrevan::Outgame {

// One entry of the league panel's strip of tiers: the tier's icon, the points at which it starts and the gems for
// reaching it the first time. The selected entry stands larger.
class TierButton : public Component {
public:
    static constexpr float SelectedScale = 1.25f;

    void Set(LeagueType leagueType, int tierId);
    int tierId() const { return _tierId; }
    int GetTierMinPoint() const;
    // Racing's first-reach gems; 0 in any other league.
    int GetTierFirstGem() const;
    // The panel hands over the entry's layout anchor, which it may scale without moving the row.
    void SetScaler(Node* scaler) { _scaler = scaler; }
    void UpdateScale(bool isSelected);
    void ShowFirstGem(bool onOff);
    void IsSelected(bool /*onOff*/) {}

    OSV_FIELDS(Optional(_icon), Optional(_panel), Optional(_point), Optional(_firstGem))

private:
    Handle<Sprite> _icon;
    Handle<Node> _panel;  // Holds the two labels.
    Handle<Label> _point;
    Handle<Label> _firstGem;

    LeagueType _leagueType = LeagueType::Racing;
    int _tierId = 0;
    Handle<Node> _scaler;
};

}  // namespace Ostrevan::Outgame
