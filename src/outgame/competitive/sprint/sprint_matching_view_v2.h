#pragma once

#include "engine/ui/label.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

// The search for rivals before a race: it counts the racers up to the full field, and can be cancelled until then.
class SprintMatchingViewV2 : public Component {
public:
    void SetClickHandler(Callback cancelClickHandler);
    // False, with the view hidden, for a count below 1.
    bool Show(int count, int max);
    void Hide();

    OSV_FIELDS(Optional(_playerCount), Optional(_cancel), Optional(_cancelLabel))

private:
    Handle<Label> _playerCount;
    Handle<ButtonHandler> _cancel;
    Handle<Label> _cancelLabel;
};

}  // namespace Ostrevan::Outgame
