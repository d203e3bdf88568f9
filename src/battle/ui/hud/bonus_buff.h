#pragma once

#include <functional>
#include <string>

#include "battle/ui/hud/event_tween.h"
#include "engine/ui/sprite.h"

namespace Ostrevan::Ingame::UI {

// Shows a bonus's picture large, in two phases, before its icon joins the leader's row. The template ends each phase
// with `NextPhase` and `EndPhase`.
class BonusBuff : public Component {
public:
    void Reset();
    // With a part missing it also ends the show, so that a waiting icon is not lost.
    bool HasMissingComponent();
    void ShowBonusBuff(const std::string& getImage, std::function<void()> callback);
    void NextPhase();
    void EndPhase();

    Handle<EventTween> start, end;
    Handle<Sprite> bonus;
    OSV_FIELDS(Optional(start), Optional(end), Optional(bonus))
    OSV_METHODS(NextPhase, EndPhase)

private:
    void MoveBonusTo(EventTween& phase);
    void RunCallback();

    std::function<void()> _callback;
};

}  // namespace Ostrevan::Ingame::UI
