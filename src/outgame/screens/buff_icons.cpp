#include "outgame/screens/buff_icons.h"

#include "core/tables/db_buff.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/data_mngr.h"
#include "player/profile_owner.h"

namespace Ostrevan::Outgame {
namespace {

void ShowBuff(const Buff* buff, Sprite* icon, RestTimeLabel* timer) {
    const bool isOn = buff && buff->isOn();
    SetActive(icon, isOn);
    if (!isOn) return;
    if (icon) icon->SetSpriteName(DbBuff::instance()->GetStr(static_cast<int>(buff->type), DbBuff::Str::icon));
    if (timer) timer->Set(buff->GetRestTime(), {});
}

}  // namespace

void ShowBuffIcons(Sprite* atkIcon, RestTimeLabel* atkTimer, Sprite* hpIcon, RestTimeLabel* hpTimer, Grid* grid) {
    User* user = DataMngr::instance() ? CurrentUser() : nullptr;
    if (!user) {
        SetActive(atkIcon, false);
        SetActive(hpIcon, false);
        return;
    }
    ShowBuff(user->GetBuff_Atk(), atkIcon, atkTimer);
    ShowBuff(user->GetBuff_Hp(), hpIcon, hpTimer);
    if (grid) grid->Reposition();
}

}  // namespace Ostrevan::Outgame
