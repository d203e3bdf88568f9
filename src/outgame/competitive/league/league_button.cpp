/*
 * Fills one league entry with the tier's icon, name and points, or with a fixed icon and zeros
 * when there is no tier to show.
 */
#include "outgame/competitive/league/league_button.h"

#include "core/tables/db_tier.h"
#include "core/tables/sprite_data.h"
#include "engine/base/format.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

void LeagueButton::SetTier(int tierId, int point) {
    const DbTier& tiers = *DbTier::instance();
    // A negative id and an id without a table row end in the same not-yet look, with the button
    // disabled.
    const DbTier::Record* row = tierId >= 0 ? tiers.GetRecord(tierId) : nullptr;
    Outgame::SetEnabled(button, row != nullptr);
    Ostrevan::SetActive(notyet, row == nullptr);
    if (row) {
        tiers.SetStrSprite(tierIcon, row, DbTier::Str::icon);
        tiers.SetLocalLabel(tierName, row, DbTier::Local::name);
        SetText(tierPoint, FormatNumber(point, "N0"));
        return;
    }
    // With no row to take a sprite from, the atlas and name are set by hand.
    if (tierIcon) {
        tierIcon->SetAtlas(SpriteData::FindAtlas(&SpriteData::tierAtlas));
        tierIcon->SetSpriteName(NotYetIcon);
        tierIcon->SetEnabled(true);
    }
    SetText(tierName, "0");
    SetText(tierPoint, "0");
}

}  // namespace Ostrevan::Outgame
