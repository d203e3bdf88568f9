#pragma once

#include "battle/view/sound/ingame_sound_ctrl.h"
#include "battle/view/sound/sound_dup_handler.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/task.h"

namespace Ostrevan::Ingame::View {

// The sound of a battle: the pools behind every unit's controller, sounds that belong to no unit, the listener and the
// music. One track is current and at most one is fading out; the default track is kept when another replaces it.
class IngameSoundMngr : public Component {
public:
    static constexpr float FadeInOutTime = 3;

    IngameSoundMngr();

    SoundDupHandler* GetDupHandler() { return &_dupHandler; }
    IngameSoundCtrl* MakeSoundCtrl(UnitParts* unitParts);
    void StartSound(int makerIngameId, const Setting::SoundParam* soundParam, Vec3 pos);
    void StartSound(int makerIngameId, const Setting::SoundParam* soundParam, Node* anchor);
    void StopSound(int makerIngameId, const Setting::SoundParam* soundParam);
    void UpdateView(float elapsedTime) { _systemSoundCtrl.UpdateView(elapsedTime); }
    void ResetMngr() { _systemSoundCtrl.Destroy(); }

    // With `reset` the switch is applied even when it has not changed.
    void SetSoundOn(bool onOff, bool reset);
    void SetMusicOn(bool onOff, bool reset);

    // No clip means the default music. A track that is playing already goes on.
    void PlayMusic(AudioSource* prefab, bool isDefault);
    void PlayMusic(const Asset<AudioClip>& clip, bool isDefault);
    void StopMusic();
    void ResumeMusic() { PlayMatchedBgm({}, true); }
    AudioSource* GetMusic() const { return _bgm; }

    // Under the manager's own node for none.
    void AttachListener(Node* parentTr);
    void StopListener();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    struct Fade {
        Handle<AudioSource> audio;
        float volumeMax = 0;
        StepHandle step;

        // Stops the step and gives the source its full volume back.
        void Cancel();
    };

    bool PlayMatchedBgm(const Asset<AudioClip>& clip, bool isDefault);
    void PlayNewBgm(AudioSource* source, bool isDefault);
    AudioSource* MakeBgm(AudioSource* prefab);
    AudioSource* MakeBgm(const Asset<AudioClip>& clip);
    float GetFullVolume(const AudioSource& source) const;
    void InitBgm(AudioSource& source);
    void AttachBgmToListener(AudioSource* source);
    void FadeInBgm(AudioSource* source);
    void FadeOutBgm(bool destroy);
    void ClearFadeOutAudio();
    Task DoFadeInBgm();
    Task DoFadeOutBgm();

    SoundDupHandler _dupHandler;
    LinkedListNodePool<IngameSoundCtrl> _ctrlPool;
    size_t _ctrlsMade = 0;
    LinkedListNodePool<IngameSound> _soundPool;
    IngameSoundCtrl _systemSoundCtrl;

    bool _soundOn = false;
    bool _musicOn = false;
    Handle<AudioListener> _listener;
    Handle<AudioSource> _bgm;
    Handle<AudioSource> _defaultBgm;
    Fade _fadeIn;
    Fade _fadeOut;
    bool _destroyFadeOutAudio = false;
};

}  // namespace Ostrevan::Ingame::View
