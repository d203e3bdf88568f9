// Markers, call-outs and notices.
#include <algorithm>
#include <utility>

#include "battle/ui/hud/event_tween.h"
#include "battle/ui/hud/hud_util.h"
#include "battle/ui/hud/ingame_popup.h"
#include "battle/ui/hud/kill_log.h"
#include "battle/ui/hud/target.h"
#include "battle/ui/manager/ui_mngr.h"
#include "battle/ui/panels/sprinter_set.h"
#include "core/text/db_local.h"

namespace Ostrevan::Ingame::UI {

namespace {

Task EventTargeting(Handle<Target> marker, float duration) {
    co_await Seconds(duration);
    if (marker) marker->Set(nullptr);
}

Task WaveTimer(Handle<Sprite> banner, float duration) {
    co_await Seconds(duration);
    SetActive(banner, false);
}

}  // namespace

void UIMngr::ShowTarget(const void* targetView, Node* anchor) {
    _target = targetView;
    if (target) target->Set(anchor);
}

void UIMngr::HideTarget(const void* targetView) {
    if (targetView == _target) ShowTarget(nullptr, nullptr);
}

void UIMngr::ShowEventTarget(Node* anchor, float duration) {
    _eventTargeting.Stop();
    if (!eventTarget) return;
    eventTarget->Set(anchor);
    _eventTargeting = StartStep(EventTargeting(eventTarget, duration));
}

EventTween* UIMngr::GetEventUi(int index) const {
    return index >= 0 && index < std::ssize(eventUis) ? eventUis[index].get() : nullptr;
}

bool UIMngr::IsEventUiOn(int index) {
    return IsShown(GetEventUi(index));
}

void UIMngr::ShowEventUi(int index) {
    EventTween* callOut = GetEventUi(index);
    if (!callOut) return;
    // The start banner stands across the top of the middle, where the call-outs show: one asked for meanwhile, as the
    // stick's at the start, waits for it to go rather than be read through it.
    if (IsShown(start.get())) {
        if (std::ranges::find(_callOutsAfterStart, index) == _callOutsAfterStart.end())
            _callOutsAfterStart.push_back(index);
        return;
    }
    // Call-outs of one row stand in one place and differ in size, so a passing one that another would half cover
    // gives way to it, as it would soon have done.
    for (EventTween* other : eventUis) {
        if (other && other != callOut && other->duration > 0 && IsShown(other) &&
            other->node()->Parent() == callOut->node()->Parent())
            other->StopEvent(true);
    }
    callOut->ShowEvent();
}

void UIMngr::ShowCallOutsAfterStart() {
    if (_callOutsAfterStart.empty() || IsShown(start.get())) return;
    const std::vector<int> waiting = std::exchange(_callOutsAfterStart, {});
    for (const int index : waiting) ShowEventUi(index);
}

void UIMngr::HideEventUi(int index) {
    std::erase(_callOutsAfterStart, index);
    if (EventTween* callOut = GetEventUi(index)) callOut->StopEvent(false);
}

void UIMngr::DisableEventUi(int index) {
    std::erase(_callOutsAfterStart, index);
    if (EventTween* callOut = GetEventUi(index)) callOut->Disable();
}

void UIMngr::ShowWave(const std::string& waveSprite) {
    if (waveSprite.empty() || !wave) return;
    _wave.Stop();
    wave->SetSpriteName(waveSprite);
    wave->MakePixelPerfect();
    SetActive(wave, true);
    RestartAll(OwnTweens(wave->node()));
    _wave = StartStep(WaveTimer(wave, _waveTextTime));
}

bool UIMngr::ShowDestroyBldgPopup(Action onClickYes, Action onClickNo) {
    if (!destroyBldgPopup) return false;
    destroyBldgPopup->Show(std::move(onClickYes), std::move(onClickNo), true);
    return true;
}

std::string UIMngr::MessageText(int localId, const std::string& defaultText) {
    std::string text = localId > 0 ? DbLocal::instance()->GetStr(localId) : "";
    return text.empty() ? defaultText : text;
}

void UIMngr::ShowNotice(const TimedNotice& notice) {
    if (notice.has && msgMngr) msgMngr->ShowOnce(MessageText(notice.localId, notice.text), notice.time);
}

void UIMngr::ShowMessage_LeaderAura(int survivalCardCount) {
    switch (survivalCardCount) {
        case 5: return ShowNotice(leaderAura5Msg);
        case 6: return ShowNotice(leaderAura6Msg);
        case 7: return ShowNotice(leaderAura7Msg);
    }
}

void UIMngr::AddKillLog(bool isMonster) {
    if (killLog) killLog->AddKillLog(isMonster);
}

void UIMngr::ShowBattleUnitCounts(int myTeamCount, int monsterCount) {
    if (killLog) killLog->ShowBattleUnitCounts(myTeamCount, monsterCount);
}

void UIMngr::SetSprinterName(int index, const std::string& name) {
    if (sprinterSet) sprinterSet->SetName(index, name);
}

void UIMngr::SetSprinter(int index, bool isMe) {
    if (sprinterSet) sprinterSet->SetSprinter(index, isMe);
}

void UIMngr::SetSprinterProgress(int index, bool isMe, int rank, bool goalIn, bool onBoss, float progress,
                                 float playTime, bool alive) {
    if (sprinterSet) sprinterSet->SetProgress(index, isMe, rank, goalIn, onBoss, progress, playTime, alive);
}

}  // namespace Ostrevan::Ingame::UI
