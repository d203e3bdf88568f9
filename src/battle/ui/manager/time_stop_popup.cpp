/*
 * Enabling the component pauses the battle in its node's name and turns input off; disabling
 * resumes with that same node and turns input on again.
 */
#include "battle/ui/manager/time_stop_popup.h"

#include "battle/ui/manager/ui_mngr.h"

namespace Ostrevan::Ingame::UI {

void TimeStopPopup::OnEnable() {
    UIMngr* ui = UIMngr::instance();
    if (!ui) return;
    ui->Pause(node());
    ui->InputOnOff(false, false);
}

void TimeStopPopup::OnDisable() {
    UIMngr* ui = UIMngr::instance();
    if (!ui) return;
    ui->Resume(node());
    ui->InputOnOff(true, false);
}

}  // namespace Ostrevan::Ingame::UI
