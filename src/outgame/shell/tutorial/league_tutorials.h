// The steps that guide the league's screens. Most of their ids are completed elsewhere, by a battle or the map editor,
// which they notice when they are shown again.
#pragma once

#include "outgame/shell/tutorial/waiting_tutorial.h"
#include "outgame/shell/widgets/new_count_mngr.h"

namespace Ostrevan::Outgame {

// Sends the player to the map editor.
class OutgameTutorialMapSetting : public NumberedTutorial {
public:
    void UpdateArrow() { PointAt(_mapSetting.get()); }

    OSV_DERIVED_FIELDS(NumberedTutorial, Optional(_leagueMode), Optional(_mapSetting))

private:
    void OnEnable() override { CheckCounter(); }
    void OnLateUpdate() override;
    bool HasScreens() const override { return _leagueMode != nullptr; }
    void Guide(bool onOff) override;

    Handle<Node> _leagueMode;
    Handle<Button> _mapSetting;
};

// Makes the league's start button play a tutorial stage.
class OutgameTutorialScene : public NumberedTutorial {
public:
    void UpdateArrow();

    int _sceneId = 0;
    OSV_DERIVED_FIELDS(NumberedTutorial, _sceneId, Optional(_leagueMode), Optional(_reward), Optional(_arrowTarget),
                       Optional(_hideArrowIfOn))

private:
    void OnEnable() override { CheckCounter(); }
    void OnLateUpdate() override;
    bool HasScreens() const override { return _leagueMode != nullptr; }
    void Guide(bool onOff) override;

    Handle<Node> _leagueMode, _reward, _arrowTarget, _hideArrowIfOn;
};

// Adds a reward to each league battle while the counter runs through a range of ids.
class OutgameTutorialPlay : public WaitingTutorial {
public:
    int GetTutorialId() const override;
    int GetTutorialIdMin() const override { return _tutorialIdMin; }
    int GetTutorialIdMax() const override { return _tutorialIdMax; }
    void SetTutorialIdMax(int id) override { _tutorialIdMax = id; }
    void InitTutorial() override;
    void PlayTutorial() override;

    OSV_DERIVED_FIELDS(OutgameTutorial, _tutorialIdMin, _tutorialIdMax, Optional(_leagueMode), Optional(_help),
                       Optional(_reward))

private:
    void OnEnable() override;
    void Guide(bool onOff) override;

    int _tutorialIdMin = 0;
    int _tutorialIdMax = 0;
    Handle<Node> _leagueMode, _help, _reward;
};

// Leads to the revenge list, and marks the entry that is the tutorial's.
class OutgameTutorialRevenge : public NumberedTutorial {
public:
    void InitTutorial() override;
    void UpdateArrow();
    // None hides the marker.
    void SetTargetButton(const Button* button);
    void OnComplete() { CheckCounter(); }

    bool forDefenseSuccess = false;  // The entry shows a defence that held.
    OSV_DERIVED_FIELDS(NumberedTutorial, forDefenseSuccess, Optional(_leagueMode), Optional(_revengeMode),
                       Optional(_newCountMngr), Optional(_revengeModeButton), Optional(_helpAtButton))

private:
    void OnEnable() override { OnComplete(); }
    void OnLateUpdate() override;
    bool HasScreens() const override { return _revengeMode && _leagueMode; }
    void Guide(bool onOff) override;

    Handle<Node> _leagueMode, _revengeMode;
    Handle<NewCountMngr> _newCountMngr;
    Handle<Button> _revengeModeButton;
    Handle<Node> _helpAtButton;
};

// Has the player open a reward box, which holds the reward of its id.
class OutgameTutorialReward : public NumberedTutorial {
public:
    using Response = std::function<void(bool success)>;

    void InitTutorial() override;
    // The screen calls this in place of opening the box, and then shows what the data manager has queued.
    void BoxOpenClicked(Response openBoxResponse);
    void CompleteResponse(bool success, int gem, int key);
    // Also after a failure to open it.
    void BoxClosed();

    bool _goldKey = false;  // The big box, which gold keys open; else the box of box keys.
    OSV_DERIVED_FIELDS(NumberedTutorial, Optional(_rewardMode), _goldKey, Optional(_helpLabel), _helpLocalId,
                       Optional(_leagueMode), Optional(_newCountMngr))

private:
    bool HasScreens() const override { return _rewardMode != nullptr; }
    void Guide(bool onOff) override;

    Handle<Node> _rewardMode;
    Handle<Label> _helpLabel;
    int _helpLocalId = 0;
    Handle<Node> _leagueMode;
    Handle<NewCountMngr> _newCountMngr;

    Response _openBoxResponse;
};

}  // namespace Ostrevan::Outgame
