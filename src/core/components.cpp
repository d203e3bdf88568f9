/*
 * Hands the component types of core to the engine's RegisterComponents in two lists. A new
 * component has to be added to one of them to be registered here, and its header included above,
 * as a template argument must be declared first.
 */
#include "core/components.h"

#include "core/cos_table_maker.h"
#include "core/go_pool.h"
#include "core/int_store.h"
#include "core/shake.h"
#include "core/shared_obj_on_off_ctrl.h"
#include "core/skinned_mesh_combiner.h"
#include "core/sound_control.h"
#include "core/tables/sprite_data.h"
#include "core/text/local_mngr.h"
#include "core/text/qel_localization.h"
#include "core/tooltip.h"
#include "engine/scene/register_components.h"
#include "engine/ui/atlas.h"
#include "engine/ui/widget.h"

namespace Ostrevan {

void RegisterCoreComponents() {
    RegisterComponents<CosTableMaker, GoPoolSet, IntStore, Shake, SharedObjOnOffCtrl, SkinnedMeshCombiner, SoundControl,
                       Tooltip>();
    RegisterComponents<LocalMngr, QelLocalization, QelLocalizationRandom, SpriteData>();
}

}  // namespace Ostrevan
