/*
 * Connects the controllers to one effect pool and one duplicate handler, so copies are counted
 * across all units. A unit's controller leaves its camera effects in `_deadList` when destroyed,
 * and `UpdateView` plays them out from there.
 */
#include "battle/view/effects/fx_mngr.h"

namespace Ostrevan::Ingame::View {

FxMngr::FxMngr() {
    for (FxCtrl* ctrl : {&_deadFxCtrl, &_systemFxCtrl}) {
        // These two are members, so they have no pool to return to; without a dead list their
        // `Destroy` ends all their effects.
        ctrl->SetPool(nullptr, &_fxPool, nullptr);
        ctrl->SetDupHandler(&_dupHandler);
    }
    _deadFxCtrl.SetFxList(&_deadList);
}

FxCtrl* FxMngr::MakeFxCtrl(UnitParts* unitParts) {
    FxCtrl* ctrl = _ctrlPool.MakeItem();
    ctrl->SetPool(&_ctrlPool, &_fxPool, &_deadList);
    ctrl->SetDupHandler(&_dupHandler);
    ctrl->SetUnitParts(unitParts);
    return ctrl;
}

void FxMngr::StartFx(int makerIngameId, const Setting::FxParam* fxParam, Vec3 pos, Vec3 hitDir,
                     const Fx::FxParams* fxParams) {
    _systemFxCtrl.StartFx(makerIngameId, fxParam, pos, hitDir, fxParams);
}

void FxMngr::StartFx(int makerIngameId, const Fx::FxParams& fxParams, Vec3 pos, Vec3 hitDir) {
    _systemFxCtrl.StartFx(makerIngameId, fxParams, pos, hitDir);
}

void FxMngr::UpdateView(float elapsedTime) {
    _deadFxCtrl.UpdateView(elapsedTime);
    _systemFxCtrl.UpdateView(elapsedTime);
}

void FxMngr::ResetMngr() {
    _systemFxCtrl.Destroy();
    _deadFxCtrl.Destroy();
}

}  // namespace Ostrevan::Ingame::View
