#pragma once

#include <functional>

#include "core/text/qel_localization.h"
#include "engine/ui/label.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan::Outgame {

// One level of the growth pack's list: its gems, and the button that claims them once the stage progress has passed
// the level.
class GrowthV2 : public Component {
public:
    static constexpr int LOCAL_IMMEDIATE = 4035;
    static constexpr int LOCAL_NAME = 4070;
    static constexpr int LOCAL_DONE = 1052;
    static constexpr int LOCAL_GET = 1041;

    // A negative level hides the entry.
    void Set(int stageLevel);
    void Hide();
    void SetClickHandler(int index, std::function<void(int)> getClickHandler);
    int stageLevel() const { return _stageLevel; }

    OSV_FIELDS(_get, Optional(_getLabel), Optional(_name), Optional(_reward), Optional(_fx_complete),
               Optional(_fx_rewarded))

private:
    Handle<ButtonHandler> _get;
    Handle<QelLocalization> _getLabel, _name;
    Handle<Label> _reward;
    Handle<Node> _fx_complete, _fx_rewarded;

    int _stageLevel = -1;
};

}  // namespace Ostrevan::Outgame
