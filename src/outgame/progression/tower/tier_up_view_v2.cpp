/*
 * Fills the tier-up pop-up from the tier table, opens it and plays its sound. The OK click is only
 * passed on; hiding the view is left to the handler.
 */
#include "outgame/progression/tower/tier_up_view_v2.h"

#include "core/tables/db_stage_tower_tier.h"
#include "outgame/shell/widgets/sound_mngr.h"

namespace Ostrevan::Outgame {

void TierUpViewV2::SetClickHandlers(Callback okClickHandler) {
    SetClickHandler(_button, std::move(okClickHandler));
}

void TierUpViewV2::Set(int tierId) {
    const DbStageTowerTier* tiers = DbStageTowerTier::instance();
    tiers->SetStrSprite(_icon, tierId, DbStageTowerTier_Str::icon);
    if (_text) _text->Localize({tiers->GetLocalStr(tierId, DbStageTowerTier_Local::name)});
    node()->SetActive(true);
    SoundMngr::Play(SoundType::TierUp);
}

}  // namespace Ostrevan::Outgame
