#pragma once

#include <memory>
#include <optional>

#include "core/tables/reward.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace Ostrevan {
class RewardFigure;
}

namespace Ostrevan::Outgame {

// The icon of one reward. It keeps a copy of what it shows, since the queue or the profile may go first.
class RewardV2 : public Component {
public:
    // Entry `rewardNumber` of that kind in a bundle.
    void Set(RewardType rewardType, const RewardFigure* rewardFig, int rewardNumber);
    void Set(const Reward* reward);
    void Hide();

    RewardType GetRewardType() const { return _rewardType; }
    int dbKey() const { return _dbKey; }
    int GetCount() const { return _reward ? _reward->count : _rewardNumber; }
    bool TrySetRewardType(RewardType rewardType);
    void ShowCanAdUpFx(bool onOff) { SetActive(canAdUpFx, onOff); }
    void ShowX2Fx(bool onOff) { SetActive(_fx_x2, onOff); }
    void SetAddCountTo(int addNum);

    Handle<Node> canAdUpFx;  // An ad can raise this reward.
    OSV_FIELDS(Optional(_button), _icon, Optional(_iconBg), Optional(_name), _count, Optional(canAdUpFx),
               Optional(_fx_x2))

private:
    // By a granted reward, or by kind, bundle and number.
    template <class... What>
    void Show(What... what);

    Handle<Button> _button;
    Handle<Sprite> _icon, _iconBg;
    Handle<Label> _name, _count;
    Handle<Node> _fx_x2;  // The weekday's event has doubled it.

    RewardType _rewardType = RewardType::None;
    int _dbKey = 0;
    std::optional<Reward> _reward;
    int _rewardNumber = 0;
    std::shared_ptr<const RewardFigure> _rewardFigure;
};

// The cell at `index` of a list that reuses its cells and makes missing ones under `parent`. Null without a template.
template <class Cell>
Cell* GetOrMakeCell(std::vector<Handle<Cell>>& cells, size_t index, const Handle<Cell>& prefab, Node* parent) {
    while (prefab && cells.size() <= index) {
        cells.push_back(Instantiate(prefab, parent));
    }
    return index < cells.size() ? cells[index].get() : nullptr;
}

}  // namespace Ostrevan::Outgame
