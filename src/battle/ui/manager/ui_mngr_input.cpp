// The player's touches, turned into commands for the model and the camera.
#include "battle/ui/hud/hud_util.h"
#include "battle/ui/hud/kill_log.h"
#include "battle/ui/input/attack_button.h"
#include "battle/ui/input/joystick.h"
#include "battle/ui/input/skill_button.h"
#include "battle/ui/manager/ui_mngr.h"
#include "battle/ui/panels/defense_input_mngr.h"
#include "battle/ui/panels/sprinter_set.h"
#include "battle/view/camera/cam_mngr.h"
#include "core/shared_obj_on_off_ctrl.h"
#include "engine/render/camera.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"

namespace Ostrevan::Ingame::UI {

using View::CamMngr;

namespace {

constexpr char kFollowOnSprite[] = "follow On";
constexpr char kFollowOffSprite[] = "bt_follow_off";
constexpr char kPullSwitchLeverSprite[] = "ico_lever";
constexpr char kPullSwitchBoxSprite[] = "ico_chest_gold";

}  // namespace

void UIMngr::WireControls() {
    const auto onClick = [this](Button* button, void (UIMngr::*operation)()) {
        if (button) button->onClick.Add(this, std::bind_front(operation, this));
    };
    onClick(pause, &UIMngr::PauseButton);
    onClick(pullSwitch, &UIMngr::PullSwitchButton);
    onClick(follow, &UIMngr::FollowToggle);
    onClick(followOn, &UIMngr::FollowToggle);
    onClick(cameraIn, &UIMngr::CameraToggle);
    onClick(settingButton, &UIMngr::ShowIngameSetting);
    if (attack) attack->onPress.Add(this, [this] { AttackButton(); });
    if (pullSwitch) _pullSwitchOnOffCtrl = pullSwitch->node()->GetComponent<SharedObjOnOffCtrl>();

    // The template binds the sticks' other events, which carry no vector.
    if (moveJoystick) moveJoystick->onMove.Add(this, [this] { JoyStickMove(moveJoystick->move()); });
    if (cameraJoystick) cameraJoystick->onMove.Add(this, [this] { CameraMove(cameraJoystick->move()); });
}

void UIMngr::WireSkillButtons() {
    if (!skillGrid && !wyvelSkill) return;
    _skills = {wyvelSkill};
    if (skillGrid) {
        for (UI::SkillButton* skill : skillGrid->GetComponentsInChildren<UI::SkillButton>(true)) {
            if (skill != wyvelSkill) _skills.emplace_back(skill);
        }
    }
    for (int index = 0; index < std::ssize(_skills); ++index) {
        UI::SkillButton* skill = _skills[index];
        if (!skill || !skill->button) continue;
        skill->button->onClick.Add(this, [this, index] { SkillButton(index); });
        skill->SetManaSpriteName(manaOnSpriteName, manaOffSpriteName);
    }
}

void UIMngr::InputOnOff(bool onOff, bool withUi) {
    _blockInput = !onOff;
    // Only a move that the stick began: the camera blocks input on its own clock, by frames, and a move that came
    // from elsewhere must end on a step of its own.
    if (!onOff && _stickMoving) JoyStickMoveEnd();
    _heldStick.Reset();
    if (withUi) ShowButtons(onOff);
}

void UIMngr::ShowLeaderUI(bool onOff) {
    _leaderUI = onOff;
    ShowButtons(onOff);
}

void UIMngr::ShowButtons(bool onOff) {
    const bool shown = onOff && !_blockInput && _leaderUI;
    // A hidden button would never hear of its release.
    if (!shown && attack && attack->state() == Button::State::Pressed) OnReleaseAttackButton();
    SetActive(leaderTopRoot, shown);
    // A defence battle has a castle for a leader, and a panel of its own in place of the controls.
    for (Node* root : {buttonsRoot, leaderBottomRoot}) SetActive(root, shown && !IsShown(defenseInputMngr));
    if (shown) PlaceCounters(IsShown(defenseInputMngr));
    SetActive(killLog, shown && !IsOnSprint());
    SetActive(sprinterSet, shown && IsOnSprint());
    if (shown) return;
    for (UI::SkillButton* skill : _skills) SetActive(skill, false);
}

// The waves of a defence battle come in over a top corner of the field, the right one as a rule, where the hero and
// the army meet them: the counts of the army, of the foes and of the chests, and the log of those who fall under them,
// stand at the top left there, under the castle's bar, past the wave's timer.
void UIMngr::PlaceCounters(bool defense) {
    constexpr float kShift = 664;  // units, from the right corner's offset to the left one's
    if (defense == _countersLeft) return;
    _countersLeft = defense;
    for (Node* node : {killLog ? killLog->node() : nullptr, goalCount ? goalCount->node() : nullptr}) {
        Engine::Anchor* anchor = node ? node->GetComponent<Engine::Anchor>() : nullptr;
        if (!anchor) continue;
        anchor->min.x = anchor->max.x = defense ? 0.0f : 1.0f;
        node->SetLocalPosition(node->LocalPosition() + Vec3(defense ? kShift : -kShift, 0, 0));
        anchor->Apply();
    }
}

void UIMngr::EnableSkillButtons(bool onOff) {
    for (const UI::SkillButton* skill : _skills) {
        if (skill) UI::SetEnabled(skill->button, onOff);
    }
}

void UIMngr::ResetJoysticks() {
    for (Joystick* stick : {moveJoystick, cameraJoystick}) {
        if (!stick) continue;
        if (stick->node()->IsActiveInTree()) {
            SetActive(stick, false);
            SetActive(stick, true);
        } else {
            stick->HideIcon();
        }
    }
}

void UIMngr::Pause(Node* pauser) {
    if (_iModel) _iModel->Pause(pauser);
}

void UIMngr::Resume(Node* pauser) {
    if (_iModel) _iModel->Resume(pauser);
}

// Up is away from the camera, whichever way it faces.
void UIMngr::JoyStickMove(Vec2 move) {
    const Camera* camera = Camera::main();
    if (_blockInput || !_iModel || !camera) return;
    _movedYet = true;
    _iModel->UserMove(FlatXZ(camera->node()->TransformDirection({move.x, 0, move.y})));
}

void UIMngr::JoyStickMoveStart() {
    _stickMoving = true;
    if (_iModel) _iModel->UserMoveStart();
}

void UIMngr::JoyStickMoveEnd() {
    _stickMoving = false;
    if (_iModel) _iModel->UserMoveEnd();
}

void UIMngr::AttackButton() {
    if (_blockInput || !_iModel) return;
    _movedYet = true;
    // A leader who leads his army in follow mode does not strike, and the press would do nothing that shows.
    if (_follow) ShowNotice(followHoldMsg);
    _iModel->UserAttack();
}

void UIMngr::OnReleaseAttackButton() {
    if (_iModel) _iModel->UserAttackEnd();
}

// A switch is pulled by a single attack.
void UIMngr::PullSwitchButton() {
    if (_blockInput) return;
    AttackButton();
    OnReleaseAttackButton();
}

void UIMngr::FollowToggle() {
    ShowFollow(!_follow);
    if (!_blockInput && _iModel) _iModel->UserFollow(_follow);
}

// With the army no longer following, the word that the leader holds his attack for it is untrue, and goes at once
// rather than wait, faded, for the fight under it to move on.
void UIMngr::ShowFollow(bool onOff) {
    _follow = onOff;
    if (!onOff && msgMngr) msgMngr->TakeAway(MessageText(followHoldMsg.localId, followHoldMsg.text));
    if (follow) follow->SetNormalSprite(onOff ? kFollowOnSprite : kFollowOffSprite);
    SetActive(followOn, onOff);
}

// A locked card or Wyvel stands for an empty place in the deck: waiting will not free it, so it says so rather than
// sending a summon that the model would refuse as short of SP, or as not ready.
void UIMngr::SkillButton(int index) {
    _lastCard = index;
    _movedYet = true;
    const UI::SkillButton* skill = GetSkill(index);
    if (skill && skill->IsLocked()) return ShowNotice(index == WyvelCardIndex ? noWyvelMsg : emptyCardSlotMsg);
    if (_iModel) _iModel->UserSummon(index);
}

void UIMngr::PauseButton() {
    if (!pause) return;
    _paused = !_paused;
    if (_paused) return Pause(pause->node());
    Resume(pause->node());
}

void UIMngr::CameraToggle() {
    if (!cameraOut || !CamMngr::instance()) return;
    const bool pulledBack = !IsShown(cameraOut);
    CamMngr::instance()->AutoLongTapMoveOnOff(pulledBack);
    SetActive(cameraOut, pulledBack);
}

void UIMngr::CameraMoveStart() {
    if (CamMngr* cam = CamMngr::instance()) cam->StartChangeCamAngle();
}

void UIMngr::CameraMove(Vec2 move) {
    if (CamMngr* cam = CamMngr::instance()) cam->ChangeCamAngle(move.x, move.y);
}

void UIMngr::CameraLongTapMoveStart() {
    if (CamMngr* cam = CamMngr::instance()) cam->StartLongTapMove();
}

void UIMngr::CameraLongTapMovePause() {
    if (CamMngr* cam = CamMngr::instance()) cam->PauseLongTapMove();
}

void UIMngr::CameraLongTapMoveEnd() {
    if (CamMngr* cam = CamMngr::instance()) cam->StopLongTapMove();
}

void UIMngr::SetCardSummonTutorial(int index) {
    if (_iModel) _iModel->SetCardSummonTutorial(index);
}

void UIMngr::ClearCardSummonTutorial() {
    if (_iModel) _iModel->ClearCardSummonTutorial();
}

bool UIMngr::IsAiUpdateOn() {
    return _iModel && _iModel->IsAiUpdateOn();
}

void UIMngr::CollectSwitchSpots(bool goldBoxes, std::vector<Vec3>& spots) {
    if (_iModel) _iModel->CollectSwitchSpots(goldBoxes, spots);
}

void UIMngr::CollectPressSpots(std::vector<Vec3>& spots) {
    if (_iModel) _iModel->CollectPressSpots(spots);
}

void UIMngr::PlayAttackPressedFx() {
    if (attack) attack->PlayPressedFx();
}

void UIMngr::ShowPullSwitchButton(bool onOff, const void* key) {
    if (_pullSwitchOnOffCtrl) _pullSwitchOnOffCtrl->Show(onOff, key);
}

void UIMngr::ShowPullSwitchIcon(bool goldBox) {
    Node* icon = pullSwitch ? pullSwitch->node()->Find("Icon") : nullptr;
    if (Sprite* sprite = icon ? icon->GetComponent<Sprite>() : nullptr)
        sprite->SetSpriteName(goldBox ? kPullSwitchBoxSprite : kPullSwitchLeverSprite);
}

View::IDefenseInputMngr* UIMngr::GetDefenseInputMngr() {
    return defenseInputMngr;
}

}  // namespace Ostrevan::Ingame::UI
