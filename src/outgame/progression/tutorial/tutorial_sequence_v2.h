#pragma once

#include "engine/ui/widget.h"
#include "outgame/shell/widgets/grid_ctrl.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

// Lays a step's marker over a cell of a list, after scrolling the list there.
class TutorialWidgetAnchorV2 : public Component {
public:
    void Set();
    void SetAnchor(Node* tr);

    Handle<Widget> widget;
    int left = 0, right = 0, bottom = 0, top = 0;
    Handle<GridListV2> gridList;
    int itemIndex = 0;
    bool moveToCenter = false;  // Rather than just into view.
    OSV_FIELDS(widget, left, right, bottom, top, Optional(gridList), itemIndex, moveToCenter)
};

// The steps of one tutorial. Each is an invisible marker that gives the rectangle to press. Shown again, a sequence
// goes on where it stopped.
class TutorialSequenceV2 : public Component {
public:
    void Set(std::function<void(Widget*)> setArea, Callback end);
    void Show();
    // False when the steps are used up, which is also told to `end`.
    bool ShowStep(int step);
    bool NextStep() { return ShowStep(_step + 1); }
    void Hide() { node()->SetActive(false); }

    OSV_FIELDS(_uis, _captions)

private:
    void OnCreate() override;
    Task DelayedSet(Handle<TutorialWidgetAnchorV2> anchor, int step);

    std::vector<Handle<Widget>> _uis;
    std::vector<Handle<Node>> _captions;  // What is said at each step.
    int _step = 0;
    std::function<void(Widget*)> _setArea;
    Callback _end;
};

}  // namespace Ostrevan::Outgame
