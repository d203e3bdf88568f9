#include "app/components.h"

#include "core/components.h"
#include "engine/anim/components.h"

namespace Ostrevan {

void RegisterAllComponents() {
    RegisterAnimComponents();
    RegisterCoreComponents();
}

}  // namespace Ostrevan
