#pragma once

#include <optional>
#include <vector>

#include "engine/ui/grid.h"
#include "outgame/shop/box/reward_slot.h"

namespace Ostrevan::Outgame {

// A page of reward slots in a grid. A long list is shown page by page: each call starts where the last one ended.
class RewardSummary : public Component {
public:
    // Shows the page from `startDataIndex`, which moves past what was shown, and answers the slot positions used;
    // with nothing to show it answers 0 and changes nothing on screen.
    int Show(const RewardSlot::DataList* dataList, bool playTweens, int& startDataIndex);
    // The first page, without tweens.
    int Show(const RewardSlot::DataList* dataList);
    int SetRewards(const RewardSlot::DataList* dataList, int& startDataIndex);
    void Hide();
    // Every slot under the grid, hidden ones too, in the order of the tree; found and hidden on first use.
    const std::vector<Handle<RewardSlot>>& GetSlots();

    OSV_FIELDS(Optional(_grid))

private:
    Handle<Grid> _grid;
    std::optional<std::vector<Handle<RewardSlot>>> _slots;
};

}  // namespace Ostrevan::Outgame
