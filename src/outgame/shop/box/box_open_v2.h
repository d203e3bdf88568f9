#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shop/box/box_tweens.h"

namespace Ostrevan::Outgame {

// The opening of a box bought in the shop, played over the goods detail. Its `onOpened` runs exactly once: when the
// lid comes off, or at the latest when the effect is hidden.
class BoxOpenV2 : public Component {
public:
    using Action = std::function<void()>;
    using TweensCtrl = BoxTweensCtrl;

    void Show(int shopId, Action onOpened, Action onBgClicked);
    void Hide();

    OSV_FIELDS(Optional(_boxIcon), Optional(_openedFx), Optional(_boxOpenStartTween), _boxSpriteChangeFactor,
               _closedBoxSpriteName, _openedBoxSpriteName, Optional(_background))

private:
    void OnCreate() override;
    void OnUpdate() override;

    Handle<Sprite> _boxIcon;
    Handle<Node> _openedFx;
    Handle<Tween> _boxOpenStartTween;
    float _boxSpriteChangeFactor = 0.4f;
    std::string _closedBoxSpriteName, _openedBoxSpriteName;
    Handle<ButtonHandler> _background;

    std::optional<BoxTweensCtrl> _boxOpenStartTweenCtrl, _boxTweens;
    Action _onOpened;
    bool _openedBoxSprite = false;
    bool _badOpenedBoxSprite = false;
};

}  // namespace Ostrevan::Outgame
