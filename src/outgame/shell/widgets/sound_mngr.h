#pragma once

#include "core/mngr.h"
#include "core/sound_control.h"
#include "engine/audio/audio_listener.h"

namespace Ostrevan::Outgame {

enum class SoundType {
    None,
    Button,
    Touch,
    LevelUp,
    StageScrolling,
    Start,
    BuySuccess,
    CardEquip,
    CardUnequip,
    ItemEquip,
    ItemUnequip,
    ItemLevelUp,
    TalentUp,
    ItemCompose,
    CardCompose,
    BuyItemSuccess,
    WheelScroll,
    StartMatching,
    TierUp,
    SeasonReward,
    AttendReward,
    GrowthReard,
    AdReward
};

enum class BgmType { Default, Sprint };

// The music and sounds between battles, and the two switches that the whole game shares.
class SoundMngr : public Mngr<SoundMngr> {
public:
    // Plays the sound when there is a manager.
    static void Play(SoundType soundType);

    bool IsMusicOn() const { return _musicOn; }
    bool IsSoundOn() const { return _soundOn; }
    // With `reset` the switch is applied and stored even when it does not change.
    void SetMusicOn(bool onOff, bool reset);
    void SetSoundOn(bool onOff, bool reset);
    // Off while a battle has a listener of its own.
    void SetListenerOn(bool onOff);

    // A track that is playing is not restarted.
    void PlayBgm(BgmType type);
    void StopBgm();
    SoundControl* GetSoundCtrl(SoundType soundType) const;
    void PlaySound(SoundType soundType);
    void StopSound(SoundType soundType);

    OSV_FIELDS(Optional(_listener), Optional(_bgm), Optional(_bgm_sprint), Optional(_buttonSound),
               Optional(_touchSound), Optional(_levelUpSound), Optional(_stageScrollingSound), Optional(_startSound),
               Optional(_buySuccessSound), Optional(_cardEquipSound), Optional(_cardUnequipSound),
               Optional(_itemEquipSound), Optional(_itemUnequipSound), Optional(_itemLevelUpSound),
               Optional(_talentUpSound), Optional(_itemComposeSound), Optional(_cardComposeSound),
               Optional(_buyItemSuccessSound), Optional(_wheelScrollSound), Optional(_startMathcingSound),
               Optional(_tierUpSound), Optional(_seasonRewardSound), Optional(_attendRewardSound),
               Optional(_growthRewardSound), Optional(_adRewardSound))

private:
    void InitMngr() override;
    void ApplyMusicSwitch();

    Handle<AudioListener> _listener;
    Handle<AudioSource> _bgm, _bgm_sprint;
    Handle<SoundControl> _buttonSound, _touchSound, _levelUpSound, _stageScrollingSound, _startSound, _buySuccessSound,
        _cardEquipSound, _cardUnequipSound, _itemEquipSound, _itemUnequipSound, _itemLevelUpSound, _talentUpSound,
        _itemComposeSound, _cardComposeSound, _buyItemSuccessSound, _wheelScrollSound, _startMathcingSound,
        _tierUpSound, _seasonRewardSound, _attendRewardSound, _growthRewardSound, _adRewardSound;
    bool _musicOn = true;
    bool _soundOn = true;
};

}  // namespace Ostrevan::Outgame
