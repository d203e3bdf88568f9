#pragma once

#include <string>

#include "battle/ui/panels/screen_parts.h"

namespace Ostrevan::Ingame::UI {

// The pause pop-up of a single-player battle. It takes one withdrawal or retry each time it is shown.
class IngameSetting : public Component {
public:
    using Action = Parts::Action;
    using ToggleHandler = std::function<void(bool onOff)>;
    using CamDistHandler = std::function<void(float dist)>;

    void SetHandlers(Action withdrawHandler, Action retryHandler, ToggleHandler bgmToggleHandler,
                     ToggleHandler soundToggleHandler, CamDistHandler camDistHandler);
    // While set, it hears of the slider in place of the usual handler.
    void SetExplorerCamDistHandler(CamDistHandler handler) { _explorerCamDistHandler = std::move(handler); }
    void ClearExitClicked() { _exitClicked = false; }

    void SetCamDistText(float dist);
    void SetCamDistSliderValue(float sliderValue);
    void SetStageName(const std::string& stageName);
    // 0 is no limit.
    void SetStageLevelLimit(int level);

    // Offers the retry that the battle's rules allow.
    void ShowSetting();
    void Withdraw() { Exit(_withdrawHandler); }
    void OnClickRetry() { Exit(_retryHandler); }
    void SetMusicOn(bool onOff);
    void SetSoundOn(bool onOff);
    // A pop-up with only one of the two toggles switches both with it.
    void BgmToggle();
    void SoundToggle();
    void ChangeCamDist();

    OSV_FIELDS(Optional(_withdraw), Optional(_retrySingle), Optional(_retryMulti), Optional(_tryCount),
               Optional(_lastChance), Optional(_bgm), Optional(_sound), Optional(_camDistSlider),
               Optional(_camDistLabel), Optional(_stageNameLabel), Optional(_levelLimitNum))

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Exit(const Action& handler);
    void ShowLimitedRetry();

    Handle<Button> _withdraw, _retrySingle, _retryMulti;
    Handle<TryCount> _tryCount;
    Handle<Node> _lastChance;
    Handle<Toggle> _bgm, _sound;
    Handle<Slider> _camDistSlider;
    Handle<Label> _camDistLabel, _stageNameLabel, _levelLimitNum;

    Action _withdrawHandler, _retryHandler;
    ToggleHandler _bgmToggleHandler, _soundToggleHandler;
    CamDistHandler _camDistHandler, _explorerCamDistHandler;
    bool _exitClicked = false;
};

}  // namespace Ostrevan::Ingame::UI
