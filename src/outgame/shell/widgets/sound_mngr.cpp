/*
 * Keeps the music and sound switches, stores them as preferences and plays tracks and effects by
 * enum value. InitMngr reads and applies both switches, and the setters then change, apply and
 * store them. Music is muted on its own tracks, while sound is switched by pausing the listener.
 */
#include "outgame/shell/widgets/sound_mngr.h"

#include "engine/services/preferences.h"

namespace Ostrevan::Outgame {

namespace {

constexpr std::string_view kMusicKey = "Music";
constexpr std::string_view kSoundKey = "Sound";

}  // namespace

void SoundMngr::Play(SoundType soundType) {
    if (SoundMngr* sounds = instance()) sounds->PlaySound(soundType);
}

void SoundMngr::InitMngr() {
    // A switch that was never stored counts as on, since the default is 1; a stored value above 0
    // also means on.
    _musicOn = Preferences::GetFloat(kMusicKey, 1) > 0;
    _soundOn = Preferences::GetFloat(kSoundKey, 1) > 0;
    ApplyMusicSwitch();
    AudioListener::SetPaused(!_soundOn);
}

// The sound switch pauses the listener, which music ignores.
void SoundMngr::ApplyMusicSwitch() {
    for (AudioSource* track : {_bgm.get(), _bgm_sprint.get()}) {
        if (!track) continue;
        track->ignoreListenerPause = true;
        track->mute = !_musicOn;
    }
}

void SoundMngr::SetMusicOn(bool onOff, bool reset) {
    if (!reset && _musicOn == onOff) return;
    _musicOn = onOff;
    ApplyMusicSwitch();
    Preferences::SetFloat(kMusicKey, onOff ? 1 : 0);
}

void SoundMngr::SetSoundOn(bool onOff, bool reset) {
    if (!reset && _soundOn == onOff) return;
    // Effects begun while the sound was off have been waiting, and would all sound now.
    for (AudioSource* source : AudioSource::All()) {
        // This has to run before the listener resumes below, or the waiting effects would be
        // heard. Looping sources are left to carry on, and turning the sound off stops nothing
        // here.
        if (onOff && !source->loop) source->Stop();
    }
    _soundOn = onOff;
    AudioListener::SetPaused(!onOff);
    Preferences::SetFloat(kSoundKey, onOff ? 1 : 0);
}

void SoundMngr::SetListenerOn(bool onOff) {
    if (!onOff) StopBgm();
    if (_listener) _listener->SetEnabled(onOff);
}

void SoundMngr::PlayBgm(BgmType type) {
    // A sprint request without a sprint track falls back to the default one; `other` is then null
    // and nothing is stopped. Otherwise the other track stops first, so that the two do not
    // overlap.
    const bool sprint = type == BgmType::Sprint && _bgm_sprint;
    if (AudioSource* other = sprint ? _bgm : _bgm_sprint) other->Stop();
    AudioSource* track = sprint ? _bgm_sprint : _bgm;
    if (track && !track->isPlaying()) track->Play();
}

void SoundMngr::StopBgm() {
    if (_bgm) _bgm->Stop();
    if (_bgm_sprint) _bgm_sprint->Stop();
}

SoundControl* SoundMngr::GetSoundCtrl(SoundType soundType) const {
    // Indexed by the enum value, so the order must match SoundType exactly, with null for None at
    // 0. LevelUp is 3 and gets _levelUpSound. A new kind needs an entry at the same place in both.
    SoundControl* const sounds[] = {nullptr,
                                    _buttonSound,
                                    _touchSound,
                                    _levelUpSound,
                                    _stageScrollingSound,
                                    _startSound,
                                    _buySuccessSound,
                                    _cardEquipSound,
                                    _cardUnequipSound,
                                    _itemEquipSound,
                                    _itemUnequipSound,
                                    _itemLevelUpSound,
                                    _talentUpSound,
                                    _itemComposeSound,
                                    _cardComposeSound,
                                    _buyItemSuccessSound,
                                    _wheelScrollSound,
                                    _startMathcingSound,
                                    _tierUpSound,
                                    _seasonRewardSound,
                                    _attendRewardSound,
                                    _growthRewardSound,
                                    _adRewardSound};
    const auto index = static_cast<size_t>(soundType);
    return index < std::size(sounds) ? sounds[index] : nullptr;
}

void SoundMngr::PlaySound(SoundType soundType) {
    if (SoundControl* sound = GetSoundCtrl(soundType)) sound->Play();
}

void SoundMngr::StopSound(SoundType soundType) {
    if (SoundControl* sound = GetSoundCtrl(soundType)) sound->Stop();
}

}  // namespace Ostrevan::Outgame
