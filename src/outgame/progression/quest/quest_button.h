/*
 * Declares a button that displays quest state handed to it and keeps only the claimable flag for
 * callers to read back. It fetches no quest data itself, so whoever owns it must call the setters
 * again after a change.
 */
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/popup.h"

namespace Ostrevan::Outgame {

// An older quest button: its reward, its progress, and whether it can be claimed.
class QuestButton : public Component {
public:
    bool CanGet() const { return _canGet; }
    void SetReward(const std::string& spriteName, const std::string& rewardName);
    void SetPossible(bool canGet);
    void SetProgress(int value, int max);
    // This form leaves the bar and its label as they were; use the longer one when progress has
    // changed too.
    void Set(bool canGet) { SetPossible(canGet); }
    void Set(bool canGet, int current, int max);

    OSV_FIELDS(Optional(button), Optional(_inscriptionOffset), Optional(_rewardIcon), Optional(_rewardLabel),
               Optional(_progress), Optional(_progressLabel), _buttonIcon_normal, _buttonIcon_pressed,
               Optional(cannotPopup), canNotOpenMsgLocalId, _completeLocalId)

    Handle<Button> button;
    Handle<Popup> cannotPopup;
    int canNotOpenMsgLocalId = 0;

private:
    Handle<Node> _inscriptionOffset;
    Handle<Sprite> _rewardIcon;
    Handle<Label> _rewardLabel;
    Handle<ProgressBar> _progress;
    Handle<Label> _progressLabel;
    std::string _buttonIcon_normal = "pannel_quest_1";
    std::string _buttonIcon_pressed = "pannel_quest_2";
    // The id of the text that replaces the "value / max" figures once the goal is reached. With 0
    // or less the figures stay.
    int _completeLocalId = 174;
    // Written by SetPossible together with the sprites, so that CanGet agrees with what the button
    // shows.
    bool _canGet = false;
};

}  // namespace Ostrevan::Outgame
