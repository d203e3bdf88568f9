#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/tables/reward.h"
#include "core/text/qel_localization.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"
#include "outgame/shell/widgets/widget_util.h"
#include "outgame/shop/goods/goods_view_v2.h"
#include "player/shop_item.h"
#include "player/stacks.h"

namespace Ostrevan {
class Item;
}

namespace Ostrevan::Outgame {

class BoxOpenV2;
class BuyGoodsViewV2;
class GoodsRewardListViewV2;
class ItemDetailViewV2;
class ItemListViewV2;
class ScrollListViewV2;
class TokenListViewV2;

// Everything the purchase overlay can show: a detail pop-up for each kind of package and one for all other goods,
// the information pop-ups of chests, boxes and buffs, the purchase notice, the waiting sign, the box effect, the lists
// of what a purchase granted with a cell to buy the same again, and the reward particles. Each show first hides the
// rest, so one panel is up at a time (the box effect may stay behind a list). It answers whether it could show what
// was asked and leaves every decision to its controller.
class GoodsDetailViewV2 : public Component {
public:
    using ShowItemDetailHandler = std::function<void(int itemId, bool onlyItemList)>;

    void SetClickHandlers(Callback buyClickHandler, Callback backClickHandler, Callback bgClickHandler,
                          Callback fxBoxOpenCallback, Callback resvMonthPackDailyReward,
                          Callback showMonthPackDailyReward, ShowItemDetailHandler showItemRewardDetail,
                          Callback hideItemRewadDetail);

    // Lets reserved reward particles take off first, and goes half a second later.
    void Hide();
    // Hides every panel but `ignore`.
    void Hide(const Node* ignore, bool skipBoxFx);
    void Block();
    void Unblock();
    void OnBuyResponse(bool success);

    // With `ignoreAd` the price shows even where an advert could pay.
    bool ShowDetail(const ShopItem* shopItem, const GoodsViewV2::SharedInfo& sharedInfo, bool ignoreAd);
    bool ShowInfo(int shopId);
    bool ShowBuyNotification(const ShopItem* shopItem);
    bool ShowBoxFx(int shopId);
    bool ShowReward(const std::vector<Reward>& rewards, const ShopItem* shopItem, int discountNumber);
    bool ShowReward(ShopRewardType rewardType, const ShopItem* shopItem, const Node* particleStartPos);
    bool ShowScrollReward(std::vector<Scroll> scrolls, const ShopItem* shopItem, int discountNumber);
    bool ShowTokenReward(std::vector<Token> tokens, const ShopItem* shopItem, int discountNumber);
    bool ShowItemReward(std::vector<std::shared_ptr<Item>> items, const ShopItem* shopItem, int discountNumber);
    bool ShowItemReward(int itemId, const ShopItem* shopItem, int discountNumber);
    // After a cancelled repeat purchase: the last list again, with its cell redrawn.
    bool ShowLastScrollReward(const ShopItem* shopItem, int discountNumber);
    bool ShowLastItemReward(const ShopItem* shopItem, int discountNumber);
    bool ShowLastItemListReward(const ShopItem* shopItem, int discountNumber);
    bool ShowLastTokenReward(const ShopItem* shopItem, int discountNumber);
    bool ShowRewardItemDetail(int itemId, bool onlyItemList);
    // Whether the buy-again cell on screen shows the advert as its price.
    bool BuyAgainOffersAd() const;
    void HideRewardItemDetail();

    void ResvParticles(ShopRewardType rewardType, const RewardFigure* reward);
    void ResvParticles(RewardType rewardType, const Node* startPos, int count, int dbKey);

    OSV_FIELDS(Optional(_rewardList), Optional(_scrollList), Optional(_scrollBuyAgain), Optional(_itemList),
               Optional(_itemListBuyAgain), Optional(_itemDetail), Optional(_itemDetailClose), Optional(_itemBuyAgain),
               Optional(_tokenList), Optional(_tokenBuyAgain), Optional(_packageBeginnerDetail),
               Optional(_packageExpertDetail), Optional(_packageAdvandedDetail), Optional(_packageConquerorDetail),
               Optional(_starterPackDetail), Optional(_monthPackDetail), Optional(_item1PackageDetail),
               Optional(_item2PackageDetail), Optional(_item3PackageDetail), Optional(_itemset1PackageDetail),
               Optional(_itemset2PackageDetail), Optional(_itemset3PackageDetail), Optional(_goodsDetail),
               Optional(_fx_box), Optional(_starterPackReward), Optional(_starterPackGoldParticlePos),
               Optional(_starterPackGemParticlePos), Optional(_monthPackReward), Optional(_monthPackGoldParticlePos),
               Optional(_monthPackGemParticlePos), Optional(_back), Optional(_background), Optional(_particle),
               Optional(_particleResver), Optional(_normalChestInfo), Optional(_normalChestInfoCloseButton),
               Optional(_normalChestInfoBackground), Optional(_magicChestInfo), Optional(_magicChestInfoCloseButton),
               Optional(_tokenBoxInfo), Optional(_tokenBoxInfoCloseButton), Optional(_scrollBoxInfo),
               Optional(_scrollBoxInfoCloseButton), Optional(_buffInfo), Optional(_buffInfoCloseButton),
               Optional(_buyNotification), Optional(_buyNotiLocal), Optional(_buyNotiButton), Optional(_waiting))

private:
    void OnDisable() override { _delayedHide.Stop(); }
    Task HidingLater();
    void CancelDelayedHide();
    // Every show ends here.
    void Show();
    std::array<BuyGoodsViewV2*, 13> DetailPopups() const;
    std::array<GoodsViewV2*, 4> BuyAgainCells() const;
    BuyGoodsViewV2* DetailPopupOf(const ShopItem& shopItem) const;
    void SetBuyAgain(GoodsViewV2* cell, const ShopItem* shopItem, int discountNumber);
    // The list as it was last filled.
    bool ShowLastList(Component* list, GoodsViewV2* buyAgain, const ShopItem* shopItem, int discountNumber);

    Handle<GoodsRewardListViewV2> _rewardList;
    Handle<ScrollListViewV2> _scrollList;
    Handle<GoodsViewV2> _scrollBuyAgain;
    Handle<ItemListViewV2> _itemList;
    Handle<GoodsViewV2> _itemListBuyAgain;
    Handle<ItemDetailViewV2> _itemDetail;
    Handle<ButtonHandler> _itemDetailClose;
    Handle<GoodsViewV2> _itemBuyAgain;
    Handle<TokenListViewV2> _tokenList;
    Handle<GoodsViewV2> _tokenBuyAgain;
    Handle<BuyGoodsViewV2> _packageBeginnerDetail, _packageExpertDetail, _packageAdvandedDetail,
        _packageConquerorDetail, _starterPackDetail, _monthPackDetail, _item1PackageDetail, _item2PackageDetail,
        _item3PackageDetail, _itemset1PackageDetail, _itemset2PackageDetail, _itemset3PackageDetail, _goodsDetail;
    Handle<BoxOpenV2> _fx_box;
    Handle<Node> _starterPackReward, _starterPackGoldParticlePos, _starterPackGemParticlePos;
    Handle<Node> _monthPackReward, _monthPackGoldParticlePos, _monthPackGemParticlePos;
    Handle<ButtonHandler> _back, _background;
    Handle<SpriteParticleHelper> _particle;
    Handle<SpriteParticleResver> _particleResver;
    Handle<Node> _normalChestInfo;
    Handle<ButtonHandler> _normalChestInfoCloseButton, _normalChestInfoBackground;
    Handle<Node> _magicChestInfo;
    Handle<ButtonHandler> _magicChestInfoCloseButton;
    Handle<Node> _tokenBoxInfo;
    Handle<ButtonHandler> _tokenBoxInfoCloseButton;
    Handle<Node> _scrollBoxInfo;
    Handle<ButtonHandler> _scrollBoxInfoCloseButton;
    Handle<Node> _buffInfo;
    Handle<ButtonHandler> _buffInfoCloseButton;
    Handle<Node> _buyNotification;
    Handle<QelLocalization> _buyNotiLocal;
    Handle<ButtonHandler> _buyNotiButton;
    Handle<Node> _waiting;

    Callback _bgClickHandler;
    Callback _fxBoxOpenCallback;
    StepHandle _delayedHide;
};

}  // namespace Ostrevan::Outgame
