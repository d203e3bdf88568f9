#pragma once

#include <vector>

#include "battle/ui/panels/screen_parts.h"
#include "core/tables/reward.h"

namespace Ostrevan::Outgame {
class TweenPlayer;
}  // namespace Ostrevan::Outgame

namespace Ostrevan::Ingame::UI {

class NumberChanger;

// One slot of a row of rewards. Part of its count can be held back, to be added as flying icons arrive.
class PlayReward : public Component {
public:
    static bool IsWithName(RewardType type);
    static bool IsWithCount(RewardType type) { return type != RewardType::None && !IsWithName(type); }

    void Set(const Reward* reward, int resvdCountForAdd, bool plusSignOnCount);
    void Set(RewardType rewardType, const IRewardBundle* rewardFig, int rewardNumber, int resvdCountForAdd,
             bool plusSignOnCount);
    void Hide();

    void SetCount(int count, int resvdCountForAdd, bool plusSignOnCount);
    // Shows more of what was held back, and never more than that.
    void AddCount(int num);
    void SetCountFromTo(int from, int to);
    void SetAddCountTo(int addNum) { SetCountFromTo(_count, _count + addNum); }
    void HideNumberChange();
    void HideLabel();

    void ShowCanAdUpFx(bool onOff) { SetActive(canAdUpFx, onOff); }
    void ShowX2Fx(bool onOff) { SetActive(x2Fx, onOff); }
    void ShowX3Fx(bool onOff) { SetActive(x3Fx, onOff); }
    void ShowFxFrom(RewardFromType from);

    RewardType GetRewardType() const { return _rewardType; }
    int GetId() const { return _id; }
    int GetCount() const { return _count; }

    Handle<Button> button;
    Handle<Sprite> icon;
    Handle<Sprite> icon2;  // The plate of an item's grade.
    Handle<Label> label;
    Handle<Node> canAdUpFx, x3Fx, x2Fx, fxFromUserLevelUp, fxFromStage3star;
    Handle<Tween> tweener;          // The slot's entrance; the next slot waits for its end.
    Handle<EventTween> eventTween;  // Starts the entrance.
    Handle<NumberChanger> numberChange;
    std::vector<Handle<Outgame::TweenPlayer>> particleAbsorberTweens;
    OSV_FIELDS(Optional(button), Optional(icon), Optional(icon2), Optional(label), Optional(canAdUpFx), Optional(x3Fx),
               Optional(x2Fx), Optional(fxFromUserLevelUp), Optional(fxFromStage3star), Optional(tweener),
               Optional(eventTween), Optional(numberChange), particleAbsorberTweens)

private:
    void Show(const Reward& reward, std::string_view name, int resvdCountForAdd, bool plusSignOnCount);
    void ShowNumberChange(int from, int max);

    RewardType _rewardType = RewardType::None;
    int _id = 0;
    int _count = 0;
};

}  // namespace Ostrevan::Ingame::UI
