/*
 * Registers the view of the go-to-shop offer as a component type with the engine.
 */
#include "outgame/progression/components.h"

#include "engine/scene/register_components.h"
#include "outgame/progression/suggest/suggest_view_v2.h"

namespace Ostrevan::Outgame {

void RegisterSuggestComponents() {
    RegisterComponents<SuggestViewV2>();
}

}  // namespace Ostrevan::Outgame
