/*
 * Finds the text id of a reward kind, looks the text up and puts it on the label.
 */
#include "battle/ui/results/reward_tooltip.h"

#include "core/text/db_local.h"

namespace Ostrevan::Ingame::UI {

bool RewardTooltip::Set(RewardType rewardType) {
    const int localId = LocalIdOf(rewardType);
    // Each failure returns before the label is touched, so on false it still holds its earlier
    // text and the caller should not show the tooltip as if it were new.
    if (!_label || localId <= 0) return false;

    const std::string text = DbLocal::instance()->GetStr(localId);
    if (text.empty()) return false;
    Parts::SetText(_label, text);
    return true;
}

int RewardTooltip::LocalIdOf(RewardType rewardType) const {
    switch (rewardType) {
        case RewardType::Exp: return _expLocalId;
        case RewardType::Gem: return _gemLocalId;
        case RewardType::Gold: return _goldLocalId;
        case RewardType::Energy: return _energyLocalId;
        case RewardType::Revival: return _revivalLocalId;
        case RewardType::BoxKey: return _boxKeyLocalId;
        case RewardType::GoldKey: return _goldKeyLocalId;
        case RewardType::Item: return _itemLocalId;
        case RewardType::Scroll: return _scrollLocalId;
        case RewardType::Wyvel: return _wyvelLocalId;
        case RewardType::Unit: return _minionLocalId;
        case RewardType::Token: return _tokenLocalId;
        // Kinds without a case get 0, which Set takes as nothing to say.
        default: return 0;
    }
}

}  // namespace Ostrevan::Ingame::UI
