#pragma once

#include <functional>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/competitive/league_battle/minimap.h"
#include "outgame/shell/widgets/popup.h"
#include "outgame/shell/widgets/time_labels.h"

namespace Ostrevan {
class LeagueLog;
}  // namespace Ostrevan

namespace Ostrevan::Outgame {

// The opponent that a league search found, shown before the attack: who it is, what the attack can win, the player's
// own tier, the searches for another opponent that are left, and a picture of the opponent's map. Its three buttons
// hand control back to the league panel, and only the first tap of each showing counts.
class MinimapMode : public Component {
public:
    using Action = std::function<void()>;

    static constexpr int BoxCount = 3;
    static constexpr int BossCount = 1;
    static constexpr int BoxAndBossCount = BoxCount + BossCount;

    void Show(const LeagueLog* leagueLog, bool canGetReward, bool canTryNewEnemy, Action newEnemyHandler,
              Action startHandler, Action cancelHandler);
    void Hide();
    // The buttons work again, as after a search that failed.
    void ClearOnButtonClicked();
    void ShowRefindAdResponse(bool success);
    void ShowRefindAd() {}

    OSV_FIELDS(Optional(_enemyName), Optional(_enemyTier), Optional(_enemyPoint), Optional(_maxRewardGold),
               Optional(_maxRewardKey), Optional(_maxRewardPoint), Optional(_myTier), _boxGoldLabels,
               Optional(_newEnemyCoinCount), Optional(_newEnemyCoinRestTime), Optional(_newEnemyButton),
               Optional(_startButton), Optional(_cancelButton), Optional(_refindAdPopup), Optional(_refindAdButton),
               Optional(_map))

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Whether the searches are recharging.
    bool ShowNewEnemyCoin();
    Task Refreshing();
    void EnableButtons(bool onOff);
    // Takes the one click of this showing and runs the callback.
    void TakeClick(const Action& handler);
    void OnClickNewEnemy();
    void OnClickStart() { TakeClick(_startHandler); }
    void OnClickCancel() { TakeClick(_cancelHandler); }

    Handle<Label> _enemyName;
    Handle<Sprite> _enemyTier;
    Handle<Label> _enemyPoint;
    Handle<Label> _maxRewardGold;
    Handle<Label> _maxRewardKey;
    Handle<Label> _maxRewardPoint;
    Handle<Sprite> _myTier;
    std::vector<Handle<Label>> _boxGoldLabels;
    Handle<Label> _newEnemyCoinCount;
    Handle<RestTimeLabel> _newEnemyCoinRestTime;
    Handle<Button> _newEnemyButton;
    Handle<Button> _startButton;
    Handle<Button> _cancelButton;
    Handle<Popup> _refindAdPopup;
    Handle<Button> _refindAdButton;
    Handle<Minimap> _map;

    Action _newEnemyHandler;
    Action _startHandler;
    Action _cancelHandler;
    int _leagueType = 0;
    bool _onButtonClicked = false;
    StepHandle _refreshing;
};

}  // namespace Ostrevan::Outgame
