/*
 * Carries out a tutorial's steps on the UI manager, which is looked up afresh at each call, so
 * that without one a step does nothing. Most steps first close their own call-out, then open the
 * next one or work a control as if the player had pressed it. The two summoning steps instead
 * start a task that waits for the battle's AI before it presses a card.
 */
#include "battle/ui/manager/tutorial.h"

#include "battle/ui/input/attack_button.h"
#include "battle/ui/input/joystick.h"
#include "battle/ui/manager/ui_mngr.h"

namespace Ostrevan::Ingame::UI {

namespace {

// Places in the UI manager's `eventUis`.
constexpr int kFollowHint = 4;
// Numbers may repeat under different names: 4 and 6 each serve two hints, so changing what stands
// at such a place in the list affects both steps.
constexpr int kSpBonusPopupHint = 4;
constexpr int kSpBonusReminder = 5;
constexpr int kAttackHint = 6;
constexpr int kSpBonusHint = 6;
constexpr int kSummonHint = 7;
constexpr int kSpPotionHint = 8;
constexpr int kSpPotionUsedHint = 9;
constexpr int kSwitchHint = 12;
constexpr int kRoamingHint = 13;
constexpr int kWyvelHint = 15;
constexpr int kSummonBlockHint = 18;

constexpr int kFirstCardIndex = 1;

// The UI manager, if there is one, with that call-out closed.
UIMngr* CloseHint(int index) {
    // The returned pointer tells callers only that a manager exists, not that a call-out was open,
    // so a step goes on even if its hint was closed before.
    UIMngr* ui = UIMngr::instance();
    if (ui) ui->HideEventUi(index);
    return ui;
}

// Takes a pointer to a layout member, so one body serves buttons and joysticks alike; the manager
// is itself a layout.
template <class Control>
void ShowControl(Handle<Control> UILayout::*control, bool onOff) {
    if (UIMngr* ui = UIMngr::instance()) SetActive((ui->*control).get(), onOff);
}

}  // namespace

void Tutorial::BlockSummon() {
    if (UIMngr* ui = UIMngr::instance()) ui->EnableSkillButtons(false);
}

void Tutorial::DeleteSummonBlock() {
    if (UIMngr* ui = CloseHint(kSummonBlockHint)) ui->EnableSkillButtons(true);
}

void Tutorial::Summon() {
    if (CloseHint(kSummonHint)) StartStep(ReseveSummon(kFirstCardIndex));
}

void Tutorial::WyvelSkill() {
    if (CloseHint(kWyvelHint)) StartStep(ReseveSummon(UIMngr::WyvelCardIndex));
}

Task Tutorial::ReseveSummon(int index) {
    // Held as a handle because the wait can span many frames, in which the manager may go. It is
    // therefore tested before each look and again before the press.
    const Handle<UIMngr> ui = UIMngr::instance();
    while (ui && !ui->IsAiUpdateOn()) co_await NextFrame();
    if (ui) ui->SkillButton(index);
}

void Tutorial::ShowFollow() {
    ShowControl(&UIMngr::follow, true);
}
void Tutorial::HideFollow() {
    ShowControl(&UIMngr::follow, false);
}
void Tutorial::ShowAttack() {
    ShowControl(&UIMngr::attack, true);
}
void Tutorial::HideAttack() {
    ShowControl(&UIMngr::attack, false);
}
void Tutorial::ShowCameraJoystick() {
    ShowControl(&UIMngr::cameraJoystick, true);
}
void Tutorial::HideCameraJoystick() {
    ShowControl(&UIMngr::cameraJoystick, false);
}

void Tutorial::SelectSpBonusPopup() {
    if (UIMngr* ui = CloseHint(kSpBonusPopupHint)) ui->DisableEventUi(kSpBonusReminder);
}

void Tutorial::SelectSpBonus() {
    if (UIMngr* ui = CloseHint(kSpBonusHint)) ui->ShowEventUi(kSpPotionHint);
}

void Tutorial::UseSpPotion() {
    if (UIMngr* ui = CloseHint(kSpPotionHint)) ui->ShowEventUi(kSpPotionUsedHint);
}

void Tutorial::FollowPress() {
    UIMngr* ui = CloseHint(kFollowHint);
    // The hint is closed by now even if the layout has no such button.
    if (!ui || !ui->follow) return;
    // The button may still be hidden from an earlier step, so it is shown before the toggle.
    ShowFollow();
    ui->FollowToggle();
}

void Tutorial::AttackPress() {
    UIMngr* ui = CloseHint(kAttackHint);
    if (!ui || !ui->attack) return;
    ShowAttack();
    ui->AttackButton();
    // The attack is given by the line above; the button is then put in its pressed state as well.
    ui->attack->MakePressed();
}

void Tutorial::HideSwitchText() {
    CloseHint(kSwitchHint);
}

void Tutorial::RoamingFollow() {
    UIMngr* ui = CloseHint(kRoamingHint);
    // Unlike the earlier follow step, this one leaves the button's visibility alone.
    if (ui && ui->follow) ui->FollowToggle();
}

void Tutorial::SetCardSummonTutorial(int index) {
    if (UIMngr* ui = UIMngr::instance()) ui->SetCardSummonTutorial(index);
}

void Tutorial::ClearCardSummonTutorial() {
    if (UIMngr* ui = UIMngr::instance()) ui->ClearCardSummonTutorial();
}

}  // namespace Ostrevan::Ingame::UI
