#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/ui/hud/timed_msg.h"

namespace Ostrevan::Ingame::UI {

// A column of short messages, the oldest first. The shown ones are the children of one node and the free ones of
// another.
class TimedMsgMngr : public Component {
public:
    static constexpr float FloatToler = 1e-4f;

    virtual void ResetMngr();
    virtual void Init();
    void ShowMessage(std::string_view text, float duration);
    // A notice that may come again while it is shown, such as a refusal: a shown message with the same text stays
    // longer instead of a copy joining the column.
    void ShowOnce(std::string_view text, float duration);
    // Keeps a shown message with this text for at least `duration` more; false when none is shown.
    bool Renew(std::string_view text, float duration);
    // The shown messages' bands, where they have one, or the messages themselves. `bands` is cleared first.
    void ShownBands(std::vector<const Node*>& bands) const;
    // Each shown message gives way to the fight where `fightUnder(band)` tells that it stands under its band; the time
    // of the newest waits for it.
    void GiveWay(const std::function<bool(const Node& band)>& fightUnder);

    Handle<TimedMsg> _timedMsg;
    Vec3 _spacing{0};
    int _maxCount = 5;
    OSV_FIELDS(Optional(_timedMsg), _spacing, _maxCount)

private:
    void OnCreate() override { Init(); }
    Vec3 GetNextStartPos() const;

    Handle<Node> _pool;
    Handle<Node> _aliveMsgsRoot;
    std::optional<TimedMsg::MoveCalc> _moveCalc;
};

}  // namespace Ostrevan::Ingame::UI
