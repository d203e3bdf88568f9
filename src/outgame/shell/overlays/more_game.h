#pragma once

#include <functional>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/overlays/more_game_ctrl_v2.h"
#include "outgame/shell/overlays/more_game_package.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan::Outgame {

// The publisher's other games, over everything: a background, a grid of slots and three buttons, all drawn with the
// catalogue's own pictures. Each showing deals the apps anew; a screen that cannot fill every slot closes itself,
// and so does one without a catalogue.
class MoreGame : public Component, public IMoreGameView {
public:
    void SetHandlers(std::function<void()> close, std::function<void()> closedItself) override;
    void Show() override;
    void Close() override;
    void MoreButton();

    const std::vector<Handle<MoreGamePackage>>& packages() const { return _packages; }

    OSV_FIELDS(Optional(_background), Optional(_grid), Optional(_close), Optional(_more), Optional(_start))

private:
    void OnCreate() override;
    // False when the screen had to close itself.
    bool FillSlots();
    void SetImages();
    void CloseItself();

    Handle<Picture> _background;
    Handle<Grid> _grid;  // Lays out the slots.
    std::vector<Handle<MoreGamePackage>> _packages;
    Handle<ButtonHandler> _close;
    Handle<Button> _more;
    Handle<ButtonHandler> _start;
    Handle<Picture> _closeTex, _moreTex, _startTex;

    bool _imagesSet = false;
    std::function<void()> _closedItself;
};

}  // namespace Ostrevan::Outgame
