/*
 * Shows the tutorial's arrow and message, and ties a chain of steps to the UI they share. The
 * arrow follows its target each frame, and the message is put together again from its stored body
 * and count when either changes. Each step holds the first and the next step, so TellAll reaches
 * the whole chain from any of them.
 */
#include "outgame/shell/widgets/outgame_tutorial.h"

#include "core/text/db_local.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"

namespace Ostrevan::Outgame {

void OutgameTutorialUI::ShowArrow(Node* arrowTarget, const Vec3& offset) {
    // A new target gets a new glide time; a new offset on the same target goes on with the current
    // glide.
    if (arrowTarget != _arrowTarget) _smoothTime.reset();
    _arrowTarget = arrowTarget;
    _arrowOffset = offset;
    // Placed before it is shown, so it does not appear at its old position first.
    UpdateArrowPos();
    SetActive(_arrowTr, HasArrowTarget());
}

void OutgameTutorialUI::HideArrow() {
    _arrowTarget = nullptr;
    SetActive(_arrowTr, false);
}

void OutgameTutorialUI::OnUpdate() {
    if (_arrowTr && _arrowTr->IsActive()) HasArrowTarget() ? UpdateArrowPos() : HideArrow();
}

void OutgameTutorialUI::UpdateArrowPos() {
    if (!_arrowTarget || !_arrowTr) return;
    const Vec3 goal = _arrowTarget->TransformPoint(_arrowOffset);
    // The first placement jumps, since there is no earlier position to glide from. Later ones
    // glide if _showArrowMove is set.
    if (!_showArrowMove || !std::exchange(_hasArrowPos, true)) return _arrowTr->SetPosition(goal);

    if (!_smoothTime) {
        _arrowVelocity = {};
        // Worked out once per target from the distance at the start: 6 units at speed 3 give 2,
        // but never less than kShortestGlide.
        _smoothTime = std::max(glm::distance(_arrowTr->Position(), goal) / _arrowMoveSpeed, kShortestGlide);
    }
    _arrowTr->SetPosition(SmoothDamp(_arrowTr->Position(), goal, _arrowVelocity, *_smoothTime, Time::DeltaTime()));
}

void OutgameTutorialUI::ShowMessage(int msgLocalId, const std::string& defaultMsg) {
    _messageBody = msgLocalId > 0 ? DbLocal::instance()->GetStr(msgLocalId) : "";
    if (_messageBody.empty()) _messageBody = defaultMsg;
    // Must come before UpdateMessage, which skips an inactive label.
    SetActive(_messageLabel, true);
    UpdateMessage();
}

void OutgameTutorialUI::HideMessage() {
    _messageBody.clear();
    if (_messageLabel) _messageLabel->SetText("");
    SetActive(_messageLabel, false);
}

void OutgameTutorialUI::InitCount(int totalCount) {
    _totalCount = totalCount;
    SetCount(0);
}

void OutgameTutorialUI::SetCount(int count) {
    _count = count;
    UpdateMessage();
}

void OutgameTutorialUI::Hide() {
    HideArrow();
    HideMessage();
    InitCount(0);
}

void OutgameTutorialUI::UpdateMessage() {
    if (!_messageLabel || !_messageLabel->node()->IsActive()) return;
    // Body "Tap" with count 1 of 3 reads "Tap (1/3)"; a total of 0 leaves the count out.
    _messageLabel->SetText(_messageBody + (_totalCount > 0 ? FormatText(" ({0}/{1})", _count, _totalCount) : ""));
}

void OutgameTutorial::SetTutorialUI(OutgameTutorialUI* tutorialUi, OutgameTutorial* firstTutorial) {
    // Clears the old UI while this step still points to it.
    HideOverlay();
    for (OutgameTutorial* step = this; step; step = step->_nextTutorial) {
        step->_tutorialUi = tutorialUi;
        step->_firstTutorial = firstTutorial;
    }
}

void OutgameTutorial::HideOverlay() {
    if (_tutorialUi) _tutorialUi->Hide();
}

void OutgameTutorial::TellAll(void (OutgameTutorial::*operation)()) {
    HideOverlay();
    // The next step is read after the operation has run, so the operation must not destroy its
    // step.
    for (OutgameTutorial* step = _firstTutorial; step; step = step->_nextTutorial) (step->*operation)();
}

}  // namespace Ostrevan::Outgame
