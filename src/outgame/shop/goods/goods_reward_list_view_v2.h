#pragma once

#include <vector>

#include "core/tables/reward.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan {
class ShopItem;
}  // namespace Ostrevan

namespace Ostrevan::Outgame {

// One thing that a purchase granted.
class GoodsRewardViewV2 : public Component {
public:
    // Hides the cell for none, and for what cannot be shown.
    void Set(const Reward* reward);
    void SetClickHandler(int index, std::function<void(int)> onClicked);
    const std::optional<Reward>& reward() const { return _reward; }
    static bool CheckRewardType(RewardType type) { return type != RewardType::None && type != RewardType::Exp; }
    void Hide();

    OSV_FIELDS(Optional(_buttonHandler), Optional(_icon), Optional(_iconBg), Optional(_type), Optional(_typeBg),
               Optional(_countLabel))

private:
    Handle<ButtonHandler> _buttonHandler;
    Handle<Sprite> _icon, _iconBg, _type, _typeBg;
    Handle<Label> _countLabel;
    std::optional<Reward> _reward;
};

// What a package granted, in one list under its name.
class GoodsRewardListViewV2 : public Component {
public:
    using ResvParticles = std::function<void(RewardType type, const Node* startPos, int count, int tableKey)>;

    void SetHandlers(Callback backClickHandler, Callback bgClickHandler, std::function<void(int itemId)> showItemDetail,
                     ResvParticles resvParticles);
    // Sorts `rewards` in place.
    void Set(const ShopItem& shopItem, std::vector<Reward>& rewards);
    void Hide();

    OSV_FIELDS(Optional(_title), Optional(_grid), Optional(_prefab), Optional(_back), Optional(_background),
               Optional(_close))

private:
    void OnItemClicked(int index);
    void ResvParticlesFrom(const GoodsRewardViewV2& cell, const Reward& reward) const;

    Handle<Label> _title;
    Handle<Grid> _grid;
    Handle<GoodsRewardViewV2> _prefab;
    Handle<ButtonHandler> _back, _background, _close;
    std::vector<Handle<GoodsRewardViewV2>> _rewardList;  // Kept for the next list.
    std::function<void(int)> _showItemDetail;
    ResvParticles _resvParticles;
};

}  // namespace Ostrevan::Outgame
