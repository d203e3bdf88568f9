#pragma once

#include <deque>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/day_limit.h"
#include "outgame/shell/widgets/gem_up.h"
#include "outgame/shell/widgets/popup.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

// The pop-up that names one tier reached.
class TierPopup : public Component {
public:
    void Set(int tierId);
    void Show() { node()->SetActive(true); }
    void Hide() { node()->SetActive(false); }
    bool IsOn() const { return node()->IsActive(); }

    OSV_FIELDS(Optional(_icon), Optional(_name))

private:
    Handle<Sprite> _icon;
    Handle<Label> _name;
};

// The tiers the player has climbed, one pop-up a tier and a tap each, with the gems for each tier reached the first
// time after its pop-up. Those gems are asked of the server one tier at a time, and there is no timer: each step
// waits for a tap or for the next answer, so the tiers may start showing before every answer is in.
class TierUp : public Component {
public:
    struct TierFirst {
        int tierId = 0;
        int gem = 0;
        ResvKey key = 0;  // Under which the gems wait in the counters.
    };

    void Set(LeagueType leagueType, int tierIdMin, int tierIdMax);
    void Play();
    void Play(Callback onHide);
    // The pop-up's tap.
    void Click();
    void Show();
    void Hide();
    bool IsOn() const;
    void MultiplayGetFirstResponse(bool success, int tierId, int tierFirstGem);

    // What is still to show, front first.
    const std::deque<int>& tierIds() const { return _tierIds; }
    int playedTierId() const { return _playedTierId; }

    OSV_FIELDS(Optional(_popup), Optional(_tierPopup), Optional(_gemUp))
    OSV_METHODS(Click)

private:
    void OnDisable() override;
    void RequestTierFirst();
    void PlayNext();
    void UpdateTierIds();
    void ShowTierUp();
    void ShowFirstGem();

    Handle<Popup> _popup;
    Handle<TierPopup> _tierPopup;
    Handle<GemUp> _gemUp;

    LeagueType _leagueType = LeagueType::Racing;
    std::deque<int> _tierIds;
    bool _hasTierIds = false;
    int _tierIdMin = 0;
    int _tierIdMax = 0;
    std::deque<TierFirst> _tierFirsts;
    bool _hasTierFirstEnd = false;
    bool _canStart = false;
    int _playedTierId = 0;
    bool _waitFirstGem = false;
    Callback _onHide;
};

}  // namespace Ostrevan::Outgame
