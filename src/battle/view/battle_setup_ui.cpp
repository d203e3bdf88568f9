/*
 * Casts the battle UI across to its setup interface.
 */
#include "battle/view/battle_setup_ui.h"

#include "battle/view/common/battle_ui.h"

namespace Ostrevan::Ingame::View {

IBattleSetupUi* IBattleSetupUi::instance() {
    // Null when no UI exists or it lacks this interface.
    return dynamic_cast<IBattleSetupUi*>(IBattleUi::instance());
}

}  // namespace Ostrevan::Ingame::View
