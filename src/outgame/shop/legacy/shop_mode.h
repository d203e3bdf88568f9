#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/tooltip.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/grid.h"
#include "outgame/shell/tutorial/guided_screen.h"
#include "outgame/shell/widgets/grid_ctrl.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "outgame/shell/widgets/time_labels.h"
#include "outgame/shell/widgets/widget_util.h"
#include "outgame/shop/legacy/goods_button.h"

namespace Ostrevan::Outgame {

class BuyConfirm;
class GoodsButton_StarterPack;
class OpenBox;
class OutgameTutorialShop;
class RewardMsg;
class WyvelTooltip;

// The shop panel of the older outgame screens: a row of goods groups laid out side by side, each a grid of goods
// buttons of one kind. A click asks for confirmation (the monthly pass's daily reward needs none), buys through the
// data manager and shows what was granted in the reward box. The monthly pack's purchase also shows its first day's
// reward on its own, after the pass's message. Nothing opens the panel: it runs while its node is active.
class ShopMode : public Component, public IGuidedScreen {
public:
    // One group of the template: its grid, the background behind it, and the kind of goods that it takes.
    struct GoodsGroup {
        Handle<Grid> _grid;
        Handle<Widget> _background;
        Handle<RestTimeLabel> _restTime;  // Counts down to the next day.
        bool _daily = false;
        bool _sales = false;
        ShopRewardType _rewardType = ShopRewardType::None;
        OSV_FIELDS(Optional(_grid), Optional(_background), Optional(_restTime), _daily, _sales, _rewardType)

        // Places the group at `posX` and answers where the next one starts. An empty group takes no room.
        float UpdatePos(float posX) const;
    };

    // Which group takes which kind of goods. Daily and sales groups take none; kinds without a group of their own go
    // to the default group, when there is one.
    class GoodsGroupIndexer {
    public:
        static constexpr int RewardTypeCount = static_cast<int>(ShopRewardType::Size);

        explicit GoodsGroupIndexer(const std::vector<GoodsGroup>& groups);
        // -1 for no group.
        int GetIndex(ShopRewardType type) const;
        int defaultIndex() const { return _defaultIndex; }
        int daily() const { return _daily; }
        int sales() const { return _sales; }

    private:
        int _defaultIndex = -1;
        int _daily = -1;
        int _sales = -1;
        std::array<int, RewardTypeCount> _rewards;
    };

    ShopMode();
    ~ShopMode() override;

    // Scroll to the first gold or gem goods.
    void ShowBuyGold();
    void ShowBuyGem();
    void ShowBossTooltip();
    void SetShopTutorial(OutgameTutorialShop* tutorial);
    // Only when that tutorial is the linked one; the tutorial calls it when it ends.
    void ClearShopTutorial(const OutgameTutorialShop* tutorial);
    void OnClickGoodsButton(GoodsButton* goodsButton);
    void UpdateGoods();

    void SetTutorial(TutorialRole role, Component* step) override;
    void ClearTutorial(TutorialRole role, const Component* step) override;

    const GoodsButtonDic& buttonDic() const { return _buttonDic; }
    // The controller of a group; none for a group without grid.
    GridCtrl<GoodsButton>* GetGridCtrl(int groupIndex) const;

    OSV_FIELDS(Optional(_prefab), _groups, Optional(_openBox), Optional(_buyConfirm), Optional(_fxPrefab),
               Optional(_buySound), Optional(_buyCardSound), Optional(_wyvelTooltip), Optional(_bossTooltip),
               Optional(_rewardMsg), Optional(_monthPack), Optional(_starterPack), _monthPackRestDaysPrefixLocalId,
               _monthPackRestDaysPostfixLocalId)
    OSV_METHODS(ShowBuyGold, ShowBuyGem, ShowBossTooltip)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void MakeIndexer();
    GoodsButton* NextButton(int groupIndex, int usedCount);
    void UpdateMonthPackButton();
    void UpdateRestTimes();
    void UpdateTutorialLink();
    void ScrollTo(GoodsButton* button, GridCtrl<GoodsButton>* gridCtrl);
    void ShowWyvelTooltip();

    void Confirm(GoodsButton* goodsButton);
    void Buy(const ShopItem& goods);
    void OnBuyResponse(bool success, const ShopItem& goods);
    void ShowMonthPack(const ShopItem& goods);
    void OnBuyFinished(bool success, const ShopItem& goods);
    void OpenCommonBox(bool onlySummary, Callback onHide);

    Handle<GoodsButton> _prefab;
    std::vector<GoodsGroup> _groups;
    Handle<OpenBox> _openBox;
    Handle<BuyConfirm> _buyConfirm;
    Handle<Node> _fxPrefab;
    Handle<AudioSource> _buySound, _buyCardSound;
    Handle<WyvelTooltip> _wyvelTooltip;
    Handle<Tooltip> _bossTooltip;
    Handle<RewardMsg> _rewardMsg;
    Handle<Node> _monthPack;
    Handle<GoodsButton_StarterPack> _starterPack;
    int _monthPackRestDaysPrefixLocalId = 0;
    int _monthPackRestDaysPostfixLocalId = 0;

    std::vector<std::unique_ptr<GridCtrl<GoodsButton>>> _gridCtrls;
    std::optional<GoodsGroupIndexer> _groupIndexer;
    GridCtrl<GoodsButton>* _defaultGridCtrl = nullptr;
    GridCtrl<GoodsButton>* _goldGridCtrl = nullptr;
    GridCtrl<GoodsButton>* _gemGridCtrl = nullptr;
    GoodsButtonDic _buttonDic;
    std::optional<GoodsButton::SharedInfo> _goodsSharedInfo;
    std::optional<ShopItem> _goodsOnConfirm;
    Handle<GoodsButton> _tutorialGoodsButton;
    Handle<OutgameTutorialShop> _shopTutorial;
};

}  // namespace Ostrevan::Outgame
