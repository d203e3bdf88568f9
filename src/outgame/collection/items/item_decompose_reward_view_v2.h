#pragma once

#include <functional>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan::Outgame {

class SpriteParticleHelper;

// What a break-up gave, with its icons flying into the counters.
class ItemDecomposeRewardViewV2 : public Component {
public:
    void SetClickHandlers(std::function<void()> backClickHandler, std::function<void()> bgClickHandler);
    void Show(int scrollType, int scrollCount, int gold);
    void Hide();
    // The screens close the view at once; this waits half a second first.
    void DelayedHiding();

    OSV_FIELDS(Optional(_scrollIcon), Optional(_scrollCount), Optional(_goldIcon), Optional(_goldCount),
               Optional(_back), Optional(_background), Optional(_particle))

private:
    void OnDisable() override;
    Task HideLater();

    Handle<Sprite> _scrollIcon;
    Handle<Label> _scrollCount;
    Handle<Sprite> _goldIcon;
    Handle<Label> _goldCount;
    Handle<ButtonHandler> _back, _background;
    Handle<SpriteParticleHelper> _particle;
    StepHandle _hiding;
};

}  // namespace Ostrevan::Outgame
