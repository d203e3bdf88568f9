#pragma once

#include "engine/ui/grid.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan::Outgame {

// The drop-down list of play modes, by stage type. The current one comes first, and unfolds the others when clicked.
class PlayModeButtonListViewV2 : public Component {
public:
    void SetClickHandler(std::function<void(int)> modeClickHandler, std::function<void()> defaultClickHandler);
    // An unknown type counts as the main stages.
    void Set(int stageType);
    void HideList() { Unfold(false); }

    OSV_FIELDS(Optional(_modeGrid), _modes, _modesNew)

private:
    enum StageType { kMain, kTower, kSprint };

    void OnCreate() override;
    void OnModeClicked(int index);
    void Unfold(bool showAll);
    bool HasNew(int stageType) const;

    Handle<Grid> _modeGrid;  // Its own unless set.
    std::vector<Handle<ButtonHandler>> _modes;
    std::vector<Handle<Node>> _modesNew;

    int _stageType = kMain;
    bool _showAll = false;
    bool _hasNew = false;  // Some other mode shows its badge.
    std::function<void(int)> _modeClickHandler;
    std::function<void()> _defaultClickHandler;
};

}  // namespace Ostrevan::Outgame
