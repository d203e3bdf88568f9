// The unit view's effects and sounds.
#include "battle/view/common/view_handler.h"
#include "battle/view/effects/fx_ctrl.h"
#include "battle/view/sound/ingame_sound_ctrl.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::View {

using Setting::FxParam;
using Setting::SoundParam;

// Hands the request on with the caller's own pointers. `_fxCtrl` is null until a life has given
// one, so a request that comes too early is dropped, not kept for later.
void UnitView::StartFx(int makerIngameId, const FxParam* fxParam, Vec3 hitDir, bool ignoreCustomAnchor,
                       bool onlyWithTime, const FxParams* fxParams) {
    if (_fxCtrl) _fxCtrl->StartFx(makerIngameId, fxParam, hitDir, ignoreCustomAnchor, onlyWithTime, fxParams);
}

void UnitView::StartFx(int makerIngameId, const FxParams& fxParams, Vec3 hitDir, bool ignoreCustomAnchor,
                       bool onlyWithTime) {
    if (_fxCtrl) _fxCtrl->StartFx(makerIngameId, fxParams, hitDir, ignoreCustomAnchor, onlyWithTime);
}

void UnitView::StartFx(const FxParams& fxParams, Vec3 hitDir, bool ignoreCustomAnchor) {
    if (_fxCtrl) _fxCtrl->StartFx(fxParams, hitDir, ignoreCustomAnchor, false);
}

// For the single records in the view data, which belong to no list and no other maker. The address
// of `fxParam` is passed on, so give it a record that stays in place, not a temporary.
void UnitView::StartOwnFx(const FxParam& fxParam, Vec3 hitDir, bool ignoreCustomAnchor, bool onlyWithTime) {
    if (_fxCtrl) _fxCtrl->StartFx(&fxParam, hitDir, ignoreCustomAnchor, onlyWithTime, nullptr);
}

void UnitView::StopFx(int makerIngameId, const FxParam* fxParam) {
    if (_fxCtrl) _fxCtrl->StopFx(makerIngameId, fxParam);
}

void UnitView::StopFx(int makerIngameId, const FxParams& fxParams) {
    if (_fxCtrl) _fxCtrl->StopFx(makerIngameId, fxParams);
}

void UnitView::StopFx(const FxParams& fxParams) {
    if (_fxCtrl) _fxCtrl->StopFx(fxParams);
}

void UnitView::StartHpMarbleAbsorbFx(Vec3 hitDir) {
    StartOwnFx(_unitViewData->hpMarbleAbsorbFx, hitDir, false, false);
}

void UnitView::StartSpMarbleAbsorbFx(Vec3 hitDir) {
    StartOwnFx(_unitViewData->spMarbleAbsorbFx, hitDir, false, false);
}

// Effects that no blow causes take the reverse of the facing as their hit direction, as if struck
// from the front: a unit facing (0, 0, 1) passes (0, 0, -1).
void UnitView::StartLevitationDownFx() {
    StartOwnFx(_unitViewData->levitationDownFx, -GetTrForward(), true, true);
}

void UnitView::StartReviveFxSound() {
    // Goes to the controller directly, as the StartFx overload for a bare list passes false for
    // `onlyWithTime`, and this needs true.
    if (_fxCtrl) _fxCtrl->StartFx(_unitViewData->reviveFxs, -GetTrForward(), false, true);
    StartSound(&_unitViewData->reviveSound);
}

void UnitView::StartBerserkerFxSound() {
    StartFx(_unitViewData->berserkerFxs, -GetTrForward(), false);
    StartSound(&_unitViewData->berserkerSound);
    IViewHandler* view = ViewHandler::instance();
    // `view` may be null between battles, and only my boss has a rage display to fill.
    if (view && _parts.IsMyBoss()) view->ShowBossRage(_unitViewData->unitData.berserkerTime);
}

// Stops by the list of the current event parameters, so those must still be the ones that the clip
// was started with. Before SetEventParams has given any there is nothing to stop.
void UnitView::ClearFxs() {
    if (_animEventParam) StopFx(_animEventParam->fxParams);
}

// Unlike Move(false), this leaves the animation alone and switches the move parts off immediately.
void UnitView::StopMoveTrailFx() {
    _onMove = false;
    SwitchMoveParts(false, true);
}

void UnitView::StartSound(int makerIngameId, const SoundParam* soundParam) {
    if (_soundCtrl) _soundCtrl->StartSound(makerIngameId, soundParam);
}

void UnitView::StartSound(const SoundParam* soundParam) {
    if (_soundCtrl) _soundCtrl->StartSound(soundParam);
}

void UnitView::StopSound(int makerIngameId, const SoundParam* soundParam) {
    if (_soundCtrl) _soundCtrl->StopSound(makerIngameId, soundParam);
}

void UnitView::StopSound(const SoundParam* soundParam) {
    if (_soundCtrl) _soundCtrl->StopSound(soundParam);
}

// Played straight from the view data's own sound, so it does not hang on `_soundCtrl` as the
// sounds above do.
void UnitView::PortalSound() {
    if (_unitViewData->portalSound) _unitViewData->portalSound->Play();
}

}  // namespace Ostrevan::Ingame::View
