#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/shop_item.h"

namespace Ostrevan::Outgame {

class RenderQueueModifier;

// One goods of the older shop panel: its icon, name, information text and price, or the ad or free mark. Gold and gem
// goods show no effect; every other kind sparkles. A goods that can tell more (a Wyvel egg) shows an info button.
class GoodsButton : public Component {
public:
    static constexpr std::string_view Icon_Gold = "ico_gold";
    static constexpr std::string_view Icon_Gem = "ico_gem";

    // What every button of one panel shares: the effect's template and the handlers of the info buttons.
    struct SharedInfo {
        Handle<Node> fxPrefab;
        Callback wyvelInfoHandler;
        Callback bossInfoHandler;
    };

    void Set(const std::optional<ShopItem>& item, const SharedInfo* sharedInfo);
    void SetCost();
    void SetNoIconCost(std::string_view costStr);
    // Forgets the goods and hides the button.
    void Clear();
    void OnInfoClicked();

    const std::optional<ShopItem>& item() const { return _item; }
    int id() const { return _item ? _item->id : -1; }
    int costType() const { return _item ? static_cast<int>(_item->costType()) : -1; }
    ShopRewardType rewardType() const { return _item ? _item->rewardType() : ShopRewardType::None; }
    // A fresh bundle of the goods, and the one that the table keeps.
    std::shared_ptr<RewardFigure> reward() const { return _item ? _item->reward() : nullptr; }
    const RewardFigure* GetCachedReward() const { return _item ? _item->cachedReward() : nullptr; }

    Handle<Button> button;
    Handle<Sprite> icon;
    Handle<Label> nameLabel;
    Handle<Label> cost;
    Handle<Sprite> costIcon;
    Handle<Label> noIconCost;
    Handle<Node> costAd, costFree;
    Handle<Label> number;
    Handle<RenderQueueModifier> fxAnchor;
    Handle<Button> infoButton;
    Handle<Label> infoLabel;

    OSV_FIELDS(button, Optional(icon), Optional(nameLabel), Optional(cost), Optional(costIcon), Optional(noIconCost),
               Optional(costAd), Optional(costFree), Optional(number), Optional(fxAnchor), Optional(infoButton),
               Optional(infoLabel))
    OSV_METHODS(OnInfoClicked)

private:
    void OnCreate() override;
    void ShowIcon();
    void ShowFx(bool onOff);
    void SetLabel(Label* label, std::string_view text) const;

    std::optional<ShopItem> _item;
    Handle<Node> _fx;  // Made once, under the anchor.
    Callback _infoClickHandler;
    Vec3 _initIconLocalPos;
    bool _hasInitIconLocalPos = false;
};

// The panel's shortcuts into its buttons, refreshed with the goods: the first gold and gem goods, which the
// go-to-shop buttons scroll to, and the monthly pack, whose price turns into its days left.
class GoodsButtonDic {
public:
    void AddGoodsButton(GoodsButton* button, ShopRewardType rewardType);
    GoodsButton* GetGoldFirst() const { return _goldFirst; }
    GoodsButton* GetGemFirst() const { return _gemFirst; }
    GoodsButton* GetMonth() const { return _month; }
    void Clear();

private:
    Handle<GoodsButton> _goldFirst, _gemFirst, _month;
};

}  // namespace Ostrevan::Outgame
