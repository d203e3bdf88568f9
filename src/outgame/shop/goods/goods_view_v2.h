#pragma once

#include <array>
#include <optional>

#include "core/text/qel_localization.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/time_labels.h"
#include "player/shop_item.h"

namespace Ostrevan::Outgame {

// One offer of the shop, wherever offers appear: its pictures, name and what it grants, and the one price button
// that says how it can be paid right now. It only shows and forwards clicks; buying happens elsewhere.
class GoodsViewV2 : public Component {
public:
    // The settings of one goods group, handed to each of its cells.
    struct SharedInfo {
        Vec2 boxOffset{20, 20};  // Where the icon of a box-like offer stands.
        float boxScale = 0.75f;
        int restDaysPrefixLocalId = 4006;
        int restDaysPostfixLocalId = 4005;
        int freeLocalId = 1009;
        int getCountLocalId = 1038;  // With the number of month rewards left.
        int getLocalId = 1041;       // On the growth pack once it is owned.
        OSV_FIELDS(boxOffset, boxScale, restDaysPrefixLocalId, restDaysPostfixLocalId, freeLocalId, getCountLocalId,
                   getLocalId)
    };

    // `discountNumber` counts the purchases in a row that the discount rewards; `ignoreAd` shows the price even
    // where an advert could pay.
    void Set(const ShopItem* item, const SharedInfo& sharedInfo, int discountNumber, bool ignoreAd);
    void ShowEmpty();
    // Forgets the offer and hides the cell.
    void HideView();
    void ShowCost(bool ignoreAd);
    void ShowReward();
    void UpdateIcon();
    // Only what time can change is redrawn, unless `reset`.
    void UpdateCost(bool reset);
    std::string GetRestDaysLabelText(int restDays) const;

    // Each of these hands the index back.
    void SetClickHandler(int index, std::function<void(int)> onClicked);
    void SetDetailHandler(int index, std::function<void(int)> onClicked);
    void SetInfoHandler(int index, std::function<void(int)> onClicked);
    // Every price button.
    void SetBuyClickHandler(int index, std::function<void(int)> onClicked);
    void SetClickHandler(std::function<void()> onClicked);
    void SetBuyClickHandler(std::function<void()> onClicked);

    const ShopItem* item() const { return _item ? &*_item : nullptr; }
    const SharedInfo& sharedInfo() const { return _sharedInfo; }
    bool canGetByAd() const { return _canGetByAd; }
    int discountNumber() const { return _discountNumber; }
    int id() const { return _item ? _item->id : -1; }
    int costType() const { return _item ? static_cast<int>(_item->costType()) : -1; }
    ShopRewardType rewardType() const { return _item ? _item->rewardType() : ShopRewardType::None; }
    std::shared_ptr<RewardFigure> reward() const { return _item ? _item->reward() : nullptr; }
    const RewardFigure* GetCachedReward() const { return _item ? _item->cachedReward() : nullptr; }
    // Where the particles of what it granted set out.
    Node* GetParticleStartPos() const;
    ButtonHandler* buttonHandler() const { return _buttonHandler.get(); }

    OSV_FIELDS(Optional(_buttonHandler), Optional(_detailHandler), Optional(_infoHandler), Optional(_icon),
               Optional(_bg), Optional(_frame), Optional(_name), Optional(_extra), Optional(_rewardText),
               Optional(_rewardGem), Optional(_rewardGold), Optional(_rewardEnergy), Optional(_restTimeLabel),
               Optional(_restTimeBg), Optional(_restCountLabel), Optional(_costAd), Optional(_costLocal),
               Optional(_costLocalText), Optional(_costGem), Optional(_costGemCount), Optional(_costGem_discount),
               Optional(_costGemCount_afterDiscount), Optional(_costGemCount_beforeDiscount), Optional(_costGold),
               Optional(_costGoldCount), Optional(_costGoldKey), Optional(_costGoldKeyCount), Optional(_costKey),
               Optional(_costKeyCount), Optional(_salesLabel), Optional(_salesBg), Optional(_salesFrame),
               Optional(_salesArrow), Optional(_restBuyCount), Optional(_ad_remove))

private:
    std::array<ButtonHandler*, 7> CostButtons() const;

    Handle<ButtonHandler> _buttonHandler, _detailHandler, _infoHandler;
    Handle<Sprite> _icon, _bg, _frame;
    Handle<Label> _name, _extra;
    Handle<Label> _rewardText, _rewardGem, _rewardGold, _rewardEnergy;
    Handle<RestTimeLabel> _restTimeLabel;
    Handle<Sprite> _restTimeBg;
    Handle<QelLocalization> _restCountLabel;  // Advert views left today.
    Handle<ButtonHandler> _costAd;
    Handle<ButtonHandler> _costLocal;  // A price in words: free, the month rewards left, the owned growth pack.
    Handle<Label> _costLocalText;
    Handle<ButtonHandler> _costGem;
    Handle<Label> _costGemCount;
    Handle<ButtonHandler> _costGem_discount;
    Handle<Label> _costGemCount_afterDiscount, _costGemCount_beforeDiscount;
    Handle<ButtonHandler> _costGold;
    Handle<Label> _costGoldCount;
    Handle<ButtonHandler> _costGoldKey;
    Handle<Label> _costGoldKeyCount;
    Handle<ButtonHandler> _costKey;
    Handle<Label> _costKeyCount;
    Handle<Label> _salesLabel;
    Handle<Sprite> _salesBg, _salesFrame, _salesArrow;
    Handle<QelLocalization> _restBuyCount;  // Purchases left.
    Handle<Label> _ad_remove;               // The growth pack's note that it ends adverts.

    std::optional<ShopItem> _item;
    SharedInfo _sharedInfo;
    int _discountNumber = 0;
    bool _canGetByAd = false;  // As of the last redraw of the price.
};

}  // namespace Ostrevan::Outgame
