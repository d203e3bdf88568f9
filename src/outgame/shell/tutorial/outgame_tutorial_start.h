#pragma once

#include <span>

#include "outgame/shell/tutorial/guided_screen.h"
#include "outgame/shell/widgets/outgame_tutorial.h"

namespace Ostrevan::Outgame {

// Keeps the league's news and defence logs out of a tutorial's way.
class OutgameTutorialDefLogCtrl : public Component {
public:
    void StartCtrl();
    void EndCtrl();

    OSV_FIELDS(Optional(_leagueMode))

private:
    void OnDestroy() override;

    Handle<Node> _leagueMode;
};

// The head of a chain. It owns the overlay, and holds the marked buttons locked until the chain stops.
class OutgameTutorialStart : public OutgameTutorial {
public:
    // Plays the first chain that fits the profile's counter, unless one is running. False when none runs then.
    static bool StartTutorial(std::span<const Handle<OutgameTutorialStart>> tutorials);

    void InitTutorial() override;
    void PlayTutorial() override;
    void StopTutorial() override;

    bool CanStart(int userTutorial);
    // Over the steps that have ids; 0 when none has.
    int GetMinTutorialId();
    int GetMaxTutorialId();
    void UpdateMinMaxTutorialIds();

    OSV_DERIVED_FIELDS(OutgameTutorial, Optional(_ui), Optional(_defLogCtrl), _offOtherButtons, Optional(_targetButton))

private:
    Handle<OutgameTutorialUI> _ui;
    Handle<OutgameTutorialDefLogCtrl> _defLogCtrl;
    bool _offOtherButtons = false;
    Handle<Button> _targetButton;  // The chain starts only while this is enabled.

    bool _on = false;
    bool _hasMinMaxTutorialIds = false;
    int _minTutorialId = 0;
    int _maxTutorialId = 0;
};

}  // namespace Ostrevan::Outgame
