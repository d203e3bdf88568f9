#include "engine/scene/register_components.h"
#include "outgame/collection/components.h"

namespace Ostrevan::Outgame {

void RegisterLegacyComponents() { RegisterComponents<>(); }

}  // namespace Ostrevan::Outgame
