/*
 * Connects the pause pop-up's controls to the handlers that the battle supplies. Each time it is
 * enabled it reads the toggles from SoundMngr and works out the retry buttons anew from the
 * battle's retry type. Withdrawal and retry share one gate in Exit, so a choice of either blocks
 * both until ShowSetting or ClearExitClicked opens it. Sound and camera changes pass through at
 * once and can be repeated.
 */
#include "battle/ui/panels/ingame_setting.h"

#include "battle/setup/records/shared_system_data.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "battle/ui/hud/icon_level.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/toggle.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "player/data_mngr.h"

namespace Ostrevan::Ingame::UI {

using namespace Parts;
using Outgame::SoundMngr;

void IngameSetting::OnCreate() {
    AddClick(_withdraw, this, [this] { Withdraw(); });
    AddClick(_retrySingle, this, [this] { OnClickRetry(); });
    AddClick(_retryMulti, this, [this] { OnClickRetry(); });
    if (_bgm) _bgm->onChange.Add(this, [this] { BgmToggle(); });
    if (_sound) _sound->onChange.Add(this, [this] { SoundToggle(); });
    if (_camDistSlider) _camDistSlider->onChange.Add(this, [this] { ChangeCamDist(); });
}

void IngameSetting::OnEnable() {
    const SoundMngr* sounds = SoundMngr::instance();
    if (_bgm) _bgm->SetValue(sounds && sounds->IsMusicOn(), false);
    if (_sound) _sound->SetValue(sounds && sounds->IsSoundOn(), false);
    ShowSetting();
}

void IngameSetting::SetHandlers(Action withdrawHandler, Action retryHandler, ToggleHandler bgmToggleHandler,
                                ToggleHandler soundToggleHandler, CamDistHandler camDistHandler) {
    _withdrawHandler = std::move(withdrawHandler);
    _retryHandler = std::move(retryHandler);
    _bgmToggleHandler = std::move(bgmToggleHandler);
    _soundToggleHandler = std::move(soundToggleHandler);
    _camDistHandler = std::move(camDistHandler);
}

void IngameSetting::SetCamDistText(float dist) {
    SetText(_camDistLabel, std::to_string(ToInt(dist + 0.5f)));
}

void IngameSetting::SetCamDistSliderValue(float sliderValue) {
    if (_camDistSlider) _camDistSlider->SetValue(sliderValue, false);
}

void IngameSetting::SetStageName(const std::string& stageName) {
    SetText(_stageNameLabel, stageName);
}

void IngameSetting::SetStageLevelLimit(int level) {
    if (!_levelLimitNum) return;
    // With no limit the old number stays in the label, which is hidden together with its child
    // captions.
    if (level != 0) _levelLimitNum->SetText(std::to_string(level));
    _levelLimitNum->SetEnabled(level != 0);
    for (Node* caption : _levelLimitNum->node()->Children()) caption->SetActive(level != 0);
}

void IngameSetting::ShowSetting() {
    using enum SceneMngr::RetryType;
    const SceneMngr* scenes = SceneMngr::instance();
    // Without a scene manager no retry is offered.
    const SceneMngr::RetryType retry = scenes ? scenes->GetRetryType() : None;

    SetActive(_retrySingle, retry == Single);
    if (retry == MultiLimited)
        ShowLimitedRetry();
    else
        SetActive(_retryMulti, retry == Multi);
    // MultiLimited uses the same count and last-chance mark, so Multi clears what an earlier
    // showing may have left there.
    if (retry == Multi) {
        if (_tryCount) _tryCount->SetCount(0);
        SetActive(_lastChance, false);
    }
    _exitClicked = false;
}

void IngameSetting::ShowLimitedRetry() {
    const DataMngr* data = DataMngr::instance();
    const bool allowed = data && data->CanLeagueRetry();
    SetActive(_retryMulti, allowed);
    if (allowed && _tryCount) _tryCount->SetCount(data->leagueRetryCount);
    // When there is no DataMngr, allowed is false, so the test on the left also guards the
    // pointer.
    SetActive(_lastChance, allowed && data->NeedLeagueRetryAd());
}

void IngameSetting::Exit(const Action& handler) {
    if (_exitClicked) return;
    // Set before the call, so a second tap, or a handler that comes back here, finds the gate
    // shut.
    _exitClicked = true;
    Call(handler);
}

void IngameSetting::SetMusicOn(bool onOff) {
    // The handler below hears of the change even when there is no SoundMngr.
    if (SoundMngr* sounds = SoundMngr::instance()) sounds->SetMusicOn(onOff, false);
    Call(_bgmToggleHandler, onOff);
}

void IngameSetting::SetSoundOn(bool onOff) {
    if (SoundMngr* sounds = SoundMngr::instance()) sounds->SetSoundOn(onOff, false);
    Call(_soundToggleHandler, onOff);
}

void IngameSetting::BgmToggle() {
    if (!_bgm) return;
    SetMusicOn(_bgm->value());
    // With both toggles present, each changes just its own channel. Without a sound toggle,
    // switching the music off silences the sounds as well.
    if (!_sound) SetSoundOn(_bgm->value());
}

void IngameSetting::SoundToggle() {
    if (!_sound) return;
    SetSoundOn(_sound->value());
    if (!_bgm) SetMusicOn(_sound->value());
}

void IngameSetting::ChangeCamDist() {
    const Setting::SharedSystemData* tuning = Setting::SharedSystemData::instance();
    if (!_camDistSlider || !tuning) return;
    const float dist = tuning->GetCamDist(_camDistSlider->value());
    SetCamDistText(dist);
    // The label has changed in either case; only the receiver of the distance differs.
    Call(_explorerCamDistHandler ? _explorerCamDistHandler : _camDistHandler, dist);
}

}  // namespace Ostrevan::Ingame::UI
