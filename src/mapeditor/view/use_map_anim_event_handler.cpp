/*
 * Passes shake requests to the Shake on the board's root node. Without a root node _fieldShaker
 * stays empty and every call does nothing.
 */
#include "mapeditor/view/use_map_anim_event_handler.h"

#include "battle/setup/records/shared_system_data.h"
#include "core/shake.h"

namespace Ostrevan::Ingame::UseMap {

UseMapAnimEventHandler::UseMapAnimEventHandler(Node* fieldRootObj) {
    if (!fieldRootObj) return;
    _fieldShaker = fieldRootObj->GetOrAddComponent<Shake>();
    _fieldShaker->EnableShake();
}

void UseMapAnimEventHandler::ShakeField(float duration, float power, int curveIndex) {
    if (!_fieldShaker) return;
    const Curve* curve = nullptr;
    const Setting::SharedSystemData* shared = Setting::SharedSystemData::instance();
    // The upper bound is checked against the loaded curves, so with 3 curves index 3 gives none.
    // The shake still starts then, with a null curve.
    if (curveIndex >= 0 && shared && curveIndex < static_cast<int>(shared->curves.size())) {
        curve = &shared->curves[static_cast<size_t>(curveIndex)];
    }
    _fieldShaker->StartShake(duration, power, curve);
}

void UseMapAnimEventHandler::EnableShake() {
    if (_fieldShaker) _fieldShaker->EnableShake();
}

void UseMapAnimEventHandler::DisableShake() {
    if (_fieldShaker) _fieldShaker->DisableShake();
}

}  // namespace Ostrevan::Ingame::UseMap
