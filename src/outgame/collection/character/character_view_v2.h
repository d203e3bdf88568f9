#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan {
class Card;
class Item;
struct Deck;
}  // namespace Ostrevan

namespace Ostrevan::inline Engine {
class Arranger;
class TweenScale;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Outgame {

class AbilLevelUpViewV2;
class CardDetailViewV2;
class CardLevelUpViewV2;
class CardListV2;
class CardSetViewV2;
class CardSkillListDetailV2;
class CardSlotV2;
class CardViewV2;
class ItemDecomposeRewardViewV2;
class ItemDecomposeViewV2;
class ItemDetailViewV2;
class ItemListV2;
class ItemSlotV2;
class ItemViewV2;

// The character screen's view. It owns no rules: it shows and hides its child views as the controller asks, routes
// their buttons to the controller, and after every change refreshes them from the profile. The one layout choice of its
// own is to set an inventory item beside the item of its type that the card wears, both a little smaller.
class CharacterViewV2 : public Component {
public:
    using ItemHandler = std::function<void(std::shared_ptr<Item>)>;

    // The controller's click handlers, in the order the controller makes them.
    struct ClickHandlers {
        std::function<void(CardViewV2*)> cardClick;
        std::function<void(bool changed)> cardFilterClick;
        std::function<void()> backClick;
        std::function<void()> bgClick;
        std::function<void(int slotIndex)> deckSlotClick;
        std::function<void()> cardInfoClick;
        std::function<void()> equipClick;
        std::function<void()> unequipClick;
        std::function<void(int slotIndex)> cardItemClick;
        std::function<void(ItemViewV2*)> invenItemClick;
        std::function<void()> itemFilterClick;
        ItemHandler itemEquipUnequipClick;
        ItemHandler itemLevelUpClick;
        std::function<void()> cardSkillDetailClick;
        std::function<void()> cardLevelDetailClick;
        std::function<void()> cardLevelUpClick;
        std::function<void(int abilNumber)> abilLevelDetailClick;
        std::function<void()> abilLevelUpClick;
        std::function<void()> itemComposeClick;
        ItemHandler itemDecomposeClick;
    };

    // Whole screen
    void Show();
    void Hide();
    void SetClickHandlers(const ClickHandlers& handlers);
    void UpdateAll(bool resetItemListScroll, bool playCardItemLevelUp, bool playInvenItemLevelUp, bool playCardLevelUp,
                   int playCardSkillLevelUpIndex);

    // Deck
    void UpdateDeck();
    CardSlotV2* GetSlot(int slotIndex) const;
    CardViewV2* GetCardViewInSlot(int slotIndex) const;
    void Rocking(int cardType);
    void StopRockingDeckSlot();
    // These answer a copy of the changed deck, none when there is no card set.
    std::optional<Deck> EquipCard(int slotIndex, int toId);
    std::optional<Deck> UnequipCard(int id);

    // Card list
    void UpdateCardList(bool resetScroll);
    void ShowCardButtons(CardViewV2* cardView, bool updateScroll);
    void HideCardButtons(CardViewV2* cardView);

    // Card detail
    bool ShowCardDetail(const std::shared_ptr<Card>& card);
    bool ShowCardDetail(CardViewV2* cardView);
    void HideCardDetail();
    void UpdateCardDetail(bool itemChanged, bool playCardLevelUp, int playCardSkillLevelUpIndex);
    void UpdateCardItemSlots();
    ItemViewV2* GetCardItemViewInSlot(int slotIndex) const;
    ItemSlotV2* GetCardItemSlot(int slotIndex) const;
    void RockingCardItemSlots(int itemType);
    void StopRockingCardItemSlots();
    std::shared_ptr<Item> EquipItem(int slotIndex, int toId);
    std::shared_ptr<Item> UnequipItem(int id);
    // The owned card that the detail shows, none for a card that the player lacks.
    std::shared_ptr<Card> GetDetailCard() const;

    // Items
    void UpdateItemList(bool resetScroll);
    ItemViewV2* GetItemViewInList(int indexInList) const;
    bool ShowItemDetail(ItemViewV2* itemView, ItemViewV2* cardItemView);
    bool ShowCardItemDetail(ItemViewV2* itemView) { return ShowCardItemDetail(itemView, false); }
    bool ShowCardItemDetail(ItemViewV2* itemView, bool isCompareMode);
    void HideItemDetail();
    void HideCardItemDetail();
    void HideInvenItemDetail();
    void UpdateItemDetail(bool playCardItemLevelUp, bool palyInvenItemLevelUp);

    // Skill, level and ability
    bool ShowCardSkillDetail();
    void HideCardSkillDetail();
    bool ShowCardLevelDetail();
    void HideCardLevelDetail();
    void UpdateCardLevelDetail();
    bool ShowAbilLevelDetail(int abilNumber);
    void HideAbilLevelDetail();
    void UpdateAbilLevelDetail();

    // Break-up
    bool ShowItemDecompose(const std::shared_ptr<Item>& item);
    void HideItemDecompse();
    void ShowItemDecomposeReward(int scrollType, int scrollCount, int gold);
    void HideItemDecompseReward();

    // Answers
    void OnLevelUpItemResponse(bool success, int itemId);
    void OnLevelUpCardResponse(bool success, int cardDotId);
    void OnLevelUpAbilResponse(bool success, int cardDotId, int abilNumber);

    // The item details' and the break-up question's buttons, with the item that their panel shows.
    void OnCardItemEquipUnequipClicked();
    void OnInvenItemEquipUnequipClicked();
    void OnCardItemLevelUpClicked();
    void OnInvenItemLevelUpClicked();
    void OnCardItemDecomposeClicked();
    void OnInvenItemDecomposeClicked();
    void OnItemDecomposeClicked();

    OSV_FIELDS(Optional(_cardSet), Optional(_cardList), Optional(_cardDetail), Optional(_itemList),
               Optional(_itemDetailGrid), Optional(_itemDetailBg), Optional(_itemDetailRoot), Optional(_cardItemDetail),
               Optional(_invenItemDetail), Optional(_cardLevelUp), Optional(_cardLevelUp_AbilOpen),
               Optional(_cardSkillListDetail), Optional(_abilLevelUp), Optional(_itemDecompose),
               Optional(_itemDecomposeReward), Optional(_back), Optional(_background), _defaultItemDetailSize,
               _compareItemDetailSize)

private:
    void OnCreate() override;
    static void CallWith(const ItemHandler& handler, const ItemDetailViewV2* detail);
    void PlayLevelUpSound(bool success) const;
    void Refresh(bool resetItemListScroll, bool playCardItemLevelUp, bool playInvenItemLevelUp, bool cardDetail,
                 bool playCardLevelUp, int playCardSkillLevelUpIndex);
    void RefreshAfterItemChange();

    Handle<CardSetViewV2> _cardSet;
    Handle<CardListV2> _cardList;
    Handle<CardDetailViewV2> _cardDetail;
    Handle<ItemListV2> _itemList;
    Handle<Arranger> _itemDetailGrid;
    Handle<ButtonHandler> _itemDetailBg;
    Handle<Node> _itemDetailRoot;
    Handle<ItemDetailViewV2> _cardItemDetail, _invenItemDetail;
    Handle<CardLevelUpViewV2> _cardLevelUp, _cardLevelUp_AbilOpen;
    Handle<CardSkillListDetailV2> _cardSkillListDetail;
    Handle<AbilLevelUpViewV2> _abilLevelUp;
    Handle<ItemDecomposeViewV2> _itemDecompose;
    Handle<ItemDecomposeRewardViewV2> _itemDecomposeReward;
    Handle<ButtonHandler> _back, _background;
    ItemHandler _itemEquipUnequipHandler, _itemLevelUpHandler, _itemDecomposeClickHandler;
    Handle<TweenScale> _cardItemDetailSc, _invenItemDetailSc;
    Vec3 _defaultItemDetailSize{1, 1, 1};
    Vec3 _compareItemDetailSize{0.9f, 0.9f, 1};
};

}  // namespace Ostrevan::Outgame
