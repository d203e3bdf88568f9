/*
 * Starts and stops the whole chain of map tutorial steps. StartTutorial compares the user's
 * tutorial counter with the id range gathered from the chain, and PlayTutorial then shows the
 * overlay and plays the first step. While the chain runs, the overlay's message and the mode's
 * delete label trade heights; InitTutorial requests this, OnLateUpdate carries it out and
 * StopTutorial reverses it.
 */
#include "mapeditor/tutorial/map_tutorial_start.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/tutorial/listed_field.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "player/data_mngr.h"
#include "player/user.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

// The overlay keeps its message line to itself; its template binds it.
Node* MessageLabelOf(Outgame::OutgameTutorialUI* ui) {
    if (!ui) return nullptr;
    ListedField<Handle<Label>> messageLabel("_messageLabel");
    ui->ListFields(messageLabel);
    // The first test covers a field that was not found, the second a handle that holds no label.
    return messageLabel.Get() && *messageLabel.Get() ? (*messageLabel.Get())->node() : nullptr;
}

}  // namespace

bool MapTutorialStart::CanStart() {
    if (_on) return false;
    if (!Outgame::IOutgameHub::instance || Outgame::IOutgameHub::instance->IsTutorialOff()) return false;
    const DataMngr* dataMngr = DataMngr::instance();
    const User* user = dataMngr ? dataMngr->user() : nullptr;
    if (!user) return false;
    const int counter = user->tutorial;
    // Both ends are included, and gaps between steps are not looked at: with steps covering 10 to
    // 12 and 15 to 18, a counter of 13 still starts the chain.
    return GetMinTutorialId() <= counter && counter <= GetMaxTutorialId();
}

void MapTutorialStart::StartTutorial() {
    if (CanStart()) PlayTutorial();
}

int MapTutorialStart::GetMinTutorialId() {
    if (!_hasMinMaxTutorialIds) UpdateMinMaxTutorialIds();
    return _minTutorialId;
}

int MapTutorialStart::GetMaxTutorialId() {
    if (!_hasMinMaxTutorialIds) UpdateMinMaxTutorialIds();
    return _maxTutorialId;
}

void MapTutorialStart::UpdateMinMaxTutorialIds() {
    bool hasId = false;
    _minTutorialId = _maxTutorialId = 0;
    // The chain must end in null for this walk to finish. Its result is kept, so steps linked in
    // later do not change the range.
    for (const OutgameTutorial* step = _nextTutorial; step; step = step->nextTutorial()) {
        if (const int min = step->GetTutorialIdMin(); min > 0) {
            // The first id found replaces the initial 0, which would otherwise win every
            // comparison: ids 5 and 7 must give 5. The maximum needs no such care.
            _minTutorialId = hasId ? std::min(_minTutorialId, min) : min;
            hasId = true;
        }
        if (const int max = step->GetTutorialIdMax(); max > 0) _maxTutorialId = std::max(_maxTutorialId, max);
    }
    _hasMinMaxTutorialIds = true;
}

void MapTutorialStart::PlayTutorial() {
    // Makes CanStart refuse a second start while the chain runs.
    _on = true;
    SetTutorialUI(_ui, this);
    // The overlay is shown before PlayNextTutorial, so the first step finds it active.
    SetActive(_ui ? _ui->node() : nullptr, true);
    node()->SetActive(true);
    OutgameTutorial::PlayTutorial();
    PlayNextTutorial();
}

void MapTutorialStart::InitTutorial() {
    OutgameTutorial::InitTutorial();
    if (_mode) {
        _mode->TutorialButtonsOnOff(false);
        _mode->TutorialTrapButtonsOnOff(false, nullptr);
    }
    // The overlay's line is laid out only from the next frame on, so the exchange waits for it.
    _messageSwitchPending = _ui && !_messageSwitched;
}

void MapTutorialStart::OnLateUpdate() {
    // The request is used up by the first frame, so the exchange is tried once only.
    if (!std::exchange(_messageSwitchPending, false)) return;
    if (_on && !_messageSwitched) SwitchMessagePos();
}

void MapTutorialStart::StopTutorial() {
    _on = false;
    _messageSwitchPending = false;
    OutgameTutorial::StopTutorial();
    if (_mode) {
        // The exchange is its own inverse, so a second call puts both back; without a first one it
        // must not run.
        if (_ui && _messageSwitched) SwitchMessagePos();
        _mode->TutorialButtonsOnOff(true);
        _mode->TutorialTrapButtonsOnOff(true, nullptr);
    }
    SetActive(_ui ? _ui->node() : nullptr, false);
    node()->SetActive(false);
}

void MapTutorialStart::SwitchMessagePos() {
    if (!_mode || !_mode->deleteModeLabel) return;
    SwitchWidgetVerticalPos(_mode->deleteModeLabel->node(), MessageLabelOf(_ui));
    _messageSwitched = !_messageSwitched;
}

void MapTutorialStart::SwitchWidgetVerticalPos(Node* a, Node* b) {
    Widget* widgetA = a ? a->GetComponent<Widget>() : nullptr;
    Widget* widgetB = b ? b->GetComponent<Widget>() : nullptr;
    if (!widgetA || !widgetB) return;
    const auto swapSide = [](SideAnchor& x, SideAnchor& y) {
        std::swap(x.relative, y.relative);
        std::swap(x.absolute, y.absolute);
    };
    // One anchored widget is enough to choose this way. Only top and bottom are swapped, so the
    // horizontal placement stays.
    if (widgetA->isAnchored() || widgetB->isAnchored()) {
        swapSide(widgetA->bottomAnchor, widgetB->bottomAnchor);
        swapSide(widgetA->topAnchor, widgetB->topAnchor);
        widgetA->UpdateAnchors();
        widgetB->UpdateAnchors();
        return;
    }
    // Widgets placed by their position rather than by side anchors trade their heights instead, as laid out now.
    for (Node* node : {a, b}) {
        // Pending anchors are applied first, so that the positions read below are current.
        if (Anchor* anchor = node->GetComponent<Anchor>()) anchor->Apply();
    }
    Vec3 posA = a->Position();
    Vec3 posB = b->Position();
    // Heights of 120 and -40 become -40 and 120, while x and z stay with their node.
    std::swap(posA.y, posB.y);
    a->SetPosition(posA);
    b->SetPosition(posB);
}

}  // namespace Ostrevan::Ingame::UseMap
