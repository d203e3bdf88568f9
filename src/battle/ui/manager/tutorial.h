#pragma once

#include "engine/scene/component.h"

namespace Ostrevan::Ingame::UI {

// What a tutorial stage's events call to teach the controls: each step closes its numbered call-out, and shows, hides
// or presses a control. The UI manager's reset undoes all of it.
class Tutorial : public Component {
public:
    void BlockSummon();
    void DeleteSummonBlock();
    // These two act as soon as the battle's AI runs.
    void Summon();
    void WyvelSkill();

    void ShowFollow();
    void HideFollow();
    void ShowAttack();
    void HideAttack();
    void ShowCameraJoystick();
    void HideCameraJoystick();

    void SelectSpBonusPopup();
    void SelectSpBonus();
    void UseSpPotion();
    void FollowPress();
    void AttackPress();
    void HideSwitchText();
    void RoamingFollow();

    void SetCardSummonTutorial(int index);
    void SetCardSummonTutorial1() { SetCardSummonTutorial(1); }
    void SetCardSummonTutorial2() { SetCardSummonTutorial(2); }
    void SetCardSummonTutorial3() { SetCardSummonTutorial(3); }
    void SetCardSummonTutorial4() { SetCardSummonTutorial(4); }
    void ClearCardSummonTutorial();

    OSV_METHODS(BlockSummon, DeleteSummonBlock, Summon, WyvelSkill, ShowFollow, HideFollow, ShowAttack, HideAttack,
                ShowCameraJoystick, HideCameraJoystick, SelectSpBonusPopup, SelectSpBonus, UseSpPotion, FollowPress,
                AttackPress, HideSwitchText, RoamingFollow, SetCardSummonTutorial, SetCardSummonTutorial1,
                SetCardSummonTutorial2, SetCardSummonTutorial3, SetCardSummonTutorial4, ClearCardSummonTutorial)

private:
    static Task ReseveSummon(int index);
};

}  // namespace Ostrevan::Ingame::UI
