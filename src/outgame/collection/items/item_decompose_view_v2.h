#pragma once

#include <functional>
#include <memory>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan {
class Item;
}

namespace Ostrevan::Outgame {

class ItemViewV2;

// The question whether to break an item up, with the scrolls of its type and the gold that it gives.
class ItemDecomposeViewV2 : public Component {
public:
    void SetClickHandlers(std::function<void()> decomposeClickHandler, std::function<void()> backClickHandler,
                          std::function<void()> bgClickHandler);
    // False, and hidden, for an item that gives nothing.
    bool Show(const std::shared_ptr<Item>& item);
    int id() const;
    std::shared_ptr<Item> GetData() const;
    void Hide();

    OSV_FIELDS(Optional(_itemView), Optional(_scrollIcon), Optional(_scrollCount), Optional(_goldCount),
               Optional(_decompose), Optional(_back), Optional(_background))

private:
    Handle<ItemViewV2> _itemView;
    Handle<Sprite> _scrollIcon;
    Handle<Label> _scrollCount, _goldCount;
    Handle<ButtonHandler> _decompose, _back, _background;
};

}  // namespace Ostrevan::Outgame
