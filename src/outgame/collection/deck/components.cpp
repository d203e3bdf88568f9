#include "outgame/collection/components.h"
#include "engine/scene/register_components.h"

namespace Ostrevan::Outgame {

void RegisterDeckComponents() {
    RegisterComponents<>();
}

}  // namespace Ostrevan::Outgame
