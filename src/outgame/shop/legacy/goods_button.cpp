/*
 * Fills a goods cell of the older shop panel and keeps the panel's shortcuts to particular cells.
 * Setting an item draws price and information first, then lets the reward type decide the number,
 * the icon, the effect and whether an info handler exists. A cell can be set again and again, so
 * what one item leaves behind has to be reset for the next.
 */
#include "outgame/shop/legacy/goods_button.h"

#include <numeric>

#include "core/tables/db_sprite_util.h"
#include "engine/scene/templates.h"
#include "outgame/shell/widgets/render_queue.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

namespace {

void SetCostIcon(Sprite* costIcon, std::string_view name) {
    if (!costIcon) return;
    DbSpriteUtil::SetSprite(costIcon, name);
    costIcon->SetEnabled(true);
}

int SumOfStacks(const auto& stacks) {
    // Stacks of 3 and 5 give 8; an empty list gives 0.
    return std::accumulate(stacks.begin(), stacks.end(), 0,
                           [](int sum, const Stack& each) { return sum + each.stack; });
}

}  // namespace

void GoodsButton::OnCreate() {
    if (infoButton) infoButton->onClick.Add(this, [this] { OnInfoClicked(); });
}

void GoodsButton::Set(const std::optional<ShopItem>& item, const SharedInfo* sharedInfo) {
    _item = item;
    // The handler is dropped along with the display, so a hidden cell keeps no link to the
    // previous item's information.
    if (!_item || !sharedInfo || _item->id <= 0 || !DataMngr::instance() || !CurrentUser()) {
        _infoClickHandler = nullptr;
        node()->SetActive(false);
        return;
    }
    // Recorded once, before ShowIcon first places the icon, so that every later refresh puts it
    // back at the same spot.
    if (icon && !_hasInitIconLocalPos) {
        _initIconLocalPos = icon->node()->LocalPosition();
        _hasInitIconLocalPos = true;
    }
    SetCost();
    const DbShop& shop = *DbShop::instance();
    shop.SetLocalLabel(infoLabel, _item->dbShop(), DbShop_Local::info);

    // Cleared for each item, since only the Wyvel case sets it and the info button's visibility
    // follows from it.
    _infoClickHandler = nullptr;
    bool fxOn = true;
    switch (_item->rewardType()) {
        case ShopRewardType::Gold:
        case ShopRewardType::Gem:
            SetText(number, "");
            ShowIcon();
            fxOn = false;
            break;
        case ShopRewardType::Scroll: {
            // A scroll box counts its scrolls; one without any has nothing to sell.
            const RewardFigure* bundle = GetCachedReward();
            if (!bundle || bundle->scrolls.empty()) {
                node()->SetActive(false);
                return;
            }
            const int count = SumOfStacks(bundle->scrolls);
            // A sum below 1 leaves the number blank instead of printing 0.
            SetText(number, count < 1 ? "" : std::to_string(count));
            ShowIcon();
            break;
        }
        case ShopRewardType::Wyvel:
            _infoClickHandler = sharedInfo->wyvelInfoHandler;
            SetText(number, "");
            ShowIcon();
            break;
        case ShopRewardType::StarterPack:
        case ShopRewardType::Month:
            SetActive(icon.get(), false);
            SetText(number, "");
            break;
        default:
            SetText(number, "");
            ShowIcon();
            break;
    }
    shop.SetLocalLabel(nameLabel, _item->dbShop(), DbShop_Local::name);
    if (button) button->SetEnabled(true);
    SetActive(infoButton.get(), static_cast<bool>(_infoClickHandler));
    node()->SetActive(true);
    // The effect is created by the first item that wants it; later items just switch the same one
    // on or off.
    if (fxOn && !_fx && fxAnchor && sharedInfo->fxPrefab) {
        _fx = Instantiate(sharedInfo->fxPrefab.get(), fxAnchor->node());
        if (_fx) _fx->ResetLocal();
        fxAnchor->Init();
    }
    ShowFx(fxOn);
}

void GoodsButton::ShowIcon() {
    if (!icon) return;
    DbShop::instance()->SetSprite(icon, _item ? _item->dbShop() : nullptr, ShopSpriteType::Icon);
    if (icon->IsEnabled()) icon->MakePixelPerfect();
    icon->node()->SetLocalPosition(_initIconLocalPos);
    icon->node()->SetLocalScale(Vec3(1));
    icon->node()->SetActive(true);
}

void GoodsButton::ShowFx(bool onOff) {
    if (_fx) _fx->SetActive(onOff);
}

void GoodsButton::SetCost() {
    if (!_item || !GetCachedReward()) {
        node()->SetActive(false);
        return;
    }
    const ShopCostType type = _item->costType();
    if (type == ShopCostType::Gold || type == ShopCostType::Gem) {
        SetCostIcon(costIcon, type == ShopCostType::Gold ? Icon_Gold : Icon_Gem);
        SetActive(costAd.get(), false);
        SetActive(costFree.get(), false);
        DbShop::instance()->SetFloatLabel(cost, _item->dbShop(), DbShop_Float::cost);
        SetText(noIconCost, "");
        return;
    }
    // The monthly pass's day is free, and an ad's price is watching it.
    SetNoIconCost("");
    // SetNoIconCost has just switched both marks off, so these lines have to follow it.
    SetActive(costAd.get(), type == ShopCostType::Ad);
    SetActive(costFree.get(), type == ShopCostType::Time);
}

// Clears the other ways of showing a price, so the given text is the only one left; an empty text
// leaves none.
void GoodsButton::SetNoIconCost(std::string_view costStr) {
    Outgame::SetEnabled(costIcon.get(), false);
    SetText(cost, "");
    SetText(noIconCost, costStr);
    SetActive(costAd.get(), false);
    SetActive(costFree.get(), false);
}

void GoodsButton::Clear() {
    _item.reset();
    _infoClickHandler = nullptr;
    node()->SetActive(false);
    ShowFx(false);
}

void GoodsButton::OnInfoClicked() {
    // The copy keeps the function alive should the handler lead to Set or Clear, which drop the
    // member.
    if (const Callback handler = _infoClickHandler) handler();
}

// Gold and gems keep the first button added, while a later monthly button replaces the earlier
// one.
void GoodsButtonDic::AddGoodsButton(GoodsButton* button, ShopRewardType rewardType) {
    switch (rewardType) {
        case ShopRewardType::Month: _month = button; return;
        case ShopRewardType::Gem:
            if (!_gemFirst) _gemFirst = button;
            return;
        case ShopRewardType::Gold:
            if (!_goldFirst) _goldFirst = button;
            return;
        default: return;
    }
}

// Has to run before the buttons are added anew, or the earlier first gold and gem buttons would
// keep their places.
void GoodsButtonDic::Clear() {
    _goldFirst = {};
    _gemFirst = {};
    _month = {};
}

}  // namespace Ostrevan::Outgame
