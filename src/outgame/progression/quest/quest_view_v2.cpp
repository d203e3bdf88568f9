/*
 * Fills one quest row from its cache entry and picks the look of its claim button. Set shows the
 * icon, text, progress and reward, then leaves the button to ShowRewardButton; a null entry hides
 * the row instead. The texts and sprite names come from the list's SharedData, which is held by
 * plain pointer and must outlive its use here.
 */
#include "outgame/progression/quest/quest_view_v2.h"

#include "core/tables/db_reward.h"
#include "outgame/shell/widgets/widget_util.h"
#include "outgame/shop/reward_v2.h"
#include "player/quests/quest_cache.h"
#include "player/reward_figure.h"

namespace Ostrevan::Outgame {

namespace {

constexpr Color kOpenColor{1, 1, 1, 1};
constexpr Color kClosedColor{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void QuestViewV2::Set(std::shared_ptr<QuestCache> questCache) {
    _questCache = std::move(questCache);
    if (!_questCache) return HideView();
    QuestCache& quest = *_questCache;
    quest.ShowIcon(_icon.get());
    quest.ShowText(_textLabel.get());
    quest.ShowNumber(_numLabel.get(), _numBar.get());

    if (_rewardView) {
        const RewardFigure* bundle = quest.GetCachedRewardFigure();
        // A quest without a reward figure counts as type None, which hides the reward view, so a
        // reused row does not keep the reward of its former quest.
        const RewardType type = bundle ? DbReward::instance()->GetRewardType(bundle) : RewardType::None;
        if (type == RewardType::None)
            _rewardView->Hide();
        else
            _rewardView->Set(type, bundle, 0);
    }
    ShowRewardButton(quest);
    node()->SetActive(true);
}

// Open while the step is complete; a finished line says so and keeps its button closed.
void QuestViewV2::ShowRewardButton(QuestCache& quest) {
    const bool completed = quest.IsCompleted();
    // Completion wins over the end of the line: a last step that is complete but not yet claimed
    // has completed true and finished false, so its button is open. Only when nothing is left to
    // claim can the line count as finished.
    const bool finished = !completed && quest.HasNoMoreQuest();
    if (_rewardButton) {
        Button* button =
            _rewardButton->button ? _rewardButton->button.get() : _rewardButton->node()->GetComponent<Button>();
        // The disabled sprite tells the two closed cases apart and is chosen before the button is
        // closed; an open button does not need it.
        if (button && _sharedData && !completed)
            button->SetDisabledSprite(finished ? _sharedData->finishedSpriteName : _sharedData->notCompletedSpriteName);
        _rewardButton->EnableButton(completed);
        if (button && finished) button->SetState(Button::State::Disabled, true);
    }
    if (!_rewardButtonLabel) return;
    // A step still in progress keeps the claim text and only turns grey; the finished text is used
    // solely for a line with no further step.
    if (_sharedData)
        _rewardButtonLabel->SetTextId(finished ? _sharedData->finishedLocalId : _sharedData->getRewardLocalId);
    if (Label* label = _rewardButtonLabel->GetLabel()) label->SetColor(completed ? kOpenColor : kClosedColor);
}

// Also drops the row's share of the quest, so GetQuestCache returns null for a hidden row.
void QuestViewV2::HideView() {
    _questCache.reset();
    node()->SetActive(false);
}

void QuestViewV2::SetClickHandlers(int index, std::function<void(int)> onQuestClicked,
                                   std::function<void(int)> onRewardClicked) {
    if (_questButton) _questButton->SetClickHandler(index, std::move(onQuestClicked));
    if (_rewardButton) _rewardButton->SetClickHandler(index, std::move(onRewardClicked));
}

void QuestViewV2::SetClickHandlers(std::function<void()> onQuestClicked, std::function<void()> onRewardClicked) {
    SetClickHandler(_questButton, std::move(onQuestClicked));
    SetClickHandler(_rewardButton, std::move(onRewardClicked));
}

// A row without a reward view gives its own node, so the caller still has a place to start from.
const Node* QuestViewV2::GetRewardParticleStartPos() const {
    return _rewardView ? _rewardView->node() : node();
}

}  // namespace Ostrevan::Outgame
