// What the tutorial steps ask of the screens that they guide, which stand on higher floors. A step holds such a
// screen's node, and finds the interface on it.
#pragma once

#include "engine/ui/button.h"

namespace Ostrevan::Outgame {

enum class TutorialRole { Scene, Reward, MapSetting, Play, Revenge, Character, Shop, DefLogCtrl };

// Keeps one step for each role, and calls it back when the guided action has happened. The league panel keeps the
// scene, reward, map-setting, play, revenge and defence-log roles; the revenge list the revenge role; the reward box
// screen the reward role; the rune screen and the older deck panel the character role; the older shop the shop role.
// A step that a screen keeps is one of OutgameTutorialScene, OutgameTutorialReward, OutgameTutorialMode and the like,
// named by its role; the defence-log role keeps an OutgameTutorialDefLogCtrl.
class IGuidedScreen {
public:
    virtual void SetTutorial(TutorialRole role, Component* step) = 0;
    // Only when that step is the one it keeps.
    virtual void ClearTutorial(TutorialRole role, const Component* step) = 0;

protected:
    ~IGuidedScreen() = default;
};

// The reward box screen, whose box the reward step has the player open.
class IRewardBoxScreen : public IGuidedScreen {
public:
    // The button of the big box, which gold keys open, or of the box of box keys.
    virtual Button* GetBoxButton(bool bigBox) = 0;

protected:
    ~IRewardBoxScreen() = default;
};

// Shows what completing a tutorial id will give.
class ITutorialRewardPreview {
public:
    virtual void Set(int tutorialId) = 0;
    virtual void Hide() = 0;

protected:
    ~ITutorialRewardPreview() = default;
};

class ITapButton {
public:
    virtual void IgnoreButtonClick(bool onOff) = 0;
    virtual void OnButtonClicked() = 0;

protected:
    ~ITapButton() = default;
};

template <class Face>
Face* FaceOf(const Node* node) {
    return node ? node->GetComponent<Face>() : nullptr;
}

inline void RegisterWith(const Node* screen, TutorialRole role, Component* step, bool onOff) {
    IGuidedScreen* guided = FaceOf<IGuidedScreen>(screen);
    if (guided) onOff ? guided->SetTutorial(role, step) : guided->ClearTutorial(role, step);
}

inline void IgnoreButtonClick(const Node* tapButton, bool onOff) {
    if (ITapButton* tab = FaceOf<ITapButton>(tapButton)) tab->IgnoreButtonClick(onOff);
}

}  // namespace Ostrevan::Outgame
