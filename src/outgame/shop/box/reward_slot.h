#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/reward.h"
#include "engine/ui/tween.h"
#include "outgame/shop/box/reward_box.h"

namespace Ostrevan::Outgame {

// Shows one granted reward in the panel made for its kind. Kinds without a panel (energy, tokens, buffs...) cannot be
// shown in a slot at all.
class RewardSlot : public Component {
public:
    // What a slot shows of one reward, prepared once from the granted reward so that the queue may move on.
    class Data {
    public:
        void Set(const Reward* reward);
        void Clear();

        RewardType rewardType = RewardType::None;
        int id = 0;                  // The reward's table key.
        bool canHaveSkills = false;  // A card whose skills may be offered.
        bool localIdToName = false;  // The panel's own name is used.
        std::optional<std::string> name, count;
        std::optional<std::string> icon1;
        Asset<Atlas> atlas1;
        std::optional<std::string> icon2;
        Asset<Atlas> atlas2;
    };

    // The rewards a box has shown since it opened. Emptying it keeps the entries, so refilling allocates nothing.
    class DataList {
    public:
        // Null for no reward.
        Data* Add(const Reward* reward);
        Data* GetData(int index) const;
        int GetCount() const { return _count; }
        void Clear() { _count = 0; }

    private:
        std::vector<std::unique_ptr<Data>> _list;
        int _count = 0;
    };

    // False when the kind has no panel.
    bool Set(const Data* data);
    // The same without the name, for the summary grid.
    bool SetSummary(const Data* data);
    void Show(bool withTweens);
    void Hide();
    void HideRewardBoxs();
    RewardBox* GetRewardBox(RewardType rewardType) const;
    const std::vector<Handle<Tween>>& GetTweens();
    static void ResetTween(Tween* tween, Tween::Direction toggleIfDir, bool playForward);
    void StopTweens();
    void PlayTweens();

    OSV_FIELDS(Optional(_wyvel), Optional(_gem), Optional(_gold), Optional(_key), Optional(_goldKey), Optional(_unit),
               Optional(_item), Optional(_scroll), Optional(_tweensObj))

private:
    bool Fill(const Data* data, bool withName);

    Handle<RewardBox> _wyvel, _gem, _gold, _key, _goldKey, _unit, _item, _scroll;
    Handle<Node> _tweensObj;  // Its own tweens animate the slot as it is shown.
    std::optional<std::vector<Handle<Tween>>> _tweens;
};

}  // namespace Ostrevan::Outgame
