/*
 * Shows the counts of the cached starter pack bundle under one grid. The first OnEnable runs Fill,
 * which hides the grid when there is no bundle or it holds only zeros.
 */
#include "outgame/shop/legacy/goods_button_starter_pack.h"

#include "core/tables/db_shop.h"
#include "player/reward_figure.h"

namespace Ostrevan::Outgame {

namespace {

void ShowCount(Node* root, Label* countLabel, int count) {
    // A count below 1 hides the entry and leaves its label untouched; 1500 becomes an "x" followed
    // by the formatted number.
    if (root) root->SetActive(count >= 1);
    if (countLabel && count >= 1) countLabel->SetText("x" + FormatNumber(count, "N0"));
}

}  // namespace

void GoodsButton_StarterPack::OnEnable() {
    if (_valid) return;
    _valid = true;
    Fill();
}

void GoodsButton_StarterPack::Fill() {
    const RewardFigure* bundle = DbShop::instance()->GetCachedRewardFigure_StarterPack();
    if (!bundle || !bundle->hasNonZero()) {
        SetActive(_grid.get(), false);
        return;
    }
    ShowCount(_gem, _gemNum, bundle->gem);
    ShowCount(_gold, _goldNum, bundle->gold);
    ShowCount(_token, _tokenNum, bundle->token);
    ShowCount(_key, _keyNum, bundle->boxKey);
    ShowCount(_doubleKey, _doubleKeyNum, bundle->doubleKey);
    SetActive(_grid.get(), true);
    if (_grid) _grid->Reposition();
}

}  // namespace Ostrevan::Outgame
