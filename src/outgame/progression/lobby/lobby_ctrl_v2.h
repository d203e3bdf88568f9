/*
 * Declares the controller that stands between the lobby view and the owner's callbacks. The owner
 * drives it through Enter, Exit, Pause and Resume and reports the outcome of requests through the
 * two response methods, while the private click handlers take the view's input. CanInput joins
 * three of the flags at the end of the class, so a change to one of them can open or close input.
 */
#pragma once

#include "outgame/screens/i_mode_ctrl_v2.h"

namespace Ostrevan::inline Engine {
class Widget;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Outgame {

class ChapterStageViewV2;
class LobbyViewV2;

// The home screen. It decides whether the selected stage may be started or swept, and hands the request to its owner.
class LobbyCtrlV2 : public IModeCtrlV2 {
public:
    // Sweep and Event each have a mode, but the information panel has none, so IsNoneMode can be
    // true while that panel is open.
    enum class Mode { None, Sweep, Event };

    // Starting a stage passes its id, type and level, while a sweep passes only type and level
    // plus the number of runs.
    struct Args {
        Handle<LobbyViewV2> view;
        std::function<bool()> isLocked;
        std::function<void(int stageId, int stageType, int stageLevel)> startStage;
        std::function<void()> showBuyEnegry;
        std::function<void()> updateUI;
        std::function<void()> updateButtonLocks;
        std::function<void()> socialFirstLogin;
        std::function<void()> menuHide;
        std::function<void()> playBgClickFx;
        std::function<void(Widget*)> setBgFxWidget;
        std::function<void(bool)> playBgFx;
        std::function<void(int stageType, int stageLevel, int times)> sweepStage;
        std::function<void()> showSweepImpossible;
    };

    explicit LobbyCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    bool Enter(bool forced) override;
    void Exit(bool forced) override;
    void Pause() override;
    bool Resume() override;
    void OnBackClicked() override;

    bool IsNoneMode() const { return _mode == Mode::None; }
    // All three conditions must hold: with _on and _canClick true, input is still refused for as
    // long as _waitResponse stays set.
    bool CanInput() const { return _on && _canClick && !_waitResponse; }
    void OnStartStageResponse(bool success);
    void OnSweepStageResponse(bool success);
    // The prompt runs at the next Enter or Resume.
    void ReserveSocialLogin() { _reservedSocialFirstLogin = true; }
    // Back to the last started stage.
    void ResetView();

    void ShowLevelTooltip();
    void HideLevelTooltip();
    void ToggleLevelTooltip();
    void ShowInfoTooltip();
    void HideInfoTooltip();
    void ToggleInfoTooltip();
    void ShowBuyEnergy();

private:
    void OnStartClicked();
    void OnStageClicked(ChapterStageViewV2* stageView);
    void OnBgClicked();
    void OnLevelClicked();
    void OnPrevClicked();
    void OnNextClicked() { OnPrevClicked(); }
    void OnSweepClicked();
    // The two sweep buttons differ only in the count they pass on, 1 or 10.
    void OnSweep1Clicked() { SweepStage(1); }
    void OnSweep10Clicked() { SweepStage(10); }
    void OnEventClicked();
    void OnInfoClicked() { ToggleInfoTooltip(); }

    void HidePopups();
    bool CanRequest() const;
    void StartStage();
    bool CanSweepSelectedStage(int& stageType, int& stageLevel) const;
    void UpdateSweepStage();
    void SweepStage(int times);
    void PlayBgFx(bool onOff);
    void SocialLoginCheck();

    Args _args;
    // With these starting values CanInput is false, so a new controller takes no input.
    Mode _mode = Mode::None;
    bool _on = false;
    bool _canClick = false;
    bool _waitResponse = false;
    bool _reservedSocialFirstLogin = false;
};

}  // namespace Ostrevan::Outgame
