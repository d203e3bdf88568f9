/*
 * Draws the current user's attack and health buffs through one shared routine, then has the grid
 * lay the icons out again.
 */
#include "outgame/screens/buff_icons.h"

#include "core/tables/db_buff.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/buff.h"
#include "player/data_mngr.h"
#include "player/profile_owner.h"

namespace Ostrevan::Outgame {

void ShowBuffIcon(const Buff* buff, Sprite* icon, RestTimeLabel* timer) {
    const bool isOn = buff && buff->isOn();
    SetActive(icon, isOn);
    if (!isOn) return;
    if (icon) icon->SetSpriteName(DbBuff::instance()->GetStr(static_cast<int>(buff->type), DbBuff::Str::icon));
    if (timer) timer->Set(buff->GetRestTime(), {});
}

void ShowBuffIcons(Sprite* atkIcon, RestTimeLabel* atkTimer, Sprite* hpIcon, RestTimeLabel* hpTimer, Grid* grid) {
    // Without a manager or a user both buffs are passed as null, which hides both icons.
    User* user = DataMngr::instance() ? CurrentUser() : nullptr;
    ShowBuffIcon(user ? user->GetBuff_Atk() : nullptr, atkIcon, atkTimer);
    ShowBuffIcon(user ? user->GetBuff_Hp() : nullptr, hpIcon, hpTimer);
    // Comes last, since the calls above decide which icons are active and so where the gaps are.
    if (user && grid) grid->Reposition();
}

}  // namespace Ostrevan::Outgame
