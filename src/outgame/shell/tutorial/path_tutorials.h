// The steps that lead the player from button to button. They have no ids.
#pragma once

#include "outgame/shell/tutorial/waiting_tutorial.h"
#include "outgame/shell/widgets/button_lock.h"

namespace Ostrevan::Outgame {

// Points at the button that opens a screen, unless that is open already.
class OutgameTutorialMode : public WaitingTutorial {
public:
    void InitTutorial() override;
    void PlayTutorial() override;
    void OnClick();

    OSV_DERIVED_FIELDS(OutgameTutorial, Optional(_mode), Optional(_buttonToMode), _arrowOffset, Optional(_noTouch),
                       Optional(_leagueMode))

private:
    void Guide(bool onOff) override;

    Handle<Node> _mode;
    Handle<ButtonLock> _buttonToMode;
    Vec3 _arrowOffset;
    Handle<Node> _noTouch, _leagueMode;
};

// Keeps the arrow on the furthest button of a path that is on screen.
class PathTutorial : public WaitingTutorial {
public:
    struct ButtonInfo {
        Handle<Button> button;  // None until its screen hands it in.
        Vec3 arrowOffset;
        OSV_FIELDS(Optional(button), arrowOffset)
    };

    void SetButton(int index, Button* button);
    void UpdateArrow();

    OSV_DERIVED_FIELDS(OutgameTutorial, _buttonInfos)

protected:
    // Every frame, with the place in the path of the button that the arrow is on.
    virtual void OnReached(int index) = 0;

    bool HasEntry(int index) const { return index >= 0 && index < std::ssize(_buttonInfos); }
    Button* ButtonAt(int index) const { return HasEntry(index) ? _buttonInfos[index].button.get() : nullptr; }
    // Of a screen's like buttons, only the one in the path may be clicked.
    bool CanClick(int index, const Button* button) const;

private:
    void OnLateUpdate() override;

    std::vector<ButtonInfo> _buttonInfos;
};

// Leads to the first card of the deck and levels it up.
class OutgameTutorialCharacter : public PathTutorial {
public:
    void PlayTutorial() override;
    void SetCardButton(Button* button) { SetButton(_cardButtonIndex, button); }
    void SetCardInfoButton(Button* button) { SetButton(_cardInfoButtonIndex, button); }
    bool CanClickCardButton(const Button* button) const { return CanClick(_cardButtonIndex, button); }
    void OnLevelUpButtonClicked();

    OSV_DERIVED_FIELDS(PathTutorial, Optional(_buttonToCharacterMode), Optional(_buttonToRewardMode),
                       Optional(_deckMode), Optional(_runeMode), _characterModeFirstButtonIndex, _cardButtonIndex,
                       _cardInfoButtonIndex, _levelUpButtonIndex)

private:
    void Guide(bool onOff) override;
    void OnReached(int index) override;

    Handle<ButtonLock> _buttonToCharacterMode, _buttonToRewardMode;
    Handle<Node> _deckMode, _runeMode;
    int _characterModeFirstButtonIndex = 1;
    int _cardButtonIndex = 2;
    int _cardInfoButtonIndex = 3;
    int _levelUpButtonIndex = 4;

    bool _rewardModeLocked = false;
};

// Leads to the shop and to a first purchase.
class OutgameTutorialShop : public PathTutorial {
public:
    void PlayTutorial() override;
    void SetGoodsButton(Button* button) { SetButton(_shopGoodsButtonIndex, button); }
    bool CanClickShopGoodsButton(const Button* button) const { return CanClick(_shopGoodsButtonIndex, button); }
    void OnBuyComplete();

    OSV_DERIVED_FIELDS(PathTutorial, Optional(_buttonToShopMode), Optional(_buttonToCharacterMode),
                       Optional(_tapToCharacterMode), Optional(_shopMode), _shopGoodsButtonIndex)

private:
    void Guide(bool onOff) override;
    void OnReached(int index) override;

    Handle<ButtonLock> _buttonToShopMode, _buttonToCharacterMode;
    Handle<Node> _tapToCharacterMode, _shopMode;
    int _shopGoodsButtonIndex = 1;

    bool _characterModeLocked = false;
};

}  // namespace Ostrevan::Outgame
