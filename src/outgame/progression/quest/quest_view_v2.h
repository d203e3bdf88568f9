#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/text/qel_localization.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan {
class QuestCache;
}

namespace Ostrevan::Outgame {

class RewardV2;

// One row of the quest list: a quest line's current step, how far the player has come, its reward and the claim
// button, which is open only while the step is complete.
class QuestViewV2 : public Component {
public:
    // What all rows of one list share.
    struct SharedData {
        int getRewardLocalId = 4150;
        int finishedLocalId = 1024;  // The line has no further step.
        std::string finishedSpriteName = "growth_button_off";
        std::string notCompletedSpriteName = "quest_buttonlocked";
        OSV_FIELDS(getRewardLocalId, finishedLocalId, finishedSpriteName, notCompletedSpriteName)
    };

    void Set(std::shared_ptr<QuestCache> questCache);
    void HideView();
    void SetClickHandlers(int index, std::function<void(int)> onQuestClicked, std::function<void(int)> onRewardClicked);
    void SetClickHandlers(std::function<void()> onQuestClicked, std::function<void()> onRewardClicked);
    void SetSharedData(const SharedData* sharedData) { _sharedData = sharedData; }
    const std::shared_ptr<QuestCache>& GetQuestCache() const { return _questCache; }
    // Where the reward's icons start their flight.
    const Node* GetRewardParticleStartPos() const;

    OSV_FIELDS(Optional(_icon), Optional(_textLabel), Optional(_numLabel), Optional(_numBar), Optional(_rewardView),
               Optional(_questButton), Optional(_rewardButton), Optional(_rewardButtonLabel))

private:
    void ShowRewardButton(QuestCache& questCache);

    Handle<Sprite> _icon;
    Handle<Label> _textLabel, _numLabel;
    Handle<ProgressBar> _numBar;
    Handle<RewardV2> _rewardView;
    Handle<ButtonHandler> _questButton, _rewardButton;
    Handle<QelLocalization> _rewardButtonLabel;

    const SharedData* _sharedData = nullptr;  // The list's.
    std::shared_ptr<QuestCache> _questCache;
};

}  // namespace Ostrevan::Outgame
