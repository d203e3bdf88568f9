#include "outgame/shell/widgets/components.h"

#include "engine/scene/register_components.h"
#include "outgame/shell/widgets/trap_popup.h"

namespace Ostrevan::Outgame {

void RegisterWidgetComponents() {
    RegisterComponents<Popup, TrapPopup>();
}

}  // namespace Ostrevan::Outgame
