#pragma once

#include "engine/ui/grid.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/stacks.h"

namespace Ostrevan::Outgame {

// One kind of scroll and its count.
class ScrollViewV2 : public Component {
public:
    // Hidden for none, and for an empty stack.
    void Set(const Scroll* scroll);

    OSV_FIELDS(_icon, _count)

private:
    Handle<Sprite> _icon;
    Handle<Label> _count;
    std::optional<Scroll> _scroll;
};

// A small panel of the scrolls that an offer grants.
class ScrollListViewV2 : public Component {
public:
    void SetClickHandlers(Callback backClickHandler, Callback bgClickHandler);
    // Sorts the list by type. Hidden for an empty one.
    void Set(std::vector<Scroll>& scrolls);
    void Hide() { node()->SetActive(false); }

    OSV_FIELDS(_grid, _scrollPrefab, Optional(_back), Optional(_background))

private:
    Handle<Grid> _grid;
    Handle<ScrollViewV2> _scrollPrefab;
    Handle<ButtonHandler> _back, _background;
    std::vector<Handle<ScrollViewV2>> _scrolls;
};

}  // namespace Ostrevan::Outgame
