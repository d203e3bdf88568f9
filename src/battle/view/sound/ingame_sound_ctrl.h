#pragma once

#include "battle/setup/records/fx_param.h"
#include "battle/view/common/view_fwd.h"
#include "battle/view/effects/dup_handler.h"
#include "core/linked_list.h"

namespace Ostrevan::Ingame::View {

// One playing sound. Its template's source plays when the object is activated.
class IngameSound : public LinkedListNode<IngameSound> {
public:
    static constexpr float FloatToler = 1e-4f;

    void Set(int makerIngameId, const Setting::SoundParam* param, DupHandler::Tag* tag);
    // False when the sound is over, or the limiter never let it start.
    bool UpdateView(float elapsedTime);
    void Clear();

    void SetRestTime(float restTime) { _restTime = restTime; }
    // Ends the sound at its next update.
    void ClearRestTime();
    const Setting::SoundParam* GetParam() const { return _param; }
    int GetMakerIngameId() const { return _makerIngameId; }

private:
    bool Init();

    Handle<Node> _audioTr;
    Handle<AudioSource> _audio;
    const Setting::SoundParam* _param = nullptr;
    DupHandler::Tag* _tag = nullptr;
    int _makerIngameId = 0;
    bool _hasTime = false;
    float _restTime = 0;
};

// The playing sounds of one owner: a summoned unit, or the sound manager itself.
class IngameSoundCtrl : public LinkedListNode<IngameSoundCtrl> {
public:
    void SetUnitParts(UnitParts* unitParts) {
        _unitParts = unitParts;
        NoteRunning();
    }
    void SetSoundList(LinkedList<IngameSound> soundList) { _soundList = std::move(soundList); }
    void SetPool(LinkedListNodePool<IngameSoundCtrl>* ctrlPool, LinkedListNodePool<IngameSound>* soundPool);
    void SetDupHandler(SoundDupHandler* dupHandler) { _dupHandler = dupHandler; }

    void StartSound(int makerIngameId, const Setting::SoundParam* soundParam, Node* anchor, Vec3 offset, bool canMove);
    // At the unit.
    void StartSound(int makerIngameId, const Setting::SoundParam* soundParam);
    void StartSound(const Setting::SoundParam* soundParam);
    IngameSound* GetSound(int makerIngameId, const Setting::SoundParam* soundParam) const;
    void StopSound(int makerIngameId, const Setting::SoundParam* soundParam);
    void StopSound(const Setting::SoundParam* soundParam);

    // Checked inline: most owners have no sound playing in most frames.
    void UpdateView(float elapsedTime) {
        if (_soundList.GetHead()) UpdatePlaying(elapsedTime);
    }
    void Destroy();

private:
    void UpdatePlaying(float elapsedTime);
    void NoteRunning();

    UnitParts* _unitParts = nullptr;
    LinkedList<IngameSound> _soundList;
    LinkedListNodePool<IngameSoundCtrl>* _pool = nullptr;
    LinkedListNodePool<IngameSound>* _soundPool = nullptr;
    SoundDupHandler* _dupHandler = nullptr;
};

}  // namespace Ostrevan::Ingame::View
