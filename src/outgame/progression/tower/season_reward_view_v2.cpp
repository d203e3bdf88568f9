/*
 * Shows the last season's result and flies its gems when asked. Set must come first, as it reads
 * the gem count that ShowGetReward spends on icons; HideView clears that count, so the effect has
 * to start before hiding.
 */
#include "outgame/progression/tower/season_reward_view_v2.h"

#include "core/tables/db_stage_tower_tier.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

void SeasonRewardViewV2::SetClickHandlers(Callback okClickHandler) {
    SetClickHandler(_button, std::move(okClickHandler));
}

void SeasonRewardViewV2::Set(int tierId, int rank) {
    const DbStageTowerTier* tiers = DbStageTowerTier::instance();
    // The same number goes into the text and later into the particles, so the table is read once.
    _gem = tiers->GetRewardCount(tierId, rank);
    if (_text) _text->Localize({tiers->GetLocalStr(tierId, DbStageTowerTier_Local::name), rank, _gem});
    node()->SetActive(true);
}

void SeasonRewardViewV2::ShowGetReward() {
    SoundMngr::Play(SoundType::SeasonReward);
    if (_particle) _particle->SpreadParticles(RewardType::Gem, 0, _gem, _particleStartPos, true);
    // Refreshes the user display after the icons have been launched; skipped while there is no
    // data manager or UI.
    if (const DataMngr* data = DataMngr::instance(); data && data->ui()) data->ui()->UpdateUser(false);
}

void SeasonRewardViewV2::HideView() {
    _gem = 0;
    node()->SetActive(false);
}

}  // namespace Ostrevan::Outgame
