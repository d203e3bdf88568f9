/*
 * Registers the prefab catalogue and the loader that reads it as components.
 */
#include "battle/setup/loader/components.h"

#include "battle/setup/loader/res_loader.h"
#include "engine/scene/register_components.h"

namespace Ostrevan {

void RegisterLoaderComponents() {
    RegisterComponents<PrefabStore, ResLoader>();
}

}  // namespace Ostrevan
