/*
 * Shows one buff by looking up its sprite name in the buff table by type and passing its remaining
 * time to the timer.
 */
#include "outgame/screens/buff_icon.h"

#include "core/tables/db_buff.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/time_labels.h"
#include "player/buff.h"

namespace Ostrevan::Outgame {

void ShowBuffIcon(const Buff* buff, Sprite* icon, RestTimeLabel* timer) {
    const bool isOn = buff && buff->isOn();
    SetActive(icon, isOn);
    // Below this the buff is known to exist. The timer of a buff that is off is not touched.
    if (!isOn) return;
    if (icon) icon->SetSpriteName(DbBuff::instance()->GetStr(static_cast<int>(buff->type), DbBuff::Str::icon));
    if (timer) timer->Set(buff->GetRestTime(), {});
}

}  // namespace Ostrevan::Outgame
