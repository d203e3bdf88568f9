#pragma once

#include <functional>
#include <memory>

#include "engine/scene/task.h"
#include "engine/ui/grid.h"
#include "outgame/progression/quest/quest_scroll_target.h"
#include "outgame/progression/quest/quest_view_v2.h"

namespace Ostrevan {
class IQuestCacheSet;
}

namespace Ostrevan::Outgame {

class SpriteParticleHelper;

// The quests of the selected tab, in the set's order. Rows are reused by index and surplus rows hidden; a claimed
// row keeps its place until the screen is next shown.
class QuestListV2 : public Component {
public:
    using QuestClickHandler = std::function<void(QuestViewV2*)>;

    void SetClickHandlers(QuestClickHandler questClickHandler, QuestClickHandler rewardClickHandler,
                          std::function<void()> backClickHandler, std::function<void()> bgClickHandler);
    void ShowList(std::shared_ptr<IQuestCacheSet> questCacheSet);
    void HideList();
    void UpdateList(bool resetScroll, bool forced);
    void MoveTo(int viewIndex);
    void OnQuestClicked(int viewIndex);
    void OnRewardClicked(int viewIndex);
    void UpdateQuestClickHandlers();
    QuestViewV2* GetQuestView(int viewIndex) const;
    // The last row that shows a line of that type.
    QuestViewV2* GetQuestViewByType(int questType) const;
    void ShowGetReward(int questType, int questId);

    OSV_FIELDS(Optional(_questGrid), Optional(_questPrefab), Optional(_back), Optional(_background), _scrollX,
               _sharedViewData, Optional(_particle))

private:
    void OnCreate() override;
    void OnDisable() override { _moveTarget.OnHidden(); }
    Task MoveToTargetNextFrame();

    Handle<Grid> _questGrid;
    Handle<QuestViewV2> _questPrefab;
    Handle<ButtonHandler> _back, _background;
    bool _scrollX = false;
    QuestViewV2::SharedData _sharedViewData;
    Handle<SpriteParticleHelper> _particle;

    std::unique_ptr<GridCtrl<QuestViewV2>> _questGridCtrl;
    QuestScrollTarget _moveTarget;
    std::shared_ptr<IQuestCacheSet> _questCacheSet;
    QuestClickHandler _questClickHandler, _rewardClickHandler;
    StepHandle _firstMove;
};

}  // namespace Ostrevan::Outgame
