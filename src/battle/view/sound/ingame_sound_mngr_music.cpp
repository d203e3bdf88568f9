// The battle's music and the fades between its tracks.
#include "battle/view/sound/ingame_sound_mngr.h"
#include "engine/scene/templates.h"
#include "engine/scene/time.h"

namespace Ostrevan::Ingame::View {

namespace {

void EnsurePlaying(AudioSource* source) {
    if (source && !source->isPlaying()) source->Play();
}

void DestroyBgm(AudioSource* source) {
    if (!source) return;
    source->node()->SetActive(false);
    Destroy(source->node());
}

}  // namespace

// Tracks are matched by clip, so another prefab with the clip of the current music does not
// restart it.
void IngameSoundMngr::PlayMusic(AudioSource* prefab, bool isDefault) {
    if (!PlayMatchedBgm(prefab ? prefab->clip : Asset<AudioClip>(), isDefault)) PlayNewBgm(MakeBgm(prefab), isDefault);
}

void IngameSoundMngr::PlayMusic(const Asset<AudioClip>& clip, bool isDefault) {
    if (!PlayMatchedBgm(clip, isDefault)) PlayNewBgm(MakeBgm(clip), isDefault);
}

void IngameSoundMngr::StopMusic() {
    // The default track is only stopped, so that it can be resumed; any other is destroyed once it
    // has faded.
    FadeOutBgm(_bgm.get() != _defaultBgm.get());
}

// False when neither the default nor the current music is that clip.
bool IngameSoundMngr::PlayMatchedBgm(const Asset<AudioClip>& clip, bool isDefault) {
    const bool onDefault = _bgm.get() == _defaultBgm.get();
    if (!clip || (_defaultBgm && _defaultBgm->clip == clip)) {
        if (!onDefault) {
            // After StopMusic there is no current track, so this does nothing and the default
            // simply fades in again.
            FadeOutBgm(true);
            FadeInBgm(_defaultBgm);
        }
    } else if (_bgm && _bgm->clip == clip) {
        // The current track becomes the default as it plays, without a fade, and the default it
        // replaces is destroyed.
        if (isDefault && !onDefault) DestroyBgm(std::exchange(_defaultBgm, _bgm));
    } else {
        return false;
    }
    EnsurePlaying(_bgm);
    return true;
}

void IngameSoundMngr::PlayNewBgm(AudioSource* source, bool isDefault) {
    if (isDefault) {
        // A default that is not the current track has no fade-out to wait for and goes at once.
        if (_defaultBgm.get() != _bgm.get()) DestroyBgm(_defaultBgm);
        // Set before StopMusic, which compares the current track with the default: an old default
        // that is still playing now counts as replaced and is destroyed after its fade.
        _defaultBgm = source;
    }
    StopMusic();
    FadeInBgm(source);
}

AudioSource* IngameSoundMngr::MakeBgm(AudioSource* prefab) {
    if (!prefab) return nullptr;
    Node* obj = Instantiate(prefab->node(), node());
    obj->SetName(prefab->node()->Name());
    auto* source = obj->GetComponent<AudioSource>();
    InitBgm(*source);
    return source;
}

AudioSource* IngameSoundMngr::MakeBgm(const Asset<AudioClip>& clip) {
    if (!clip) return nullptr;
    auto* source = Node::Create("Music", node())->AddComponent<AudioSource>();
    InitBgm(*source);
    // A bare clip brings no settings, so it borrows those of the default track, or takes volume 1
    // and loops when there is none.
    source->volume = _defaultBgm ? GetFullVolume(*_defaultBgm) : 1;
    source->loop = !_defaultBgm || _defaultBgm->loop;
    source->clip = clip;
    return source;
}

float IngameSoundMngr::GetFullVolume(const AudioSource& source) const {
    for (const Fade* fade : {&_fadeIn, &_fadeOut}) {
        // In a fade the source's own volume is only a part of the full one: at 0.2 on the way to
        // 0.8 this gives 0.8.
        if (fade->audio.get() == &source) return fade->volumeMax;
    }
    return source.volume;
}

void IngameSoundMngr::InitBgm(AudioSource& source) {
    source.mute = !_musicOn;
    // Switching the sound off pauses the listener. Music has its own switch, applied through mute,
    // and must play on.
    source.ignoreListenerPause = true;
    AttachBgmToListener(&source);
}

void IngameSoundMngr::AttachBgmToListener(AudioSource* source) {
    // Without a listener the track stays where it is; AttachListener calls this again once it has
    // made one.
    if (!source || !_listener) return;
    source->node()->SetParent(_listener->node());
    source->node()->SetLocalPosition(kZero3);
    source->node()->SetLocalRotation(Quat());
}

void IngameSoundMngr::Fade::Cancel() {
    step.Stop();
    if (audio) audio->volume = volumeMax;
    audio = nullptr;
}

void IngameSoundMngr::FadeInBgm(AudioSource* source) {
    if (!source) return;
    // Both cancels come before the volume is read below. They restore full volume, and a
    // half-faded value would otherwise be kept as the new maximum.
    if (_fadeOut.audio.get() == source) _fadeOut.Cancel();
    _fadeIn.Cancel();

    // The switch may have changed while another track was current.
    source->mute = !_musicOn;
    _bgm = _fadeIn.audio = source;
    _fadeIn.volumeMax = source->volume;
    _fadeIn.step = StartStep(DoFadeInBgm());
}

void IngameSoundMngr::FadeOutBgm(bool destroy) {
    AudioSource* source = std::exchange(_bgm, nullptr);
    if (!source) return;
    if (_fadeIn.audio.get() == source) _fadeIn.Cancel();
    _fadeOut.step.Stop();
    // Ends an earlier fade-out at once, so that one track at most is fading out. It reads the old
    // destroy flag, which is therefore overwritten only afterwards.
    ClearFadeOutAudio();

    _fadeOut.audio = source;
    _fadeOut.volumeMax = source->volume;
    _destroyFadeOutAudio = destroy;
    _fadeOut.step = StartStep(DoFadeOutBgm());
}

void IngameSoundMngr::ClearFadeOutAudio() {
    AudioSource* source = std::exchange(_fadeOut.audio, nullptr);
    if (!source) return;
    source->Stop();
    // Restored after the stop, so that it is not heard, and a kept track starts its next fade from
    // the right maximum.
    source->volume = _fadeOut.volumeMax;
    if (_destroyFadeOutAudio) DestroyBgm(source);
}

Task IngameSoundMngr::DoFadeInBgm() {
    EnsurePlaying(_fadeIn.audio);
    for (float elapsed = Time::DeltaTime(); elapsed < FadeInOutTime && _fadeIn.audio; elapsed += Time::DeltaTime()) {
        // With a maximum of 0.8, 1.5 seconds into the 3 gives 0.4.
        _fadeIn.audio->volume = _fadeIn.volumeMax * elapsed / FadeInOutTime;
        co_await NextFrame();
    }
    // Sets the exact maximum, which the loop stops short of, and ends the fade for GetFullVolume.
    if (AudioSource* source = std::exchange(_fadeIn.audio, nullptr)) source->volume = _fadeIn.volumeMax;
}

Task IngameSoundMngr::DoFadeOutBgm() {
    for (float rest = FadeInOutTime - Time::DeltaTime(); rest > 0; rest -= Time::DeltaTime()) {
        // A source that is gone or has run out ends the fade early; the clean-up below still runs.
        if (!_fadeOut.audio || !_fadeOut.audio->isPlaying()) break;
        _fadeOut.audio->volume = _fadeOut.volumeMax * rest / FadeInOutTime;
        co_await NextFrame();
    }
    ClearFadeOutAudio();
}

}  // namespace Ostrevan::Ingame::View
