/*
 * Holds one text id per reward kind for a tooltip that is filled by Set before it is shown.
 */
#pragma once

#include "battle/ui/panels/screen_parts.h"
#include "core/tables/reward.h"
#include "core/tooltip.h"

namespace Ostrevan::Ingame::UI {

// Says what a kind of reward is good for.
class RewardTooltip : public Tooltip {
public:
    // False when there is nothing to say.
    bool Set(RewardType rewardType);

    OSV_DERIVED_FIELDS(Tooltip, Optional(_label), _expLocalId, _gemLocalId, _goldLocalId, _energyLocalId,
                       _revivalLocalId, _boxKeyLocalId, _goldKeyLocalId, _tokenLocalId, _itemLocalId, _scrollLocalId,
                       _wyvelLocalId, _minionLocalId)

private:
    int LocalIdOf(RewardType rewardType) const;

    Handle<Label> _label;
    // An id of 0 silences its kind: Set returns false for Exp until this field is given a positive
    // id.
    int _expLocalId = 0;
    int _gemLocalId = 0;
    int _goldLocalId = 125;
    int _energyLocalId = 0;
    int _revivalLocalId = 0;
    // Both kinds of key start with the same id, and so with the same text, but can be set apart.
    int _boxKeyLocalId = 129;
    int _goldKeyLocalId = 129;
    int _tokenLocalId = 4060;
    int _itemLocalId = 126;
    int _scrollLocalId = 127;
    int _wyvelLocalId = 131;
    int _minionLocalId = 130;
};

}  // namespace Ostrevan::Ingame::UI
