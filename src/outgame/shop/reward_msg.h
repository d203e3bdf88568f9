#pragma once

#include "engine/ui/grid.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text_list.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/popup.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

// A message that may come with a reward, which flies to the counters when the message is tapped.
class RewardMsg : public Component {
public:
    // `onClosed` runs once, when the message has gone.
    void Show(std::string_view title, std::string_view text, const RewardFigure* rewardFigure, Callback onClosed);
    // The notice that was granted last.
    void ShowNotice(Callback onClosed);
    void ShowMonthRewardMsg(Callback onClosed);
    // Holds the monthly reward back from the counters before its message is shown.
    void ResvMonthRewardMsg();
    void Hide();
    void OnClick();
    void Set(std::string_view title, std::string_view text, const RewardFigure* rewardFigure);
    static void SetRewardCount(Node* rewardRoot, Label* countLabel, int count);
    // Whoever shows the message binds this.
    ButtonHandler* okButton() const { return _okButton; }

    OSV_FIELDS(Optional(_okButton), Optional(_popup), _button, _title, _textWithReward, _textWithoutReward,
               Optional(_textScroll), _grid, _gem, _gemNum, _gold, _goldNum, _token, _tokenNum, _key, _keyNum,
               Optional(_particleResver), _monthRewardTitleLocalId, _monthRewardTextLocalId)

private:
    void OnCreate() override;
    void OnDisable() override;
    void SetReward(const RewardFigure& reward);
    Task DelayedHide();

    Handle<ButtonHandler> _okButton;
    Handle<Popup> _popup;
    Handle<Button> _button;
    Handle<Label> _title, _textWithReward;
    Handle<TextList> _textWithoutReward;
    Handle<ProgressBar> _textScroll;
    Handle<Grid> _grid;
    Handle<Node> _gem, _gold, _token, _key;
    Handle<Label> _gemNum, _goldNum, _tokenNum, _keyNum;
    Handle<SpriteParticleResver> _particleResver;
    int _monthRewardTitleLocalId = 0;
    int _monthRewardTextLocalId = 0;

    Callback _onClosed;
    StepHandle _delayedHide;
};

}  // namespace Ostrevan::Outgame
