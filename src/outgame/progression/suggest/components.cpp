#include "outgame/progression/components.h"

#include "engine/scene/register_components.h"

namespace Ostrevan::Outgame {

void RegisterSuggestComponents() {}

}  // namespace Ostrevan::Outgame
