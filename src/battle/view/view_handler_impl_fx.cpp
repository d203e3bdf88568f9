// The view's effects, sounds and music.
#include "battle/view/sound/ingame_sound_mngr.h"
#include "battle/view/view_handler_impl.h"

namespace Ostrevan::Ingame::View {

using Setting::SoundParam;

// No test is needed in the effect methods, as the manager is a member by value. The sound methods
// below must test theirs.
FxCtrl* ViewHandlerImpl::MakeFxCtrl(UnitParts* unitParts) {
    return _fxMngr.MakeFxCtrl(unitParts);
}

void ViewHandlerImpl::StartFx(int makerIngameId, const std::vector<Setting::FxParam>& fxParams, Vec3 pos, Vec3 hitDir) {
    _fxMngr.StartFx(makerIngameId, fxParams, pos, hitDir);
}

FxDupHandler* ViewHandlerImpl::GetFxDupHandler() {
    return _fxMngr.GetDupHandler();
}

// Null without a sound manager, so the caller must test the result before it plays anything
// through it.
IngameSoundCtrl* ViewHandlerImpl::MakeIngameSoundCtrl(UnitParts* unitParts) {
    return _soundMngr ? _soundMngr->MakeSoundCtrl(unitParts) : nullptr;
}

SoundDupHandler* ViewHandlerImpl::GetSoundDupHandler() {
    return _soundMngr ? _soundMngr->GetDupHandler() : nullptr;
}

// The sound is tied to the maker's id and its parameter, the same pair that StopSound takes, so
// keep both if the sound must be stopped later.
void ViewHandlerImpl::StartSound(int makerIngameId, const SoundParam* soundParam, Vec3 pos) {
    if (_soundMngr) _soundMngr->StartSound(makerIngameId, soundParam, pos);
}

void ViewHandlerImpl::StartSound(int makerIngameId, const SoundParam* soundParam, Node* anchor) {
    if (_soundMngr) _soundMngr->StartSound(makerIngameId, soundParam, anchor);
}

void ViewHandlerImpl::StopSound(int makerIngameId, const SoundParam* soundParam) {
    if (_soundMngr) _soundMngr->StopSound(makerIngameId, soundParam);
}

void ViewHandlerImpl::PlayMusic(AudioSource* prefab, bool isDefault) {
    if (_soundMngr) _soundMngr->PlayMusic(prefab, isDefault);
}

void ViewHandlerImpl::PlayMusic(const Asset<AudioClip>& clip, bool isDefault) {
    if (_soundMngr) _soundMngr->PlayMusic(clip, isDefault);
}

// The second argument is fixed at false here and in SetSound, so callers of the view choose
// nothing but on or off.
void ViewHandlerImpl::SetMusic(bool onOff) {
    if (_soundMngr) _soundMngr->SetMusicOn(onOff, false);
}

void ViewHandlerImpl::SetSound(bool onOff) {
    if (_soundMngr) _soundMngr->SetSoundOn(onOff, false);
}

void ViewHandlerImpl::StopMusic() {
    if (_soundMngr) _soundMngr->StopMusic();
}

void ViewHandlerImpl::ResumeMusic() {
    if (_soundMngr) _soundMngr->ResumeMusic();
}

// Like the calls above, this is silently dropped without a sound manager, and the caller is not
// told.
void ViewHandlerImpl::StopListener() {
    if (_soundMngr) _soundMngr->StopListener();
}

}  // namespace Ostrevan::Ingame::View
