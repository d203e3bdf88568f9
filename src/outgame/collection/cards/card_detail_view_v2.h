#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/text/qel_localization.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "outgame/collection/cards/card_skill_view_v2.h"
#include "outgame/collection/cards/card_stat_list_v2.h"
#include "outgame/collection/lists/card_view_v2.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan {
class Card;
class Item;
class DbCard_Record;
}  // namespace Ostrevan

namespace Ostrevan::Outgame {

class ItemSetViewV2;
class ItemSlotV2;
class ItemViewV2;

// The detail of one card: its cell, name and stats, its abilities, its item slots and the buttons that lead on. It
// also puts items on the card and takes them off; the screen hands each change on to the data manager.
class CardDetailViewV2 : public Component {
public:
    static constexpr int _local_levelUp = 1006;
    static constexpr int _local_info = 2008;

    // The cell's instance id and card table id; -1 without a cell.
    int id() const;
    int card_id() const;
    std::shared_ptr<Card> GetData() const;

    void SetClickHandlers(Callback deckInOutClickHandler, Callback backClickHandler, Callback bgClickHandler,
                          std::function<void(int)> itemSlotClickHandler, Callback cardLevelDetailClickHandler,
                          std::function<void(int)> abilLevelDetailClickHandler, Callback cardSkilldetailClickHandler);
    void Set(const std::shared_ptr<Card>& card, NewCardSet* newCardSet, bool onlyIfActive, bool itemChanged,
             int selectSkillIndex);
    void Set(int id, NewCardSet* newCardSet, bool onlyIfActive, bool itemChanged, int selectSkillIndex);
    // A card of the table that is not owned, drawn grey.
    void SetCardId(int card_id, bool onlyIfActive, bool itemChanged, int selectSkillIndex);
    void UpdateView(bool itemChanged, bool playCardLevelUp, int playCardSkillLevelUpIndex);
    void Hide() { node()->SetActive(false); }
    void UpdateItemSlots();

    ItemSlotV2* GetItemSlot(int slotIndex) const;
    ItemViewV2* GetItemViewInSlot(int slotIndex) const;
    void Rocking(int itemType);
    void StopRocking();
    void PlayEquippedFx(int slotIndex);

    // The item that changed, or none when the card or the item is not found.
    std::shared_ptr<Item> EquipItem(int slotIndex, int toId);
    std::shared_ptr<Item> UnequipItem(int id);

    OSV_FIELDS(Optional(_cardView), Optional(_name), Optional(_statGrid), Optional(_stats), Optional(_statListToggle),
               Optional(_statList), Optional(_skills), _noHideSkillTooltip, Optional(_itemSet),
               Optional(_deckInOutLabel), Optional(_deckInOut), Optional(_cardLevelDetailButton),
               Optional(_cardLevelDetailText), Optional(_cardSkillDetailButton), Optional(_back), Optional(_background),
               Optional(_cardLevelUpFx), _deckInLocalId, _deckOutLocalId)

private:
    void OnCreate() override;
    void SetDetails(const DbCard_Record* row, const Card* card, bool itemChanged);
    void UpdateLevelDetailButton(const Card* card);
    void SelectSkill(int selectSkillIndex);
    void UpdateItemCanLevelup();
    void OnStatClicked(int index);
    void OnAbilClicked(int abilNumber);

    Handle<CardViewV2> _cardView;
    Handle<Label> _name;
    Handle<Grid> _statGrid;
    std::vector<Handle<CardStatViewV2>> _stats;  // Attack, HP and the summon cost.
    Handle<Toggle> _statListToggle;
    Handle<CardStatListV2> _statList;
    std::vector<Handle<CardSkillViewV2>> _skills;  // By ability number.
    bool _noHideSkillTooltip = false;
    Handle<ItemSetViewV2> _itemSet;
    Handle<QelLocalization> _deckInOutLabel;
    Handle<ButtonHandler> _deckInOut;
    Handle<ButtonHandler> _cardLevelDetailButton;
    Handle<QelLocalization> _cardLevelDetailText;
    Handle<ButtonHandler> _cardSkillDetailButton;
    Handle<ButtonHandler> _back, _background;
    Handle<Node> _cardLevelUpFx;
    int _deckInLocalId = 1022;
    int _deckOutLocalId = 1023;
    std::function<void(int)> _abilLevelDetailClickHandler;
};

}  // namespace Ostrevan::Outgame
