#pragma once

#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/shop_item.h"

namespace Ostrevan::Outgame {

class GoodsViewV2;

// The frame of a goods detail pop-up: one goods cell with its price, back and background buttons, and the place the
// bought reward flies from.
class BuyGoodsViewV2 : public Component {
public:
    void SetClickHandlers(Callback buyClickHandler, Callback backClickHandler, Callback bgClickHandler);
    void Hide();
    // The view's own node when the template sets none.
    const Node* GetParticleStartPos() const;

    OSV_FIELDS(_goods, Optional(_back), Optional(_background), Optional(_particleStartPos))

private:
    Handle<GoodsViewV2> _goods;
    Handle<ButtonHandler> _back, _background;
    Handle<Node> _particleStartPos;
};

}  // namespace Ostrevan::Outgame
