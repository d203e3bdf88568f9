#include "outgame/collection/components.h"
#include "engine/scene/register_components.h"

namespace Ostrevan::Outgame {

void RegisterItemComponents() {
    RegisterComponents<>();
}

}  // namespace Ostrevan::Outgame
