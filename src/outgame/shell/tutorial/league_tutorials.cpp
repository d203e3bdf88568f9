/*
 * Guides the player through the league's screens, with one class for each kind of step. A step's
 * Guide switches its help on or off and registers the step with the screens it guides, which can
 * then call it back. Steps whose arrow depends on what is visible aim it again in every late
 * update. A step moves on through HandOn, and gives up through StopTutorialAll when something it
 * needs is missing.
 */
#include "outgame/shell/tutorial/league_tutorials.h"

#include "core/text/db_local.h"
#include "player/data_mngr.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

namespace {

void ShowPreview(const Node* reward, int tutorialId, bool onOff) {
    ITutorialRewardPreview* preview = FaceOf<ITutorialRewardPreview>(reward);
    if (preview) onOff ? preview->Set(tutorialId) : preview->Hide();
}

void RegisterWithBadges(NewCountMngr* badges, const Component* step, bool onOff) {
    if (badges) onOff ? badges->SetTutorial(step) : badges->ClearTutorial(step);
}

}  // namespace

void OutgameTutorialMapSetting::OnLateUpdate() {
    if (_on) UpdateArrow();
}

void OutgameTutorialMapSetting::Guide(bool onOff) {
    SetActive(_help, onOff);
    RegisterWith(_leagueMode, TutorialRole::MapSetting, this, onOff);
    if (onOff) UpdateArrow();
}

void OutgameTutorialScene::UpdateArrow() {
    // While _hideArrowIfOn is visible no target is passed; OnLateUpdate repeats the test, so the
    // arrow returns once that node is gone.
    PointAt(_hideArrowIfOn && _hideArrowIfOn->IsActiveInTree() ? nullptr : _arrowTarget.get());
}

void OutgameTutorialScene::OnLateUpdate() {
    if (_on) UpdateArrow();
}

void OutgameTutorialScene::Guide(bool onOff) {
    SetActive(_help, onOff);
    RegisterWith(_leagueMode, TutorialRole::Scene, this, onOff);
    ShowPreview(_reward, _tutorialId, onOff);
    if (onOff) UpdateArrow();
}

int OutgameTutorialPlay::GetTutorialId() const {
    const User* user = CurrentUser();
    // With a range of 10 to 14, a counter of 8 gives 10, 12 gives 12 and 20 gives 14.
    return user ? Clamp(user->tutorial, _tutorialIdMin, _tutorialIdMax) : _tutorialIdMin;
}

void OutgameTutorialPlay::InitTutorial() {
    OutgameTutorial::InitTutorial();
    SetActive(_help, false);
}

void OutgameTutorialPlay::PlayTutorial() {
    OutgameTutorial::PlayTutorial();
    const User* user = CurrentUser();
    if (!_leagueMode || !user || user->tutorial < _tutorialIdMin) return StopTutorialAll();
    // The range includes both ends: with 10 to 14, a counter of 14 still turns the step on, 15
    // hands on, and 9 has already stopped above.
    user->tutorial > _tutorialIdMax ? HandOn() : Turn(true);
}

void OutgameTutorialPlay::OnEnable() {
    if (!_on) return;
    // The counter may have moved while the screen was hidden, so the step either hands on or
    // refreshes the preview for the current id.
    const User* user = CurrentUser();
    if (!user) return StopTutorialAll();
    user->tutorial > _tutorialIdMax ? HandOn() : ShowPreview(_reward, GetTutorialId(), true);
}

void OutgameTutorialPlay::Guide(bool onOff) {
    SetActive(_help, onOff);
    RegisterWith(_leagueMode, TutorialRole::Play, this, onOff);
    ShowPreview(_reward, GetTutorialId(), onOff);
}

void OutgameTutorialRevenge::InitTutorial() {
    NumberedTutorial::InitTutorial();
    SetActive(_helpAtButton, false);
}

void OutgameTutorialRevenge::UpdateArrow() {
    // The arrow leads to the revenge button only while the list is closed.
    PointAt(_revengeMode && !_revengeMode->IsActive() ? _revengeModeButton.get() : nullptr);
}

void OutgameTutorialRevenge::SetTargetButton(const Button* button) {
    if (!_on || !_helpAtButton) return;
    // The marker is moved under the given button, at its origin; without a button it keeps its
    // parent and is just hidden.
    if (button) {
        _helpAtButton->SetParent(button->node(), false);
        _helpAtButton->SetLocalPosition(kZero3);
    }
    _helpAtButton->SetActive(button != nullptr);
}

void OutgameTutorialRevenge::OnLateUpdate() {
    if (_on) UpdateArrow();
}

void OutgameTutorialRevenge::Guide(bool onOff) {
    SetActive(_help, onOff);
    // Hidden on both changes, as the marker waits for SetTargetButton to name an entry.
    SetActive(_helpAtButton, false);
    RegisterWithBadges(_newCountMngr, this, onOff);
    for (const Node* screen : {_revengeMode, _leagueMode}) RegisterWith(screen, TutorialRole::Revenge, this, onOff);
    if (onOff) UpdateArrow();
}

void OutgameTutorialReward::InitTutorial() {
    NumberedTutorial::InitTutorial();
    if (!_helpLabel) return;
    const std::string text = DbLocal::instance()->GetStr(_helpLocalId);
    // An empty result keeps the text that the label already has.
    if (!text.empty()) _helpLabel->SetText(text);
}

void OutgameTutorialReward::BoxOpenClicked(Response openBoxResponse) {
    if (!_on) return;
    if (_tutorialUi) _tutorialUi->HideArrow();
    // Stored before the request, so an answer that comes at once finds it.
    _openBoxResponse = std::move(openBoxResponse);

    DataMngr* data = DataMngr::instance();
    if (!data) {
        CompleteResponse(false, 0, 0);
        return StopTutorialAll();
    }
    // The handle is tested when the answer comes, so a step destroyed in the meantime isn't
    // touched.
    const auto respond = [self = Handle(this)](bool success, int gem, int key) {
        if (self) self->CompleteResponse(success, gem, key);
    };
    data->CompleteTutorial(_tutorialId, respond, false);
}

void OutgameTutorialReward::CompleteResponse(bool success, int /*gem*/, int /*key*/) {
    // Emptied before the call, so a response runs at most once, and a new one stored during the
    // call isn't lost.
    if (const Response response = std::exchange(_openBoxResponse, nullptr)) response(success);
}

void OutgameTutorialReward::BoxClosed() {
    // The step moves on when the box closes, not when the id is completed, so it stays on while
    // the box is open.
    if (_on) HandOn();
}

void OutgameTutorialReward::Guide(bool onOff) {
    SetActive(_help, onOff);
    for (const Node* screen : {_rewardMode, _leagueMode}) RegisterWith(screen, TutorialRole::Reward, this, onOff);
    RegisterWithBadges(_newCountMngr, this, onOff);
    if (!onOff || !_tutorialUi) return;

    // The screen may still be closed, so the arrow is set whether or not the button is shown.
    IRewardBoxScreen* boxes = FaceOf<IRewardBoxScreen>(_rewardMode);
    const Button* box = boxes ? boxes->GetBoxButton(_goldKey) : nullptr;
    _tutorialUi->ShowArrow(box ? box->node() : nullptr, {});
}

}  // namespace Ostrevan::Outgame
