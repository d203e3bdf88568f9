/*
 * Turns a tap on a box button into a request, then a box shown on screen, then a refreshed key
 * count. Open locks mode changes before it asks, and the lock is held until OpenBoxResponse fails
 * or OnCloseBox runs. An attached tutorial makes the request itself but answers through the same
 * callback, so both routes end alike. Attaching or detaching a tutorial redraws the buttons,
 * because the keys it lends are added only when drawing.
 */
#include "outgame/competitive/league/reward_mode.h"

#include "outgame/shell/widgets/outgame_hub.h"
#include "player/data_mngr.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

void RewardMode::UpdateRewardMode() {
    const User* user = CurrentUser();
    user ? Set(user->boxKey, user->goldKey) : Set(0, 0);
}

void RewardMode::Set(int boxKey, int goldKey) {
    // The tutorial opens its box whatever the keys, so the box it is about shows a box's worth more.
    if (_tutorial) {
        // The loan changes only the local copies passed to the buttons, never the user's own keys.
        if (_tutorial->_goldKey) {
            goldKey += DbBox::GetKeyCost(BoxType::BigBox);
        } else {
            boxKey += DbBox::GetKeyCost(BoxType::CommonBox);
        }
    }
    if (_boxButton) _boxButton->Set(BoxType::CommonBox, boxKey);
    if (_bigBoxButton) _bigBoxButton->Set(BoxType::BigBox, goldKey);
}

void RewardMode::OnBoxOpen() {
    Open(BoxType::CommonBox);
}

void RewardMode::OnBigBoxOpen() {
    Open(BoxType::BigBox);
}

void RewardMode::Open(BoxType type) {
    DataMngr* data = DataMngr::instance();
    if (!_openBox || !data || !CanRequestToServer()) return;
    const bool bigBox = type == BoxType::BigBox;
    // The answer can arrive after this screen is gone, so the callback holds a Handle and does
    // nothing once that is empty.
    const auto response = [self = Handle(this)](bool success) {
        if (self) self->OpenBoxResponse(success);
    };
    if (_tutorial) {
        // The tutorial lends the keys of its own box only.
        if (_tutorial->_goldKey != bigBox) {
            if (data->ui()) data->ui()->ShowError_NotEnoughKey();
            return;
        }
        // Locked before the request goes out, so that even an answer given at once finds the lock
        // in place to release. The box is set first for the same reason: the response shows it.
        OnLockModeChange();
        _openBox->SetBox(static_cast<int>(type), bigBox);
        _tutorial->BoxOpenClicked(response);
        return;
    }
    if (data->IsTooManyWithErrMsg()) return;
    OnLockModeChange();
    _openBox->SetBox(static_cast<int>(type), bigBox);
    bigBox ? data->OpenBigBox(response) : data->OpenBox(response);
}

void RewardMode::OpenBoxResponse(bool success) {
    const DataMngr* data = DataMngr::instance();
    // A successful answer without a reward ends here too. The box is never shown in these cases,
    // so OnCloseBox will not run, and the tutorial must be told and the lock released now.
    if (!success || !_openBox || !data || !data->HasReward()) {
        if (_tutorial) _tutorial->BoxClosed();
        OnUnlockModeChange();
        return;
    }
    _openBox->Show([self = Handle(this)] {
        if (self) self->OnCloseBox();
    });
}

void RewardMode::OnCloseBox() {
    if (_tutorial) _tutorial->BoxClosed();
    UpdateRewardMode();
    OnUnlockModeChange();
}

void RewardMode::SetTutorial(OutgameTutorialReward* tutorial) {
    _tutorial = tutorial;
    UpdateRewardMode();
}

void RewardMode::ClearTutorial(const OutgameTutorialReward* tutorial) {
    // A step that clears itself late, after another has attached, leaves the newer one in place.
    if (_tutorial == tutorial) _tutorial = nullptr;
    UpdateRewardMode();
}

void RewardMode::SetTutorial(TutorialRole role, Component* step) {
    // A step of another type casts to null, which detaches the current tutorial.
    if (role == TutorialRole::Reward) SetTutorial(dynamic_cast<OutgameTutorialReward*>(step));
}

void RewardMode::ClearTutorial(TutorialRole role, const Component* step) {
    if (role == TutorialRole::Reward) ClearTutorial(dynamic_cast<const OutgameTutorialReward*>(step));
}

Button* RewardMode::GetBoxButton(bool bigBox) {
    const BoxButton* box = bigBox ? _bigBoxButton.get() : _boxButton.get();
    return box ? box->button.get() : nullptr;
}

bool RewardMode::CanRequestToServer() const {
    IOutgameHub* hub = IOutgameHub::instance;
    return hub && hub->CanChangeMode();
}

void RewardMode::OnLockModeChange() {
    if (IOutgameHub* hub = IOutgameHub::instance) hub->LockModeChange(this);
}

void RewardMode::OnUnlockModeChange() {
    if (IOutgameHub* hub = IOutgameHub::instance) hub->UnlockModeChange(this);
}

void RewardMode::BoxRewardResponse(bool success, int /*gemUp*/) {
    DataMngr* data = DataMngr::instance();
    if (!success || !data) return OnUnlockModeChange();
    // Always asks for the common box, and joins the usual path at OpenBoxResponse.
    data->OpenBox([self = Handle(this)](bool opened) {
        if (self) self->OpenBoxResponse(opened);
    });
}

void RewardMode::GemUpdate() {
    if (IOutgameHub* hub = IOutgameHub::instance) hub->UpdateGem();
}

void RewardMode::OnCreate() {
    if (_boxButton && _boxButton->button) _boxButton->button->onClick.Add(this, [this] { OnBoxOpen(); });
    if (_bigBoxButton && _bigBoxButton->button) _bigBoxButton->button->onClick.Add(this, [this] { OnBigBoxOpen(); });
}

void RewardMode::OnDisable() {
    StopAllSteps();
}

}  // namespace Ostrevan::Outgame
