/*
 * Fills in the lobby screen and reacts to start and sweep results. Show, UpdateView and ResetView
 * pass the work to the chapter map and then call the tutorial callback. Play costs come from the
 * stage type table through the map's current type, and a missing map or table entry is carried
 * along as an empty optional. Separately, a repeating step refreshes the weekday event once a
 * second while it runs.
 */
#include "outgame/progression/lobby/lobby_view_v2.h"

#include "core/tables/db_stage_type.h"
#include "outgame/screens/i_mode_ctrl_v2.h"
#include "player/event_mngr.h"

namespace Ostrevan::Outgame {
namespace {

// The cost is shown as a deduction: a cost of 5 for 10 runs gives "-50". No cost gives an empty
// text.
std::string CostText(std::optional<int> cost, int times) {
    return cost ? "-" + std::to_string(*cost * times) : "";
}

// The weekday serves as an index into the event node lists, so its numbering must match their
// order.
int Today() {
    return static_cast<int>(EventMngr::instance()->GetDayOfWeek());
}

}  // namespace

void LobbyViewV2::SetClickHandlers(const ClickHandlers& handlers) {
    // The map and the background button behind it share one background handler.
    if (_chapter) {
        _chapter->SetClickHandlers(handlers.stageClickHandler, handlers.bgClickHandler, handlers.etcClickHandler);
    }
    SetClickHandler(_start, handlers.startClickHandler);
    SetClickHandler(_level, handlers.userLevelClickHandler);
    SetClickHandler(_background, handlers.bgClickHandler);
    SetClickHandler(_sweep, handlers.sweepModeClickHandler);
    SetClickHandler(_sweep1, handlers.sweep1ClickHandler);
    SetClickHandler(_sweep10, handlers.sweep10ClickHandler);
    SetClickHandler(_event, handlers.eventModeClickHandler);
    SetClickHandler(_info, handlers.infoModeClickHandler);
    // The background and close buttons of all three panels go to the same back handler, so the
    // handler must find out for itself which panel is open.
    for (ButtonHandler* back : {_sweepBg, _sweepClose, _eventBg, _eventClose, _infoBg, _infoClose}) {
        SetClickHandler(back, handlers.backClickHandler);
    }
}

void LobbyViewV2::Show() {
    HideLevelTooltip();
    HideSweepMode();
    HideEventMode();
    if (_chapter) _chapter->ShowView();
    // Without a known cost the label keeps its former text instead of being blanked.
    if (const std::optional<int> cost = GetPlayCost()) SetText(_playCostLabel, CostText(cost, 1));
    SetActive(_energyTimer, true);
    Call(_startTutorial);
}

void LobbyViewV2::UpdateView() {
    if (_chapter) _chapter->UpdateView();
    // The lobby is first shown before the tables have loaded.
    if (const std::optional<int> cost = GetPlayCost()) SetText(_playCostLabel, CostText(cost, 1));
    SetActive(_energyTimer, true);
    Call(_startTutorial);
}

void LobbyViewV2::ResetView() {
    if (_chapter) _chapter->ResetView();
    Call(_startTutorial);
}

// The callback runs only if there is a widget to hand over; otherwise the caller learns from the
// false result that nothing was set.
bool LobbyViewV2::SetBgFxWidget(const std::function<void(Widget*)>& setFxBgWidget) {
    if (!_bgFxWidget) return false;
    Call(setFxBgWidget, _bgFxWidget.get());
    return true;
}

void LobbyViewV2::HideChapterTooltip() {
    if (_chapter) _chapter->HideTootips(nullptr);
}

void LobbyViewV2::ShowSweepMode() {
    SetActive(_sweepMode, true);
    // Both costs are read anew at each opening, because they follow the map's current stage type.
    // Here an unknown cost does clear the labels.
    SetText(_sweep10CostLabel, CostText(GetPlayCost(), 10));
    SetText(_sweep1CostLabel, CostText(GetPlayCost(), 1));
}

void LobbyViewV2::UpdateSweep(bool onOff) {
    SetActive(_sweepOn, onOff);
    SetActive(_sweepOff, !onOff);
}

void LobbyViewV2::ShowEventMode() {
    SetActive(_eventMode, true);
    ShowOnly(_fx_eventDays, Today());
}

void LobbyViewV2::OnStageStartResponse(bool success) {
    if (success) SoundMngr::Play(SoundType::Start);
}

void LobbyViewV2::OnSweepStageResponse(bool success) {
    // After a failure the sweep panel stays open.
    if (!success) return;
    HideSweepMode();
    SoundMngr::Play(SoundType::Start);
}

Task LobbyViewV2::UpdatingEvent() {
    // The loop has no end of its own; it runs until OnDisable stops the step.
    while (true) {
        UpdateEvent();
        co_await Seconds(1);
    }
}

void LobbyViewV2::UpdateEvent() {
    const bool isOn = EventMngr::instance()->IsOn();
    SetActive(_eventLabel, isOn);
    // The nodes and text change only when the day does. A day that begins while the event is off
    // isn't recorded, so it is picked up once the event comes on.
    if (!isOn || Today() == _eventDay) return;
    _eventDay = Today();
    ShowOnly(_eventTypes, _eventDay);
    if (_eventLabel) _eventLabel->SetTextId(EventMngr::instance()->GetDayOfWeekLocalId());
}

std::optional<int> LobbyViewV2::GetPlayCost() const {
    int cost = 0;
    // The table writes into cost, which is used only when the lookup succeeds, so a failed lookup
    // can't pass for a price of 0.
    if (_chapter && DbStageType::instance()->TryGetInt(_chapter->GetStageType(), DbStageType::Int::cost, cost)) {
        return cost;
    }
    return std::nullopt;
}

}  // namespace Ostrevan::Outgame
