/*
 * Declares a stage result screen with a face for a rewarded win, a win without reward and a
 * defeat. SetButtonHandlers has to come before the clicks, since a click without a handler only
 * closes the reward tooltip. ShowResult picks the face, and enabling the screen makes it accept an
 * exit again.
 */
#pragma once

#include <string>

#include "battle/ui/panels/screen_parts.h"

namespace Ostrevan::Ingame::UI {

class PlayRewardCtrl;

// The older result screen of a stage, with one face for each way that a battle can end. See IngameResultV2.
class IngameResultSingle : public Component {
public:
    using Action = Parts::Action;

    struct Win {
        Handle<Node> root;
        Handle<Button> ok;
        Handle<Label> stageName;
        Handle<Tween> buttonTween;
        OSV_FIELDS(Optional(root), Optional(ok), Optional(stageName), Optional(buttonTween))
    };
    // Adds the choices that only a defeat offers; the shared parts stay reachable through Win, as
    // Faces needs.
    struct Defeat : Win {
        Handle<Grid> buttonGrid;
        Handle<Button> retry, revive;
        OSV_DERIVED_FIELDS(Win, Optional(buttonGrid), Optional(retry), Optional(revive))
    };

    void SetButtonHandlers(Action quitHandler, Action retryHandler, Action reviveHandler);
    void SetStageName(const std::string& stageName);
    void ShowResult(bool win, int playTime, bool canRevive);
    // Also lets the player choose again while the screen stays open, after a handler has run
    // without leaving it.
    void ClearWaitOnExit() { _waitOnExit = false; }

    void OnClickQuit() { Exit(_quitHandler); }
    void OnClickRetry() { Exit(_retryHandler); }
    void OnClickRevive() { Exit(_reviveHandler); }
    void ButtonEnabled() {}

    OSV_FIELDS(_win, _noRewardWin, Optional(_rewardCtrl), _defeat)

private:
    void OnCreate() override;
    void OnEnable() override { ClearWaitOnExit(); }

    std::array<const Win*, 3> Faces() const { return {&_win, &_noRewardWin, &_defeat}; }
    void Exit(const Action& handler);

    Win _win, _noRewardWin;
    Handle<PlayRewardCtrl> _rewardCtrl;
    Defeat _defeat;

    Action _quitHandler, _retryHandler, _reviveHandler;
    // True from the first accepted click on; shared by quit, retry and revive, so one of them
    // blocks the other two.
    bool _waitOnExit = false;
};

}  // namespace Ostrevan::Ingame::UI
