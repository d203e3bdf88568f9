/*
 * Declares a result screen that keeps three faces, a win with a reward, a win without one and a
 * defeat, and shows one at a time. The handlers and the tutorial are handed in from outside, and
 * ShowResult then picks the face and sets its buttons. One flag, _waitOnExit, is shared by the
 * click methods so that a single exit is under way at a time.
 */
#pragma once

#include <string>

#include "battle/ui/panels/screen_parts.h"

namespace Ostrevan::Ingame::UI {

class LeaguePlayer;
class MapTutorialIngameResult;
class PlayRewardCtrl;

// The older result screen of a league battle, with one face for each way that it can end. See IngameResultV2.
class IngameResultMulti : public Component {
public:
    using Action = Parts::Action;

    // The parts that all three faces have. Each is optional in a template, so code that uses one
    // directly has to test it first.
    struct Win {
        Handle<Node> root;
        Handle<Button> ok;
        Handle<LeaguePlayer> myLeagueInfo, enemyLeagueInfo;
        Handle<Label> time;
        Handle<Tween> buttonTween;
        OSV_FIELDS(Optional(root), Optional(ok), Optional(myLeagueInfo), Optional(enemyLeagueInfo), Optional(time),
                   Optional(buttonTween))
    };
    // Derives from Win so that loops over Faces can treat a defeat like the other two faces.
    struct Defeat : Win {
        Handle<Button> retry, deck;
        Handle<Label> pointChange;
        Handle<TryCount> tryCount;
        Handle<Node> lastChance;
        OSV_DERIVED_FIELDS(Win, Optional(retry), Optional(deck), Optional(pointChange), Optional(tryCount),
                           Optional(lastChance))
    };

    void SetButtonHandlers(Action quitHandler, Action retryHandler);
    void SetLeaguePlayerInfo(const std::string& userName, int tierId, int point, const std::string& enemyName,
                             int enemyTierId, int enemyPoint);
    void ShowResult(bool win, const std::string& playTime, bool canRevive);
    // Held until the screen is next disabled. While it is set, a defeat that cannot change points
    // offers no retry.
    void SetTutorial(Handle<MapTutorialIngameResult> tutorial) { _tutorial = tutorial; }
    Node* GetActiveOkButton() const;
    // For a caller whose quit or retry did not go through: until this is called or the screen is
    // enabled again, clicks are refused.
    void ClearWaitOnExit() { _waitOnExit = false; }
    void ButtonsOnOff(bool onOff);

    void OnClickQuit();
    void OnClickRetry();
    void OnClickDeck();
    void ButtonEnabled();

    OSV_FIELDS(_win, _noRewardWin, Optional(_rewardCtrl), _defeat, Optional(_ingameDeck))

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The pointers lead to this object's own members, so they are valid only as long as it lives.
    std::array<const Win*, 3> Faces() const { return {&_win, &_noRewardWin, &_defeat}; }
    void ShowResultWin(const Win& face, const std::string& playTime) const;
    void ShowResultDefeat(const Defeat& face, const std::string& playTime) const;
    // Closes the tooltip; false while an exit is under way.
    bool TakeClick();

    Win _win, _noRewardWin;
    Handle<PlayRewardCtrl> _rewardCtrl;
    Defeat _defeat;
    Handle<Node> _ingameDeck;

    Action _quitHandler, _retryHandler;
    bool _waitOnExit = false;
    Handle<MapTutorialIngameResult> _tutorial;
};

}  // namespace Ostrevan::Ingame::UI
