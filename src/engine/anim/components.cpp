/*
 * Makes Animator known as a component type through one RegisterComponents call.
 */
#include "engine/anim/components.h"

#include "engine/anim/animator.h"
#include "engine/scene/register_components.h"

namespace Ostrevan::inline Engine {

void RegisterAnimComponents() {
    RegisterComponents<Animator>();
}

}  // namespace Ostrevan::inline Engine
