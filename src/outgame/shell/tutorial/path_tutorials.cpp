/*
 * Leads the player along buttons, ending each step on a click or a purchase instead of a counter.
 * PlayTutorial hands on at once if what the step needs is missing; otherwise it turns the step on,
 * unlocks the way in and places the arrow. Path steps then move the arrow in every late update,
 * while Guide registers them with the screens concerned.
 */
#include "outgame/shell/tutorial/path_tutorials.h"

namespace Ostrevan::Outgame {

namespace {

void Lock(ButtonLock* button, bool locked) {
    if (button) button->SetTutorialLock(locked);
}

}  // namespace

void OutgameTutorialMode::InitTutorial() {
    OutgameTutorial::InitTutorial();
    SetActive(_noTouch, false);
}

void OutgameTutorialMode::PlayTutorial() {
    OutgameTutorial::PlayTutorial();
    Button* button = _buttonToMode ? _buttonToMode->button() : nullptr;
    if (!button || !_mode || _mode->IsActive()) return HandOn();

    Turn(true);
    AwaitClick(*button, [this] { OnClick(); });
    // The head of the chain may hold marked buttons locked, so the one the player needs now is
    // released.
    Lock(_buttonToMode, false);
    if (_tutorialUi) _tutorialUi->ShowArrow(button->node(), _arrowOffset);
}

void OutgameTutorialMode::OnClick() {
    if (_on) HandOn();
}

void OutgameTutorialMode::Guide(bool onOff) {
    SetActive(_noTouch, onOff);
    RegisterWith(_leagueMode, TutorialRole::Reward, this, onOff);
}

void PathTutorial::SetButton(int index, Button* button) {
    // Buttons are taken only while the step is on; one handed in earlier is ignored.
    if (_on && HasEntry(index)) _buttonInfos[index].button = button;
}

bool PathTutorial::CanClick(int index, const Button* button) const {
    // Refuses only a button that differs from the one in the path. While the step is off, or its
    // entry is still empty, any button passes.
    return !_on || !button || !ButtonAt(index) || ButtonAt(index) == button;
}

void PathTutorial::UpdateArrow() {
    if (!_tutorialUi) return;
    // Searches from the end, as earlier buttons can stay visible behind later ones. With 0 and 2
    // visible out of five, it tries 4 and 3 and stops at 2.
    for (int index = static_cast<int>(_buttonInfos.size()) - 1; index >= 0; --index) {
        const ButtonInfo& info = _buttonInfos[index];
        if (!info.button || !info.button->node()->IsActiveInTree()) continue;
        OnReached(index);
        return PointAt(info.button.get(), info.arrowOffset);
    }
    _tutorialUi->HideArrow();
}

void PathTutorial::OnLateUpdate() {
    if (_on) UpdateArrow();
}

void OutgameTutorialCharacter::PlayTutorial() {
    OutgameTutorial::PlayTutorial();
    Button* levelUp = ButtonAt(_levelUpButtonIndex);
    if (!levelUp) return HandOn();

    // Reset before UpdateArrow, which may reach the locking index at once; a replay can thus lock
    // again.
    _rewardModeLocked = false;
    Turn(true);
    AwaitClick(*levelUp, [this] { OnLevelUpButtonClicked(); });
    Lock(_buttonToCharacterMode, false);
    UpdateArrow();
}

void OutgameTutorialCharacter::OnLevelUpButtonClicked() {
    if (_on) HandOn();
}

void OutgameTutorialCharacter::Guide(bool onOff) {
    for (const Node* screen : {_runeMode, _deckMode}) RegisterWith(screen, TutorialRole::Character, this, onOff);
}

void OutgameTutorialCharacter::OnReached(int index) {
    // The flag is set only once the index is high enough. With a first index of 1, index 0 changes
    // nothing, the first 1 locks, and later frames return here.
    if (index < _characterModeFirstButtonIndex || std::exchange(_rewardModeLocked, true)) return;
    Lock(_buttonToRewardMode, true);
}

void OutgameTutorialShop::PlayTutorial() {
    OutgameTutorial::PlayTutorial();
    // Only the place in the path must exist; its button may come later through SetGoodsButton.
    if (!HasEntry(_shopGoodsButtonIndex)) return HandOn();

    _characterModeLocked = false;
    Turn(true);
    Lock(_buttonToShopMode, false);
    UpdateArrow();
}

void OutgameTutorialShop::OnBuyComplete() {
    if (_on) HandOn();
}

void OutgameTutorialShop::Guide(bool onOff) {
    RegisterWith(_shopMode, TutorialRole::Shop, this, onOff);
    IgnoreButtonClick(_tapToCharacterMode, onOff);
}

void OutgameTutorialShop::OnReached(int index) {
    if (index < _shopGoodsButtonIndex || std::exchange(_characterModeLocked, true)) return;
    // Ends the block set by Guide once the goods button is reached; from here the lock below takes
    // over.
    IgnoreButtonClick(_tapToCharacterMode, false);
    Lock(_buttonToCharacterMode, true);
}

}  // namespace Ostrevan::Outgame
