#include "outgame/shell/overlays/more_game_ctrl_v2.h"

#include <utility>

#include "engine/scene/world.h"

namespace Ostrevan::Outgame {

MoreGameCtrlV2::MoreGameCtrlV2(Args args) : _args(std::move(args)) {
    if (_args.view)
        _args.view->SetHandlers(
            [self = Handle<MoreGameCtrlV2>(this)] {
                if (self) self->Exit(false);
            },
            Bind(this, &MoreGameCtrlV2::OnClosedItself));
}

bool MoreGameCtrlV2::Enter(bool forced) {
    if (!_on || forced) {
        if (!_args.view) return false;
        _args.view->Show();
        _on = true;
    }
    Call(_args.onEnter);
    return true;
}

void MoreGameCtrlV2::Exit(bool /*forced*/) {
    _on = false;
    if (_args.view) _args.view->Close();
    Call(_args.onExit);
    // Moved out first: the action may set the next one.
    std::function<void()> once = std::exchange(_disposableCallback, {});
    if (once) once();
}

// The shell records the overlay only once Enter has returned, so the exit waits for the end of the frame.
void MoreGameCtrlV2::OnClosedItself() {
    World::Current().AfterFrame([self = Handle<MoreGameCtrlV2>(this)] {
        if (self && self->_on) self->Exit(false);
    });
}

}  // namespace Ostrevan::Outgame
