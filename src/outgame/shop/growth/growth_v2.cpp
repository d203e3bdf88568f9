/*
 * Fills one entry of the growth list from the player's data and remembers its level, which the
 * list reads back when the entry is clicked.
 */
#include "outgame/shop/growth/growth_v2.h"

#include <fmt/format.h>

#include "engine/base/format.h"
#include "engine/scene/node.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

void GrowthV2::Set(int stageLevel) {
    if (stageLevel < 0) return Hide();
    _stageLevel = stageLevel;
    // Named after its level, so that a journey can reach it.
    node()->SetName(fmt::format("Level{}", stageLevel));
    const DataMngr* data = DataMngr::instance();
    const User* user = data ? data->user() : nullptr;
    // Without a player both flags stay false and the gems read 0, so the entry shows but its
    // button is disabled.
    const bool canGet = user && user->CanGetGrowthReward(stageLevel);
    const bool rewarded = user && user->IsGrowthRewarded(stageLevel);
    const int gems = user ? DataMngr::GetGrowthRewardGem(stageLevel) : 0;

    if (_get) _get->EnableButton(canGet);
    if (_getLabel) _getLabel->SetTextId(rewarded ? LOCAL_DONE : LOCAL_GET);
    if (_name) {
        // Level 0 has a text of its own; level 30, say, passes 30 into the shared text.
        if (stageLevel == 0) {
            _name->SetTextId(LOCAL_IMMEDIATE);
        } else {
            _name->SetTextId(LOCAL_NAME, {stageLevel});
        }
    }
    SetText(_reward.get(), "x " + FormatNumber(gems, "N0"));
    // A claimable level lights the first effect only, a claimed one lights both.
    SetActive(_fx_complete.get(), canGet || rewarded);
    SetActive(_fx_rewarded.get(), rewarded);
    node()->SetActive(true);
}

void GrowthV2::Hide() {
    _stageLevel = -1;
    node()->SetActive(false);
}

void GrowthV2::SetClickHandler(int index, std::function<void(int)> getClickHandler) {
    if (_get) _get->SetClickHandler(index, std::move(getClickHandler));
}

}  // namespace Ostrevan::Outgame
