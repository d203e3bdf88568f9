/*
 * Plays the sounds of one owner, each under a tag from the limiter. StartSound reserves the tag,
 * wraps it in a pooled IngameSound and lists it, but nothing is heard yet. UpdatePlaying asks each
 * listed sound whether it goes on: once its tag is on it takes an object from the template's pool,
 * and at its end it gives back both. A sound whose tag is not on at its update is dropped, so the
 * limiter has to judge new tags first.
 */
#include "battle/view/sound/ingame_sound_ctrl.h"

#include "battle/view/common/unit_parts.h"
#include "battle/view/sound/sound_dup_handler.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace Ostrevan::Ingame::View {

using Setting::SoundParam;

void IngameSound::Set(int makerIngameId, const SoundParam* param, DupHandler::Tag* tag) {
    _audioTr = nullptr;
    _audio = nullptr;
    _param = param;
    _tag = tag;
    _makerIngameId = makerIngameId;
    _restTime = param->duration;
    // A duration of 0 means no limit: the sound lasts until its source stops playing.
    _hasTime = param->duration > FloatToler;
}

bool IngameSound::Init() {
    _audioTr = _param->objPool ? _param->objPool->GetItem(true) : nullptr;
    if (!_audioTr) return false;
    // Placed before it is activated, since activation starts the source.
    _audioTr->SetParent(_tag->GetAnchor());
    _audioTr->SetLocalPosition(_tag->GetOffsetFromAnchor());
    _audioTr->SetActive(true);
    _audio = _audioTr->GetComponentInChildren<AudioSource>();
    _tag->SetTr(_audioTr);
    return true;
}

bool IngameSound::UpdateView(float elapsedTime) {
    if (!_tag || !_tag->IsOn()) return false;
    if (!_audioTr) return Init();
    if (!_audio || !_audio->isPlaying()) return false;
    if (!_hasTime) return true;
    if (_restTime <= 0) return false;
    // The first update only runs Init and counts no time. With 0.5 left and steps of 0.2 the rest
    // goes 0.3, 0.1, -0.1, and the update after that ends the sound.
    _restTime -= elapsedTime;
    return true;
}

void IngameSound::ClearRestTime() {
    _restTime = 0;
    // Without this a sound of unlimited duration would skip the time check and play on.
    _hasTime = true;
}

void IngameSound::Clear() {
    if (_tag) std::exchange(_tag, nullptr)->Release();
    // Needs _param for the pool, so _param is reset last.
    if (_audioTr) GoPool::Pooling(_audioTr, _param->objPool);
    _audioTr = nullptr;
    _audio = nullptr;
    _param = nullptr;
}

void IngameSoundCtrl::SetPool(LinkedListNodePool<IngameSoundCtrl>* ctrlPool,
                              LinkedListNodePool<IngameSound>* soundPool) {
    _pool = ctrlPool;
    _soundPool = soundPool;
}

void IngameSoundCtrl::StartSound(int makerIngameId, const SoundParam* soundParam, Node* anchor, Vec3 offset,
                                 bool canMove) {
    if (!soundParam || !soundParam->objPool) return;
    if (IngameSound* playing = soundParam->onlyOne ? GetSound(makerIngameId, soundParam) : nullptr) {
        // Prolongs the running sound without restarting its clip. A duration of 0 changes nothing
        // here.
        playing->SetRestTime(soundParam->duration);
        return;
    }
    // With the sound switched off they would wait, ever more of them, and all be heard when it is switched on.
    if (!_soundPool || !_dupHandler || AudioListener::paused()) return;
    // The template is the key, so all owners that play it share one limit.
    DupHandler::Tag* tag = _dupHandler->ResvSound(soundParam->prefab.get(), anchor, offset, false, canMove);
    if (!tag) return;
    IngameSound* sound = _soundPool->MakeItem();
    sound->Set(makerIngameId, soundParam, tag);
    _soundList.Add(sound);
    NoteRunning();
}

void IngameSoundCtrl::StartSound(int makerIngameId, const SoundParam* soundParam) {
    if (_unitParts) StartSound(makerIngameId, soundParam, _unitParts->GetCenter(), kZero3, true);
}

void IngameSoundCtrl::StartSound(const SoundParam* soundParam) {
    if (_unitParts) StartSound(_unitParts->GetIngameId(), soundParam);
}

IngameSound* IngameSoundCtrl::GetSound(int makerIngameId, const SoundParam* soundParam) const {
    for (IngameSound* sound : _soundList) {
        if (sound->GetMakerIngameId() == makerIngameId && sound->GetParam() == soundParam) return sound;
    }
    return nullptr;
}

void IngameSoundCtrl::StopSound(int makerIngameId, const SoundParam* soundParam) {
    if (IngameSound* sound = GetSound(makerIngameId, soundParam)) sound->ClearRestTime();
}

void IngameSoundCtrl::StopSound(const SoundParam* soundParam) {
    if (_unitParts) StopSound(_unitParts->GetIngameId(), soundParam);
}

void IngameSoundCtrl::UpdatePlaying(float elapsedTime) {
    IngameSound* prev = nullptr;
    while (IngameSound* sound = _soundList.GetNext(prev)) {
        if (sound->UpdateView(elapsedTime)) {
            prev = sound;
        } else {
            sound->Clear();
            // prev stays where it is: with A, B, C and B over, B is popped after A, and GetNext(A)
            // then gives C.
            _soundPool->Add(_soundList.PopNext(prev));
        }
    }
    NoteRunning();
}

void IngameSoundCtrl::NoteRunning() {
    if (_unitParts) _unitParts->SetRunningSounds(_soundList.GetHead() != nullptr);
}

void IngameSoundCtrl::Destroy() {
    for (IngameSound* sound : _soundList) sound->Clear();
    if (_soundPool) _soundPool->Add(_soundList.PopAll());
    // Before _unitParts is reset, or the unit would not hear that its sounds are gone.
    NoteRunning();
    _unitParts = nullptr;
    // Last, because the pool may hand this controller out again. The exchange keeps a second
    // Destroy from adding it twice.
    if (_pool) std::exchange(_pool, nullptr)->Add(this);
}

}  // namespace Ostrevan::Ingame::View
