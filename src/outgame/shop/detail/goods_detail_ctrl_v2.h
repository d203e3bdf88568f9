#pragma once

#include <optional>
#include <vector>

#include "core/tables/reward.h"
#include "outgame/screens/i_mode_ctrl_v2.h"
#include "outgame/shop/goods/goods_view_v2.h"
#include "player/shop_item.h"

namespace Ostrevan::Outgame {

class BuyEnergyViewV2;
class GoodsDetailViewV2;

// Runs one purchase of one goods, from the click in the shop to the reveal of what was granted. It decides from the
// goods' kind and from how they can be paid right now whether a detail pop-up comes first, whether an advert or the
// price pays, and which reveal follows the answer. It never changes the profile: the shell buys on its behalf, and
// most answers arrive inside the request, so the mode and `_waitResponse` are set before each call goes out.
class GoodsDetailCtrlV2 : public IModeCtrlV2 {
public:
    enum class Mode {
        None,
        Detail,
        Info,
        Buy,
        BoxFx,
        Reward_Item,
        Reward_ItemDetail,
        BuyNotification,
        Reward,
        Energy,
        Size
    };

    struct Args {
        Handle<GoodsDetailViewV2> view;
        Handle<BuyEnergyViewV2> buyEnergyView;  // None in the gem shop's instance.
        std::function<void(bool forced)> onExit;
        std::function<bool()> isLocked;
        std::function<void()> gemToEnergy, adToEnergy;
        // `discountNumber` counts the purchases in a row that the discount applies to.
        std::function<void(const ShopItem* goods, int discountNumber)> buy;
        std::function<void(const ShopItem* goods)> getByAd;
    };

    explicit GoodsDetailCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    // The overlay opens only through the entries below.
    bool Enter(bool forced) override;
    void Exit(bool forced) override;
    void Pause() override;
    bool Resume() override;
    void OnBackClicked() override;
    bool CanInput() const { return _on && _canClick && !_waitResponse; }

    // Each answers whether the overlay opened.
    bool Enter(GoodsViewV2* goodsView);
    bool EnterDetail(GoodsViewV2* goodsView);
    bool EnterInfo(GoodsViewV2* goodsView);
    bool EnterBuyEnergy();

    // The shell's answers.
    void OnBuyResponse(bool success, const std::vector<Reward>& rewards);
    void OnAdResponse(bool success, const std::vector<Reward>& rewards);
    // A repeated gem purchase that the player cannot pay, for which the gem shop was offered instead.
    void CancelBuyRequest();
    void OnBuyEnergyResponse(bool success);

    bool HandleProcess();
    void ContinueProcess();
    bool Buy();
    bool GetByAd();
    void UpdateCanAddDiscountNumber();
    bool HasRandomRewardItem() const;
    void ShowBuyEnergy();
    void HideBuyEnergy();
    void RequestBuyEnergy(const std::function<void()>& requester);

    void OnBuyClicked();
    void OnBgClicked();
    void OnBoxOpened();
    void ShowRewardItemDetail(int itemId, bool onlyItemList);
    void HideRewardItemDetail();
    void OnGemToEnergyClicked();
    void OnAdToEnergyClicked();

    Mode mode() const { return _mode; }
    ShopRewardType rewardType() const { return _rewardType; }
    int discountNumber() const { return _discountNumber; }

private:
    bool HandleGold();
    bool HandleGem();
    bool HandleBuff();
    bool HandleRepeatable();
    bool ShowGranted();
    bool HandlePackage();
    bool HandleMonthReward();
    // For gold, gems, energy and buffs; scrolls, tokens and items ask less or more of it.
    bool PaysByAd() const;
    bool CellOffersAd() const;
    bool BuyAgainOffersAd() const;
    bool ShowRewardOfKind();
    bool IsRepeatable() const;
    void ClaimMonthReward();
    void StartFlow(GoodsViewV2* goodsView, bool monthRewardByPremiumDays);
    // The settings of the cell the flow started from.
    const GoodsViewV2::SharedInfo& CellSettings() const;

    Args _args;
    Mode _mode = Mode::None;
    bool _on = false, _canClick = false, _waitResponse = false;
    ShopRewardType _rewardType = ShopRewardType::None;  // A month pack may be handled as its daily reward.
    std::optional<ShopItem> _shopItem;
    Handle<GoodsViewV2> _goodsView;
    std::vector<Reward> _rewards;  // A copy: the data manager's queue is cleared by its next operation.
    bool _canAddDiscountNumber = false;
    int _discountNumber = 0;
    bool _onAdToEnergy = false;
};

}  // namespace Ostrevan::Outgame
