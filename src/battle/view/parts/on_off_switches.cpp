/*
 * Switches a unit's objects, move trail and move sound on at once or off after a delay. The three
 * switches share one pattern: ResvOff starts an OffDelay, UpdateView counts it down and calls Off,
 * and On cancels it. The sound differs in that On only reserves it, and UpdateView starts it while
 * the limiter's tag is on.
 */
#include "battle/view/parts/on_off_switches.h"

#include "battle/setup/records/unit_view_data.h"
#include "battle/view/common/unit_parts.h"
#include "battle/view/effects/fx_ctrl.h"
#include "battle/view/parts/weapon_trail_ctrl.h"
#include "battle/view/sound/sound_dup_handler.h"

namespace Ostrevan::Ingame::View {

void OffDelay::Start(float delay) {
    if (_offResvd) return;
    _offResvd = true;
    _offRestTime = delay;
}

bool OffDelay::CountDown(float elapsedTime) {
    if (!_offResvd) return false;
    _offRestTime -= elapsedTime;
    // This stays true on later calls until Cancel, so each caller answers it with Off, which
    // cancels. A delay of 0 fires at the next update, not in Start.
    return _offRestTime <= 0;
}

ObjOnOffSwitch::ObjOnOffSwitch(Node* obj) : _obj(obj) {
    if (!obj) return;
    _trailCtrl = obj->AddComponent<WeaponTrailCtrl>();
    obj->SetActive(false);
}

void ObjOnOffSwitch::On() {
    _offDelay.Cancel();
    SetActive(_obj, true);
    if (_trailCtrl) _trailCtrl->Activate();
}

void ObjOnOffSwitch::ResvOff(float offDelay) {
    // OffDelay ignores a repeat by itself, but the trail would be told to fade again with a fresh
    // delay.
    if (_offDelay.IsPending()) return;
    _offDelay.Start(offDelay);
    if (_trailCtrl) _trailCtrl->StopSmoothly(offDelay);
}

void ObjOnOffSwitch::Off() {
    _offDelay.Cancel();
    SetActive(_obj, false);
}

bool ObjOnOffSwitch::UpdateView(float elapsedTime) {
    if (_offDelay.CountDown(elapsedTime)) Off();
    return _offDelay.IsPending();
}

void MoveTrailOnOffSwitch::On() {
    _offDelay.Cancel();
    if (_fxCtrl)
        _fxCtrl->StartFx(&_parts->GetUnitViewData()->moveTrailFx, -_parts->GetBodyForward(), true, false, nullptr);
}

void MoveTrailOnOffSwitch::ResvOff() {
    _offDelay.Start(_parts->GetUnitViewData()->moveTrailFxOffDelay);
}

void MoveTrailOnOffSwitch::Off() {
    _offDelay.Cancel();
    // StopFx gets the address of the same setting that On gave to StartFx.
    if (_fxCtrl) _fxCtrl->StopFx(&_parts->GetUnitViewData()->moveTrailFx);
}

bool MoveTrailOnOffSwitch::UpdateView(float elapsedTime) {
    if (_offDelay.CountDown(elapsedTime)) Off();
    return _offDelay.IsPending();
}

MoveSoundOnOffSwitch::MoveSoundOnOffSwitch(UnitParts* parts, SoundDupHandler* dupHandler)
    : _parts(parts), _dupHandler(dupHandler) {
    if (AudioSource* source = GetAudioSource(); source && source->isPlaying()) source->Stop();
}

AudioSource* MoveSoundOnOffSwitch::GetAudioSource() const {
    return _parts->GetUnitViewData()->moveSound;
}

void MoveSoundOnOffSwitch::On() {
    if (_onResvd) return;
    AudioSource* source = GetAudioSource();
    // A tag that is still held, for example during the off delay, is used again instead of
    // reserving a second one.
    if (!_tag && source && _dupHandler)
        _tag = _dupHandler->ResvSound(source->clip.get(), source->node(), kZero3, false, true);
    _onResvd = true;
    _offDelay.Cancel();
}

void MoveSoundOnOffSwitch::ResvOff() {
    // A start that no update has carried out yet is dropped; the tag is kept until Off.
    _onResvd = false;
    _offDelay.Start(_parts->GetUnitViewData()->moveSoundOffDelay);
}

void MoveSoundOnOffSwitch::Off() {
    _onResvd = false;
    _offDelay.Cancel();
    if (AudioSource* source = GetAudioSource()) source->loop = false;
    if (_tag) std::exchange(_tag, nullptr)->Release();
}

void MoveSoundOnOffSwitch::UpdateView(float elapsedTime) {
    // Once the tag is no longer on, the sound ends without waiting for the delay, and a reserved
    // start is dropped too.
    if (_tag && !_tag->IsOn()) return Off();
    AudioSource* source = GetAudioSource();
    if (std::exchange(_onResvd, false) && _tag && source) {
        source->loop = true;
        // A sound still playing out its last loop just gets its looping back and does not start
        // over.
        if (!source->isPlaying()) source->Play();
    }
    if (_offDelay.CountDown(elapsedTime)) Off();
}

}  // namespace Ostrevan::Ingame::View
