#include "battle/view/sound/ingame_sound_mngr.h"

#include <bit>

#include "outgame/shell/widgets/sound_mngr.h"

namespace Ostrevan::Ingame::View {

using Setting::SoundParam;

IngameSoundMngr::IngameSoundMngr() {
    _systemSoundCtrl.SetPool(nullptr, &_soundPool);
    _systemSoundCtrl.SetDupHandler(&_dupHandler);
}

void IngameSoundMngr::OnStart() {
    const Outgame::SoundMngr* outgame = Outgame::SoundMngr::instance();
    SetMusicOn(outgame && outgame->IsMusicOn(), true);
    SetSoundOn(outgame && outgame->IsSoundOn(), true);
    if (!_listener) AttachListener(nullptr);
}

// The listener rides on the camera, which outlives the battle, and carries the music with it.
void IngameSoundMngr::OnDestroy() {
    if (_listener) Destroy(_listener->node());
}

// Every unit may start a sound in the same frame, and each holds its sound and its tag until the limiter has judged it:
// room for one of each a unit is made as the units come, so that a crowd's frames do not allocate.
IngameSoundCtrl* IngameSoundMngr::MakeSoundCtrl(UnitParts* unitParts) {
    if (!_ctrlPool.GetHead()) {
        // In steps of twice as many, so that the room comes in a few blocks.
        const size_t room = std::bit_ceil(++_ctrlsMade);
        _soundPool.Reserve(room);
        _dupHandler.ReserveTags(room);
    }
    IngameSoundCtrl* ctrl = _ctrlPool.MakeItem();
    ctrl->SetPool(&_ctrlPool, &_soundPool);
    ctrl->SetDupHandler(&_dupHandler);
    ctrl->SetUnitParts(unitParts);
    return ctrl;
}

void IngameSoundMngr::StartSound(int makerIngameId, const SoundParam* soundParam, Vec3 pos) {
    _systemSoundCtrl.StartSound(makerIngameId, soundParam, node(), node()->InverseTransformPoint(pos), false);
}

void IngameSoundMngr::StartSound(int makerIngameId, const SoundParam* soundParam, Node* anchor) {
    _systemSoundCtrl.StartSound(makerIngameId, soundParam, anchor, kZero3, true);
}

void IngameSoundMngr::StopSound(int makerIngameId, const SoundParam* soundParam) {
    _systemSoundCtrl.StopSound(makerIngameId, soundParam);
}

void IngameSoundMngr::SetSoundOn(bool onOff, bool reset) {
    if (!reset && onOff == _soundOn) return;
    _soundOn = onOff;
    AudioListener::SetPaused(!onOff);
}

void IngameSoundMngr::SetMusicOn(bool onOff, bool reset) {
    if (!reset && onOff == _musicOn) return;
    _musicOn = onOff;
    if (_bgm) _bgm->mute = !onOff;
}

void IngameSoundMngr::AttachListener(Node* parentTr) {
    Node* listenerTr = _listener ? _listener->node() : Node::Create("Audio Listener");
    listenerTr->SetParent(parentTr ? parentTr : node());
    listenerTr->SetLocalPosition(kZero3);
    listenerTr->SetLocalRotation(Quat());
    if (_listener) return;

    _listener = listenerTr->AddComponent<AudioListener>();
    if (Outgame::SoundMngr* outgame = Outgame::SoundMngr::instance()) outgame->SetListenerOn(false);
    AttachBgmToListener(_bgm);
    AttachBgmToListener(_defaultBgm);
}

void IngameSoundMngr::StopListener() {
    if (_listener) _listener->SetEnabled(false);
}

}  // namespace Ostrevan::Ingame::View
