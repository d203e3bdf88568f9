#pragma once

#include "outgame/shell/tutorial/guided_screen.h"
#include "outgame/shell/tutorial/league_tutorials.h"
#include "outgame/shop/box/box_button.h"
#include "outgame/shop/box/open_box.h"

namespace Ostrevan::Outgame {

// The older league screen of reward boxes: the common box opens with box keys and the big box with gold keys. Each
// button shows how many boxes the keys pay for and how far they are towards the next. The reward tutorial may attach
// itself to walk the player through one box; it then lends the keys of that box and restricts the taps to it.
class RewardMode : public Component, public IRewardBoxScreen {
public:
    static constexpr int BoxKeyCost = 100;
    static constexpr int BigBoxGoldKeyCost = 10;

    void UpdateRewardMode();
    void Set(int boxKey, int goldKey);
    void OnBoxOpen();
    void OnBigBoxOpen();
    void OpenBoxResponse(bool success);
    void OnCloseBox();
    void SetTutorial(OutgameTutorialReward* tutorial);
    void ClearTutorial(const OutgameTutorialReward* tutorial);
    bool CanRequestToServer() const;
    void OnLockModeChange();
    void OnUnlockModeChange();
    void BoxRewardResponse(bool success, int gemUp);
    void GemUpdate();
    static int GetParticleCount(int amount) { return amount < 11 ? amount : amount / 10; }

    // IGuidedScreen
    void SetTutorial(TutorialRole role, Component* step) override;
    void ClearTutorial(TutorialRole role, const Component* step) override;
    Button* GetBoxButton(bool bigBox) override;

    OSV_FIELDS(Optional(_openBox), Optional(_boxButton), Optional(_bigBoxButton), Optional(_questRestTime),
               Optional(_boxName), Optional(_bigBoxName), Optional(_particle), Optional(_bigParticle))

private:
    void OnCreate() override;
    void OnEnable() override { UpdateRewardMode(); }
    void OnDisable() override;
    void Open(BoxType type);

    Handle<OpenBox> _openBox;
    Handle<BoxButton> _boxButton, _bigBoxButton;
    // Kept on the template, though nothing here uses them.
    Handle<Node> _questRestTime, _boxName, _bigBoxName, _particle, _bigParticle;

    Handle<OutgameTutorialReward> _tutorial;
};

}  // namespace Ostrevan::Outgame
