/*
 * Asks for a yes or no before a purchase. Set draws the goods, stores both callbacks and opens the
 * pop-up; either answer runs its callback and then hides it.
 */
#include "outgame/shop/detail/buy_confirm.h"

namespace Ostrevan::Outgame {

void BuyConfirm::OnCreate() {
    if (_buttonYes) _buttonYes->onClick.Add(this, [this] { ButtonYes(); });
    if (_buttonNo) _buttonNo->onClick.Add(this, [this] { ButtonNo(); });
}

void BuyConfirm::Set(const GoodsButton* goods, Callback onClickYes, Callback onClickNo,
                     const GoodsButton::SharedInfo* buttonInfo) {
    // A null button, or one without an entry, leaves the info text empty and both pack notes off.
    const std::optional<ShopItem> item = goods ? goods->item() : std::nullopt;
    if (_goodsButton) _goodsButton->Set(item, buttonInfo);
    const ShopRewardType kind = item ? item->rewardType() : ShopRewardType::None;
    SetText(_infoLabel, item ? DbShop::instance()->GetLocalStr(item->dbShop(), DbShop_Local::info) : std::string());
    SetActive(_monthPack, kind == ShopRewardType::Month);
    SetActive(_starterPack, kind == ShopRewardType::StarterPack);
    _onClickYes = std::move(onClickYes);
    _onClickNo = std::move(onClickNo);
    Show();
}

void BuyConfirm::Show() {
    if (_popup) return _popup->Show();
    node()->SetActive(true);
}

void BuyConfirm::Hide() {
    if (!_popup) return node()->SetActive(false);
    // A pop-up that is not on screen is not asked to hide again.
    if (_popup->node()->IsActiveInTree()) _popup->Hide();
}

void BuyConfirm::ButtonYes() {
    // Runs a copy, so the function outlives a callback that calls Set and replaces the stored one.
    if (const Callback onClickYes = _onClickYes) onClickYes();
    Hide();
}

void BuyConfirm::ButtonNo() {
    if (const Callback onClickNo = _onClickNo) onClickNo();
    Hide();
}

}  // namespace Ostrevan::Outgame
