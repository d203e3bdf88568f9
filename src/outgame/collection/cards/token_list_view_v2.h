#pragma once

#include <vector>

#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/stacks.h"

namespace Ostrevan::Outgame {

// One row of the token list: a card's token icon and how many were granted.
class TokenViewV2 : public Component {
public:
    // A token without a card or without a stack hides the row.
    void Set(const Token* token);
    const Token* token() const { return _token ? &*_token : nullptr; }

    OSV_FIELDS(Optional(_icon), Optional(_count))

private:
    Handle<Sprite> _icon;
    Handle<Label> _count;
    std::optional<Token> _token;
};

// The tokens that a purchase granted, in card order.
class TokenListViewV2 : public Component {
public:
    void SetClickHandlers(Callback backClickHandler, Callback bgClickHandler);
    // Sorts the given list by card, as the caller then sees it too.
    void Set(std::vector<Token>* tokens);
    void Hide();

    OSV_FIELDS(Optional(_grid), Optional(_tokenPrefab), Optional(_back), Optional(_background))

private:
    Handle<Grid> _grid;
    Handle<TokenViewV2> _tokenPrefab;
    Handle<ButtonHandler> _back, _background;
    std::vector<Handle<TokenViewV2>> _tokens;  // Reused in order.
};

}  // namespace Ostrevan::Outgame
