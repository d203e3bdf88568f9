/*
 * Declares the panel that shows one card beside a filtered item list and changes which items the
 * card wears. Its state is _card with two ids, and the filter: the Set calls replace the card, and
 * UpdateItems rebuilds the list from the user's items. The replies to both item requests meet in
 * OnItemResponse.
 */
#pragma once

#include <optional>

#include "core/sound_control.h"
#include "outgame/collection/legacy/card_info.h"
#include "outgame/collection/legacy/item_info.h"
#include "outgame/collection/legacy/item_upgrade_mode.h"

namespace Ostrevan::Outgame {

class CardSkill;
class CardStat;

// The older card detail: the card's description, the free items by type, the picked item's detail with equip and
// unequip, the older compose panel, and the skill and stat tooltips. Callers from elsewhere move `cardInfoRoot` to a
// place of their own first.
class CardDetailMode : public Component {
public:
    // The values double as item type numbers, from Weapon at 1 to Accessory at 3. Size, 4, is no
    // filter.
    enum class Filter { All, Weapon, Armor, Accessory, Size };
    // One for each of the three types and one for All.
    static constexpr int FilterButtonCount = 4;

    void Set(const std::shared_ptr<Card>& card);
    void Set(int id);
    void SetNotHaveCardId(int card_id);
    void UpdateItems(Filter filter);
    void HidePopups(bool hideItemInfo, bool hideSkilltooltips, bool hideStatTooltips);
    void OnClickBackground() { HidePopups(true, true, true); }
    // One callback is held; a new one replaces it.
    void SetDisableCallback(Callback onDisable) { _onDisable = std::move(onDisable); }

    void OnClickSkill(CardSkill* skill);
    void OnClickCardStat(CardStat* stat);
    void OnClickItem(ItemButton* item);
    void OnItemEquip();
    void OnItemUnequip();
    void UpdateAll();
    void OnItemUpgraded();

    int id() const { return _id; }
    int card_id() const { return _card_id; }
    Filter filter() const { return _filter; }

    Handle<Node> cardInfoRoot;

    OSV_FIELDS(Optional(cardInfoRoot), Optional(_cardInfo), Optional(_itemInfo), Optional(_itemGrid),
               Optional(_itemTemplate), Optional(_filterButtons), Optional(_itemUpgradeMode), Optional(_sfx_itemEquip),
               Optional(_sfx_itemUnequip))
    OSV_METHODS(OnClickBackground, OnItemEquip, OnItemUnequip, UpdateAll, OnItemUpgraded)

protected:
    void OnCreate() override;
    void OnEnable() override { HidePopups(true, true, true); }
    void OnDisable() override;

private:
    void OnItemResponse(bool success, bool equipped);
    void UpdateCardStatAndItem();

    Handle<CardInfo> _cardInfo;
    Handle<ItemInfo> _itemInfo;
    Handle<Grid> _itemGrid;
    Handle<ItemButton> _itemTemplate;
    std::vector<Handle<Button>> _filterButtons{FilterButtonCount};
    Handle<ItemUpgradeMode> _itemUpgradeMode;
    Handle<SoundControl> _sfx_itemEquip, _sfx_itemUnequip;

    // Empty until OnCreate, and after it too when there is no grid, so test it before use.
    std::optional<GridCtrl<ItemButton>> _itemGridCtrl;
    Filter _filter = Filter::All;
    Callback _onDisable;
    std::shared_ptr<Card> _card;
    // -1 while _card_id is above 0 means a card shown from the table alone.
    int _id = -1;
    int _card_id = -1;
};

}  // namespace Ostrevan::Outgame
