/*
 * Passes on and off requests to a unit's switches and updates them while one of them has work. The
 * object switches are addressed by their position in the clip parameters, which also supply their
 * off delays. A request that leaves something to do calls NoteBusy, so that the unit knows of the
 * coming work, and UpdateView then reaches UpdateSwitches until IsBusy is false.
 */
#include "battle/view/parts/parts_on_off_ctrl.h"

#include "battle/setup/records/anim_event_param.h"
#include "battle/setup/records/unit_view_data.h"
#include "battle/view/common/unit_parts.h"

namespace Ostrevan::Ingame::View {

PartsOnOffCtrl::PartsOnOffCtrl(Setting::UnitViewData* unitViewData, UnitParts* unitParts,
                               SoundDupHandler* soundDupHandler)
    : _unitViewData(unitViewData), _unitParts(unitParts) {
    // Without data or unit the optional switches stay empty, and the trail and sound calls do
    // nothing.
    if (!unitViewData || !unitParts) return;
    _moveTrailSwitch.emplace(unitParts);
    if (unitViewData->moveSound) _moveSoundSwitch.emplace(unitParts, soundDupHandler);
}

void PartsOnOffCtrl::SetAnimEventParam(Setting::AnimEventParam* animEvParam) {
    _animEvParam = animEvParam;
    if (!animEvParam || !_objSwitches.empty()) return;
    for (const Setting::GameObjectParam& param : animEvParam->gameObjParams) {
        // A parameter without an object still takes an empty slot, so that paramElem is the same
        // index in both lists.
        auto& objSwitch = _objSwitches.emplace_back();
        if (param.obj) objSwitch.emplace(param.obj);
    }
}

void PartsOnOffCtrl::SetFxCtrl(FxCtrl* fxCtrl) {
    if (_moveTrailSwitch) _moveTrailSwitch->SetFxCtrl(fxCtrl);
}

void PartsOnOffCtrl::UpdateSwitches(float elapsedTime) {
    if (std::exchange(_objOffResvd, false)) {
        // The flag is built anew from the switches still pending. The |= evaluates its right side
        // each time, so each switch gets its update; with || the first pending one would keep the
        // later ones from counting down.
        for (auto& objSwitch : _objSwitches) _objOffResvd |= objSwitch && objSwitch->UpdateView(elapsedTime);
    }
    if (_moveTrailSwitch) _moveTrailSwitch->UpdateView(elapsedTime);
    if (_moveSoundSwitch) _moveSoundSwitch->UpdateView(elapsedTime);
}

void PartsOnOffCtrl::NoteBusy() {
    if (_unitParts && IsBusy()) _unitParts->NoteFrameWork();
}

ObjOnOffSwitch* PartsOnOffCtrl::GetObjSwitch(int paramElem) {
    if (paramElem < 0 || paramElem >= std::ssize(_objSwitches) || !_objSwitches[paramElem]) return nullptr;
    // The pointer stays valid because the vector does not grow once it has been filled.
    return &*_objSwitches[paramElem];
}

void PartsOnOffCtrl::GameObjectOn(int paramElem) {
    if (ObjOnOffSwitch* objSwitch = GetObjSwitch(paramElem)) objSwitch->On();
}

void PartsOnOffCtrl::GameObjectOff(int paramElem) {
    ObjOnOffSwitch* objSwitch = GetObjSwitch(paramElem);
    const Setting::GameObjectParam* param =
        objSwitch && _animEvParam ? _animEvParam->GetGameObjParam(paramElem) : nullptr;
    if (!param) return;
    objSwitch->ResvOff(param->offDelay);
    _objOffResvd = true;
    NoteBusy();
}

void PartsOnOffCtrl::MoveTrailOn() {
    if (_moveTrailSwitch) _moveTrailSwitch->On();
    NoteBusy();
}

void PartsOnOffCtrl::MoveTrailOff(bool immediately) {
    if (_moveTrailSwitch) immediately ? _moveTrailSwitch->Off() : _moveTrailSwitch->ResvOff();
    NoteBusy();
}

void PartsOnOffCtrl::MoveSoundOn() {
    if (_moveSoundSwitch) _moveSoundSwitch->On();
    // Even switching on makes the sound switch busy, as the sound starts in the next update.
    NoteBusy();
}

void PartsOnOffCtrl::MoveSoundOff(bool immediately) {
    // Off takes effect here and leaves the switch idle, while ResvOff needs updates until its
    // delay has run out.
    if (_moveSoundSwitch) immediately ? _moveSoundSwitch->Off() : _moveSoundSwitch->ResvOff();
    NoteBusy();
}

}  // namespace Ostrevan::Ingame::View
