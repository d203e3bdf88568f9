/*
 * Writes the scrolls and gold of a break-up into two counters, sends out icon particles for each
 * and opens the node. It closes at once through Hide or after a wait through DelayedHiding, and
 * disabling the component stops a wait that is still running.
 */
#include "outgame/collection/items/item_decompose_reward_view_v2.h"

#include "core/tables/db_scroll.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

void ItemDecomposeRewardViewV2::SetClickHandlers(std::function<void()> backClickHandler,
                                                 std::function<void()> bgClickHandler) {
    Outgame::SetClickHandler(_back, std::move(backClickHandler));
    Outgame::SetClickHandler(_background, std::move(bgClickHandler));
}

void ItemDecomposeRewardViewV2::Show(int scrollType, int scrollCount, int gold) {
    DbScroll_Record::SetStrSprite(_scrollIcon, DbScroll::instance()->GetRecord(scrollType), DbScroll_Str::icon);
    SetText(_scrollCount, FormatNumber(scrollCount, "N0"));
    SetText(_goldCount, FormatNumber(gold, "N0"));
    if (_particle) {
        // A count of 0 is still written to its label but sends out no particles.
        if (_scrollIcon && scrollCount > 0) {
            _particle->SpreadParticles(RewardType::Scroll, scrollType, scrollCount, _scrollIcon->node(), true);
        }
        if (_goldIcon && gold > 0) _particle->SpreadParticles(RewardType::Gold, 0, gold, _goldIcon->node(), true);
    }
    node()->SetActive(true);
}

void ItemDecomposeRewardViewV2::Hide() {
    node()->SetActive(false);
}

void ItemDecomposeRewardViewV2::DelayedHiding() {
    // The handle is kept because OnDisable needs it to stop the wait.
    _hiding = StartStep(HideLater());
}

Task ItemDecomposeRewardViewV2::HideLater() {
    co_await Seconds(0.5f);
    Hide();
}

void ItemDecomposeRewardViewV2::OnDisable() {
    _hiding.Stop();
}

}  // namespace Ostrevan::Outgame
