/*
 * Lists granted tokens in a grid of reusable rows. Set sorts the tokens, fills one row for each,
 * creates rows where they run short and hides those left over.
 */
#include "outgame/collection/cards/token_list_view_v2.h"

#include <algorithm>

#include "core/tables/db_card.h"
#include "engine/scene/templates.h"

namespace Ostrevan::Outgame {

void TokenViewV2::Set(const Token* token) {
    // The row keeps a copy, so later changes to the caller's list don't reach it. Even a token
    // that hides the row is kept.
    _token = token ? std::optional<Token>(*token) : std::nullopt;
    if (!token || token->type <= 0 || token->stack <= 0) {
        node()->SetActive(false);
        return;
    }
    DbCard::instance()->SetSprite(_icon, token->type, CardSpriteType::Token, 0);
    SetText(_count, std::to_string(token->stack));
    node()->SetActive(true);
}

void TokenListViewV2::SetClickHandlers(Callback backClickHandler, Callback bgClickHandler) {
    Outgame::SetClickHandler(_back, std::move(backClickHandler));
    Outgame::SetClickHandler(_background, std::move(bgClickHandler));
}

void TokenListViewV2::Set(std::vector<Token>* tokens) {
    if (!tokens || tokens->empty() || !_grid || !_tokenPrefab) return Hide();
    std::ranges::stable_sort(*tokens, {}, &Token::type);
    // Rows that are gone must leave the list first, or their positions would swallow a token
    // without showing it.
    std::erase_if(_tokens, [](const Handle<TokenViewV2>& row) { return !row; });
    for (size_t i = 0; i < tokens->size(); ++i) {
        // With 3 rows and 5 tokens this adds two; with 5 rows and 2 tokens the loop below hides
        // three.
        if (i == _tokens.size()) _tokens.emplace_back(Instantiate(_tokenPrefab, _grid->node()));
        if (_tokens[i]) _tokens[i]->Set(&(*tokens)[i]);
    }
    for (size_t i = tokens->size(); i < _tokens.size(); ++i) {
        if (_tokens[i]) _tokens[i]->Set(nullptr);
    }
    node()->SetActive(true);
    // Comes last, when the rows are filled and switched on or off.
    _grid->Reposition();
}

void TokenListViewV2::Hide() {
    node()->SetActive(false);
}

}  // namespace Ostrevan::Outgame
