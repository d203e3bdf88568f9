/*
 * Fills the notice from the sprint tier table by tier id, shows it and plays the tier-up sound.
 */
#include "outgame/competitive/sprint/sprint_tier_up_view_v2.h"

#include "core/tables/db_sprint_tier.h"
#include "outgame/shell/widgets/sound_mngr.h"

namespace Ostrevan::Outgame {

void SprintTierUpViewV2::SetClickHandlers(Callback ok) {
    Outgame::SetClickHandler(_button, std::move(ok));
}

// Reports true in every case, so a false from SprintViewV2::ShowTierUp means that the notice
// itself is missing.
bool SprintTierUpViewV2::Set(int tierId) {
    DbSprintTier::instance()->SetStrSprite(_icon, tierId, DbSprintTier_Str::icon);
    if (_text) _text->Localize({DbSprintTier::instance()->GetLocalStr(tierId, DbSprintTier_Local::name)});
    node()->SetActive(true);
    SoundMngr::Play(SoundType::TierUp);
    return true;
}

void SprintTierUpViewV2::HideView() {
    node()->SetActive(false);
}

}  // namespace Ostrevan::Outgame
