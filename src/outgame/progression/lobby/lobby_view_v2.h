/*
 * Declares the lobby's view, which holds the scene nodes and shows or hides them but leaves
 * decisions to whoever supplies the click handlers. Handlers are passed in together as one struct,
 * and each is then bound to its button or handed to the chapter map. Being enabled starts the
 * event refresh and being disabled stops it, so the event display follows the component's own
 * lifetime and not the calls to Show.
 */
#pragma once

#include "core/text/qel_localization.h"
#include "outgame/progression/lobby/chapter_view_v2.h"
#include "outgame/screens/screen_util.h"

namespace Ostrevan::Outgame {

// The chapter map with the start button, and the three panels that open over it: sweep, weekday event and information.
class LobbyViewV2 : public Component {
public:
    // One handler may serve several buttons: backClickHandler covers six of them, and
    // bgClickHandler covers both the map and the background.
    struct ClickHandlers {
        Callback startClickHandler;
        ChapterStageViewV2::Handler stageClickHandler;
        Callback bgClickHandler;
        Callback backClickHandler;
        Callback userLevelClickHandler;
        Callback prevClickHandler, nextClickHandler;  // Not bound: the map turns its own pages.
        Callback etcClickHandler;
        Callback sweepModeClickHandler, sweep1ClickHandler, sweep10ClickHandler;
        Callback eventModeClickHandler;
        Callback infoModeClickHandler;
    };

    virtual void SetClickHandlers(const ClickHandlers& handlers);
    virtual void Show();
    virtual void UpdateView();
    void ResetView();
    // Only the energy timer is hidden on a pause; the next Show or UpdateView turns it on again.
    void Pause() { HideEnergyTimer(); }
    void HideEnergyTimer() { SetActive(_energyTimer, false); }
    // Runs whenever the view is shown, refreshed or reset.
    void SetStartTutorial(Callback startTutorial) { _startTutorial = std::move(startTutorial); }
    // False when there is no widget for the background effect.
    bool SetBgFxWidget(const std::function<void(Widget*)>& setFxBgWidget);
    // The result is -1 when there is no chapter map, so callers must check it before using it as a
    // stage id.
    int GetSelectedStageId() const { return _chapter ? _chapter->GetSelectedStageId() : -1; }

    void ShowLevelTooltip() { SetActive(_levelTooltip, true); }
    void HideLevelTooltip() { SetActive(_levelTooltip, false); }
    // The toggles work from the node's present state, and the view keeps no flag of its own that
    // could fall out of step with it.
    void ToggleLevelTooltip() { ToggleActive(_levelTooltip); }
    void ShowInfoTooltip() { SetActive(_infoTooltip, true); }
    void HideInfoTooltip() { SetActive(_infoTooltip, false); }
    void ToggleInfoTooltip() { ToggleActive(_infoTooltip); }
    void HideChapterTooltip();

    void ShowSweepMode();
    void HideSweepMode() { SetActive(_sweepMode, false); }
    void UpdateSweep(bool onOff);
    void ShowEventMode();
    void HideEventMode() { SetActive(_eventMode, false); }
    void OnStageStartResponse(bool success);
    void OnSweepStageResponse(bool success);

    // A field named here must also be declared below. Those wrapped in Optional may be left unset
    // in a scene, such as _bgFxWidget, for which SetBgFxWidget has a false result.
    OSV_FIELDS(_chapter, _start, _playCostLabel, Optional(_level), Optional(_levelTooltip), Optional(_energyTimer),
               _background, _sweep, _sweepOn, _sweepOff, _sweepMode, _sweepBg, _sweepClose, _sweep10, _sweep10CostLabel,
               _sweep1, _sweep1CostLabel, _event, _eventTypes, _eventLabel, _eventMode, _eventBg, _eventClose,
               _fx_eventDays, _info, _infoTooltip, _infoBg, _infoClose, Optional(_bgFxWidget))

private:
    // The handle is kept so that OnDisable can stop the endless loop, and each enabling starts a
    // new one.
    void OnEnable() override { _eventRefresh = StartStep(UpdatingEvent()); }
    void OnDisable() override { _eventRefresh.Stop(); }
    Task UpdatingEvent();
    void UpdateEvent();
    // The energy of one play.
    std::optional<int> GetPlayCost() const;

    Handle<ChapterViewV2> _chapter;
    Handle<ButtonHandler> _start;
    Handle<Label> _playCostLabel;
    Handle<ButtonHandler> _level;
    Handle<Node> _levelTooltip;
    Handle<Node> _energyTimer;
    Handle<ButtonHandler> _background;

    Handle<ButtonHandler> _sweep;
    // _sweepOn and _sweepOff are opposite looks of the sweep button, and UpdateSweep shows exactly
    // one of the two. _sweepMode is the panel itself.
    Handle<Node> _sweepOn, _sweepOff, _sweepMode;
    Handle<ButtonHandler> _sweepBg, _sweepClose, _sweep10, _sweep1;
    Handle<Label> _sweep10CostLabel, _sweep1CostLabel;

    Handle<ButtonHandler> _event;
    std::vector<Handle<Node>> _eventTypes;  // By weekday from Sunday, as `_fx_eventDays`.
    Handle<QelLocalization> _eventLabel;
    Handle<Node> _eventMode;
    Handle<ButtonHandler> _eventBg, _eventClose;
    // One entry for each weekday, shown in the event panel; ShowEventMode picks today's each time
    // it opens.
    std::vector<Handle<Node>> _fx_eventDays;

    Handle<ButtonHandler> _info;
    Handle<Node> _infoTooltip;
    Handle<ButtonHandler> _infoBg, _infoClose;
    Handle<Widget> _bgFxWidget;

    // The weekday last put on display. No weekday is -1, so the first refresh with the event on
    // always fills in the nodes and the text.
    int _eventDay = -1;
    Callback _startTutorial;
    StepHandle _eventRefresh;
};

}  // namespace Ostrevan::Outgame
