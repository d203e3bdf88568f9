/*
 * Starts and stops one remembered sound on a unit's view. The remembered record is set just after
 * a sound starts and cleared before it stops.
 */
#include "battle/model/units/sound_on_off.h"

#include "battle/model/units/unit.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

void SoundOnOff::PlaySound(Unit* unit, const Setting::SoundParam* soundParam, bool canChange) {
    if (!canChange && _soundParam) return;
    // The old sound ends before the checks below, so a change to a null or unplayable sound leaves
    // silence.
    StopSound(unit);

    View::IViewHandler* view = View::ViewHandler::instance();
    if (!unit || !soundParam || !view || !view->IsInMyWorld(unit->GetWorldMask())) return;
    soundParam->duration = 0.0f;  // From now on this record plays until it is stopped.
    unit->GetView()->StartSound(soundParam);
    _soundParam = soundParam;
}

void SoundOnOff::StopSound(Unit* unit) {
    const Setting::SoundParam* soundParam = std::exchange(_soundParam, nullptr);
    if (unit && soundParam) unit->GetView()->StopSound(soundParam);
}

}  // namespace Ostrevan::Ingame::Model
