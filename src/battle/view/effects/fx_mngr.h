#pragma once

#include "battle/view/effects/fx_ctrl.h"
#include "battle/view/effects/fx_dup_handler.h"

namespace Ostrevan::Ingame::View {

// The effects of a battle: the pools behind every unit's controller, and the effects that belong to no living unit.
class FxMngr {
public:
    FxMngr();

    FxDupHandler* GetDupHandler() { return &_dupHandler; }
    FxCtrl* MakeFxCtrl(UnitParts* unitParts);
    void StartFx(int makerIngameId, const Setting::FxParam* fxParam, Vec3 pos, Vec3 hitDir,
                 const Fx::FxParams* fxParams);
    void StartFx(int makerIngameId, const Fx::FxParams& fxParams, Vec3 pos, Vec3 hitDir);
    void UpdateView(float elapsedTime);
    void ResetMngr();

private:
    FxDupHandler _dupHandler;
    LinkedListNodePool<FxCtrl> _ctrlPool;
    LinkedListNodePool<Fx> _fxPool;
    LinkedList<Fx> _deadList;
    FxCtrl _deadFxCtrl;    // plays out the screen effects of destroyed units
    FxCtrl _systemFxCtrl;  // effects at world positions
};

}  // namespace Ostrevan::Ingame::View
