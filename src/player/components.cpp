/*
 * Registers the ad, data and event managers with the engine's scene components, all in one call.
 */
#include "player/components.h"

#include "battle/setup/loader/prefab_store.h"
#include "engine/scene/register_components.h"
#include "player/ad_mngr.h"
#include "player/data_mngr.h"
#include "player/event_mngr.h"

namespace Ostrevan {

void RegisterPlayerComponents() {
    RegisterComponents<AdMngr, DataMngr, EventMngr>();
}

}  // namespace Ostrevan
