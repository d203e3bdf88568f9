#include "app/components.h"

#include "engine/anim/components.h"

namespace Ostrevan {

void RegisterAllComponents() {
    RegisterAnimComponents();
}

}  // namespace Ostrevan
