/*
 * Shows the gems earned for a tier and for a rank on two pages of one view, adding each page's
 * gems to a running sum. ShowGetReward pays out that sum on screen and HideView clears it, so the
 * payout has to come first.
 */
#include "outgame/competitive/sprint/sprint_season_reward_view_v2.h"

#include "core/tables/db_sprint_ranker.h"
#include "core/tables/db_sprint_tier.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

void SprintSeasonRewardViewV2::SetClickHandlers(Callback okClickHandler) {
    Outgame::SetClickHandler(_button, std::move(okClickHandler));
}

bool SprintSeasonRewardViewV2::SetTier(int tier) {
    const int gems = DbSprintTier::instance()->GetInt(tier, DbSprintTier_Int::seasonReward);
    if (gems < 1) {
        node()->SetActive(false);
        return false;
    }
    // A tier worth 50 followed by a rank worth 30 gives 80. Setting the same page twice before
    // HideView would count it twice.
    _gem += gems;
    if (_title) _title->SetTextId(_title_seasonReward_localId);
    const std::string tierName = DbSprintTier::instance()->GetLocalStr(tier, DbSprintTier_Local::name);
    if (_text) _text->SetTextId(_tierReward_localId, {tierName, gems});
    ShowPage(true);
    return true;
}

bool SprintSeasonRewardViewV2::SetRank(int rank) {
    const int gems = DbSprintRanker::instance()->GetInt(rank, DbSprintRanker_Int::reward);
    if (gems < 1) {
        // Only the node is hidden here; gems from the tier page stay in the sum and can still be
        // shown.
        node()->SetActive(false);
        return false;
    }
    _gem += gems;
    if (_title) _title->SetTextId(_title_rankReward_localId);
    if (_text) _text->SetTextId(_rankReward_localId, {rank, gems});
    ShowPage(false);
    return true;
}

void SprintSeasonRewardViewV2::ShowPage(bool isTierPage) {
    SetActive(_seasonRewardRoot, isTierPage);
    SetActive(_rankRewardRoot, !isTierPage);
    node()->SetActive(true);
}

void SprintSeasonRewardViewV2::ShowGetReward() {
    // With nothing earned there is neither sound nor particles.
    if (_gem < 1) return;
    SoundMngr::Play(SoundType::SeasonReward);
    if (_particle) _particle->SpreadParticles(RewardType::Gem, 0, _gem, _particleStartPos.get(), true);
    if (DataMngr* data = DataMngr::instance(); data && data->ui()) data->ui()->UpdateUser(false);
}

void SprintSeasonRewardViewV2::HideView() {
    _gem = 0;
    node()->SetActive(false);
}

}  // namespace Ostrevan::Outgame
