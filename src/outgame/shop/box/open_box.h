#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/db_box.h"
#include "core/tables/reward.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/collection/cards/card_skill.h"
#include "outgame/collection/lists/skill_tooltip.h"
#include "outgame/shop/box/box_tweens.h"
#include "outgame/shop/box/reward_slot.h"
#include "outgame/shop/box/reward_summary.h"

namespace Ostrevan::Outgame {

// The reward box: it comes down, opens, and hands over what the data manager has queued, one reward a tap or as pages
// of a summary grid, then shows the summary, closes and goes back up. It pops the queue as it shows, so what it has
// shown is gone from the queue. The caller's callback runs once the box has gone.
//
// Every step of its way is a tween: the down steps, played backwards to go up; the box icon's own tweens, which open
// it for each reward and close it at the end; and the tweens that bring in the reward and its extra panel. The end of
// one starts the next, and a tap cuts the wait short.
class OpenBox : public Component {
public:
    using Action = std::function<void()>;
    using TweensCtrl = BoxTweensCtrl;

    enum class Phase { Down, Open, Summary, Close, Up };

    // The steps of the box coming down, and back up in reverse.
    class BoxDownUpCtrl : public BoxTweensCtrl {
    public:
        BoxDownUpCtrl(std::vector<Handle<Tween>> tweens, const Object* owner, const std::function<void()>& onFinished);

        void AddOnFinished(const Object* owner, const std::function<void()>& onFinished);
        // These answer whether a step was started.
        bool PlayDownFirst(bool skipFirstTween);
        bool PlayDownNext();
        bool PlayUpFirst(bool skipFinalTween);
        bool PlayUpNext();

    private:
        int _step = 0;
    };

    // The top-bar counter of the reward last shown, refreshed once the reward has arrived.
    class RewardToUi {
    public:
        void Set(RewardType rewardType) { _rewardType = rewardType; }
        void Clear() { _rewardType = RewardType::None; }
        void UpdateUi();
        RewardType pending() const { return _rewardType; }

    private:
        RewardType _rewardType = RewardType::None;
    };

    void Open(BoxType type, bool onPlayResult, Action onHideBox, bool onlySummary);
    void OpenSingleplayBox(Action onHideBox);
    void OpenMutliplayBox(Action onHideBox);
    void SetBox(int boxId, bool onlySummary);
    void Show(Action onHideBox);
    void Hide();
    RewardToUi& GetRewardToUi();
    // A box that does not follow a battle plays its first down step.
    void SetOnPlayResult(bool onPlayResult) { _onPlayResult = onPlayResult; }

    void ClickBox();
    void NextPhase();
    void BoxEnd();
    void RewardEnd();
    void OnClickSkill(CardSkill* cardSkill);

    Phase phase() const { return _phase; }
    // What has been shown since the box opened.
    const RewardSlot::DataList* rewardDataList() const { return _rewardDataList.get(); }

    OSV_FIELDS(Optional(_button), Optional(_boxIcon), Optional(_boxNameLabel), Optional(_firstOpenedFx),
               Optional(_openedFx), _showBoxTweens, _skipFinalTweenOnBoxUp, _skipFirstTweenOnPlayResult,
               Optional(_boxOpenStartTween), _boxSpriteChangeFactor, _closedBoxSpriteName, _openedBoxSpriteName,
               Optional(_reward), Optional(_rewardEx), Optional(_rewardEndTween), Optional(_rewardSlot),
               Optional(_runeEx), Optional(_skillBox), Optional(_skills), Optional(_skillTooltip),
               Optional(_rewardSummary), _summaryDuration, _onlySummaryDurationBase, _onlySummaryDurationUp)
    OSV_METHODS(ClickBox, NextPhase, BoxEnd, RewardEnd)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void StartDown();
    void DoOpen();
    void ShowEntry(const RewardSlot::Data* entry);
    void ShowSummary();
    void Close();
    void HideRewardPanels();
    void UpdateBoxSprite();
    void ShowBoxSprite(const std::string& spriteName);

    // Authored.
    Handle<Button> _button;
    Handle<Sprite> _boxIcon;
    Handle<Label> _boxNameLabel;
    Handle<Node> _firstOpenedFx, _openedFx;
    std::vector<Handle<Tween>> _showBoxTweens;
    bool _skipFinalTweenOnBoxUp = true;
    bool _skipFirstTweenOnPlayResult = true;
    Handle<Tween> _boxOpenStartTween;
    float _boxSpriteChangeFactor = 0.5f;
    std::string _closedBoxSpriteName, _openedBoxSpriteName;
    Handle<Node> _reward, _rewardEx;
    Handle<Tween> _rewardEndTween;
    Handle<RewardSlot> _rewardSlot;
    Handle<RewardBox> _runeEx, _skillBox;
    Handle<CardSkillSet> _skills;
    Handle<SkillTooltip> _skillTooltip;
    Handle<RewardSummary> _rewardSummary;
    float _summaryDuration = 0.5f;
    float _onlySummaryDurationBase = 0.3f;
    float _onlySummaryDurationUp = 0.1f;

    // Live.
    std::optional<BoxTweensCtrl> _boxTweens, _rewardTweens, _rewardExTweens;
    std::optional<BoxDownUpCtrl> _boxDownUpCtrl;
    std::optional<RewardToUi> _rewardToUi;
    std::unique_ptr<RewardSlot::DataList> _rewardDataList;
    Action _onHideBox;
    Phase _phase = Phase::Down;
    bool _openedBoxSprite = false;
    bool _badOpenedBoxSprite = false;
    bool _showRewardEx = false;
    bool _onPlayResult = false;
    float _noClickEndTime = 0;  // On the scene clock; 0 is no block.
    bool _onlySummary = false;
    int _onlySummaryStartIndex = 0;
};

}  // namespace Ostrevan::Outgame
