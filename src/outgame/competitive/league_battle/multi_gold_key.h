#pragma once

#include "outgame/shell/widgets/time_labels.h"

namespace Ostrevan::Outgame {

// How long until the next gold key, or a mark that one can be taken now.
class MultiGoldKey : public Component {
public:
    void Show();
    void Hide();
    // Whether the keys are recharging, and so whether the display should be drawn again in a second.
    bool ShowGoldKeyRestTime();

    OSV_FIELDS(Optional(_goldKeyRestTimeLabel), Optional(_canGetGoldKey))

private:
    void OnEnable() override { _refreshing = StartStep(Refreshing()); }
    void OnDisable() override { _refreshing.Stop(); }
    Task Refreshing();

    Handle<RestTimeLabel> _goldKeyRestTimeLabel;
    Handle<Node> _canGetGoldKey;
    StepHandle _refreshing;
};

}  // namespace Ostrevan::Outgame
