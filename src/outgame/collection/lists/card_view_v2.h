#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/collection/lists/item_view_v2.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan {
class Card;
class Multiplay_Card;
}  // namespace Ostrevan

namespace Ostrevan::Outgame {

class TokenBarV2;

// The instance ids of the cards that a list shows as new while it is open.
using NewCardSet = std::unordered_set<int>;

// One card wherever the collection screens draw one: an owned card with its level, tokens, items and skill, a card of
// the table that the player lacks (grey or not), another player's card, or an empty frame.
//
// A cell keeps only ids, never the card record: mixing Wyvels or a cloud load takes cards out of the profile while
// their cells still show them, so the cell asks the profile again each time it needs the card.
class CardViewV2 : public Component {
public:
    int id() const { return _id; }
    int card_id() const { return _card_id; }
    // The profile's card of the shown instance id; none once the profile has let it go.
    std::shared_ptr<Card> GetData() const;

    void Set(const Card* card, NewCardSet* newCardSet, bool hideEquipped);
    void Set(const std::shared_ptr<Card>& card, NewCardSet* newCardSet, bool hideEquipped) {
        Set(card.get(), newCardSet, hideEquipped);
    }
    void Set(std::nullptr_t, NewCardSet* newCardSet, bool hideEquipped) {
        Set(static_cast<const Card*>(nullptr), newCardSet, hideEquipped);
    }
    // Ids below 1 show the cell empty.
    void Set(int id, NewCardSet* newCardSet, bool hideEquipped);
    void SetCardId(int card_id, bool gray);
    // Another player's card, as the game server sent it.
    void Set(const Multiplay_Card* card);

    void SetClickHandler(int index, std::function<void(int)> onClicked);
    void SetClickHandler(std::function<void()> onClicked);
    void SetClickHandler(std::function<void()> onInfoClicked, std::function<void()> onEquipClicked,
                         std::function<void()> onUnequipClicked);
    void SetItemViews(std::vector<Handle<ItemViewV2>> itemViews) { _itemViews = std::move(itemViews); }
    void UpdateItems();
    void ShowButtons();
    void HideButtons();
    void SetEquipped(bool on);
    void SetNew(bool on);
    void SetSelected(bool on);
    void SetSelectable(bool on);
    void SetScale(float scale);
    void HideView();
    bool IsIconBgOn() const;

    OSV_FIELDS(Optional(_scaleAnchor), Optional(_buttonHandler), Optional(_icon), Optional(_iconBg),
               Optional(_iconFrame), Optional(_jobType), Optional(_atkType), _itemViews, Optional(_skill),
               Optional(_levelLabel), Optional(_tokenBar), Optional(_fx_equipped), Optional(_fx_new),
               Optional(_fx_selected), Optional(_fx_selectable), Optional(_fx_gray), Optional(_blocked), _keepCardNew,
               _clearCardNew, Optional(_buttonsRoot), Optional(_info), Optional(_equip), Optional(_unequip))

private:
    void ShowEmpty();
    void ShowUnowned();
    void ShowItems(const std::vector<std::shared_ptr<Item>>& items);
    void ClearItems();
    bool UpdateNew(const Card* card, NewCardSet* newCardSet) const;
    void SetSprites(int card_id, int grade, bool gray);
    void ShowLevel(int level);
    void HideTokenBar();
    void SetNodeName();

    Handle<Node> _scaleAnchor;
    Handle<ButtonHandler> _buttonHandler;
    Handle<Sprite> _icon, _iconBg, _iconFrame, _jobType, _atkType;
    std::vector<Handle<ItemViewV2>> _itemViews;  // One for each item slot of a card, by item type.
    Handle<Sprite> _skill;
    Handle<Label> _levelLabel;
    Handle<TokenBarV2> _tokenBar;
    Handle<Node> _fx_equipped, _fx_new, _fx_selected, _fx_selectable, _fx_gray;
    Handle<Node> _blocked;  // A hit box over the cell that swallows its touches.
    bool _keepCardNew = false;
    bool _clearCardNew = false;
    Handle<Node> _buttonsRoot;
    Handle<ButtonHandler> _info, _equip, _unequip;
    int _id = -1;
    int _card_id = -1;
    // What the five sprites show, so that a rebuild of an unchanged list builds no sprite names; none while the
    // sprites are off.
    struct ShownSprites {
        int card_id = -1;
        int grade = -1;
        bool gray = false;
        bool operator==(const ShownSprites&) const = default;
    };
    std::optional<ShownSprites> _shownSprites;
};

}  // namespace Ostrevan::Outgame
