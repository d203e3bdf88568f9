#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_receiver.h"
#include "engine/ui/tween.h"
#include "outgame/shell/widgets/change_digit.h"
#include "player/card.h"

namespace Ostrevan::Outgame {

class CardSkillSet;

// The older card cell: icon (normal or greyed), card type, attack type, SP cost, grade frame and skill icons, with the
// marks new, selected, blocked, in the deck and rocking. The older deck, troop and gamble panels list their cards in
// it, and the older card description shows its card in one.
class CardButton : public Component {
public:
    static constexpr std::string_view CostBgOnSpriteName = "manacost_on";
    static constexpr std::string_view CostBgOffSpriteName = "manacost_off";
    static constexpr std::string_view EmptyName = "Empty";

    int id() const { return _id; }
    int card_id() const { return _card_id; }
    bool IsInDeck() const { return _inDeck; }
    int GetInDeckIndex() const { return _inDeckIndex; }
    void SetInDeck(int index) {
        _inDeck = true;
        _inDeckIndex = index;
    }
    // The index stays as it was.
    void ClearInDeck() { _inDeck = false; }

    // The cached card, else the owned card of the id, which is then cached.
    std::shared_ptr<Card> GetData();

    void Set(const std::shared_ptr<Card>& card, bool hideEmpty);
    void Set(int id, bool hideEmpty);
    // A card of the table, owned or not.
    void SetCardId(int card_id, bool off, bool noDetail = true);
    void ShowEmptyCard();

    void ShowCardIcon(int card_id, bool off);
    void ShowType(int card_id);
    void ShowAttackType(int card_id);
    void ShowSpCost(int card_id, bool grey);
    void ShowGrade(int grade);
    void ShowSkillIcons(const std::shared_ptr<Card>& card);
    void HideCardIcon();
    void HideType();
    void HideAttackType();
    void HideSpCost();
    void HideGrade();
    void HideSkillIcons();

    void SetEquipped(bool on);
    void SetSelected(bool on);
    void SetNew(bool on);
    void SetBlocked(bool on);
    void Rocking(bool on);

    // The cell of the card-selling effect and of the older screens' templates. It knows a card by its table id and,
    // when owned, by its instance id (-1 for none), and shows what the card's type shows.

    // The empty cell for none.
    void Set(const std::shared_ptr<Card>& cardInfo);
    // 0 shows the empty cell; a negative id hides the cell.
    void Set(int cardDotId);
    // A card known only by its table id.
    void SetCardDotCardId(int cardDotCardId, bool grey);
    void ShowCard(CardType cardType, int cardDotCardId, int cardDotId, bool grey,
                  const std::shared_ptr<Card>& cardInfo);
    void HideCard();
    // The owned card of the cell, or none.
    std::shared_ptr<Card> GetCardData() const;
    int GetCardDotCardId() const { return _card_id; }
    bool HasCardDotCardId() const { return _card_id > 0; }
    int GetCardDotId() const { return _id; }
    bool HasCardData() const { return _hasCardData; }

    void UpdateStack(CardType cardType, int cardDotCardId, int cardLevel);
    void UpdateStack();
    void ShowStack(CardType cardType, int cardDotCardId, int cardLevel);
    void HideStack();
    void ShowTokenIcon(int cardDotCardId);
    void HideTokenIcon();
    void ShowSkillIcons(int cardDotCardId, const std::shared_ptr<Card>& cardInfo);
    void ShowTypeIcon(CardType cardType);
    void HideTypeIcon();
    // The cell shows no level: both hide the label.
    void ShowLevel(int cardLevel);
    void HideLevel();
    void ShowEquippedFx(bool on);
    // On for a card in the deck.
    void ShowEquippedFx(const std::shared_ptr<Card>& cardInfo);
    // "type tableId instanceId", as "1 105 -1".
    void SetNameByTypeAndIds(CardType cardType, int cardDotCardId, int cardDotId);

    Handle<Label> level;
    Handle<ChangeBar> cardStack;
    Handle<Label> cardStackText;
    Handle<Sprite> tokenIcon;
    Handle<Node> levelUpFx;
    Handle<Button> infoButton;

    Handle<Button> button;  // Its target visual shows the icon.

    OSV_FIELDS(Optional(button), Optional(_type), Optional(_grade), Optional(_attackType), Optional(_skills),
               Optional(_cost), Optional(_costBg), Optional(_fx_new), Optional(_fx_selected), Optional(_fx_blocked),
               Optional(_fx_equipped), Optional(_fx_rocking), Optional(_icon), Optional(level), Optional(cardStack),
               Optional(cardStackText), Optional(tokenIcon), Optional(levelUpFx), Optional(infoButton))

private:
    static std::shared_ptr<Card> GetData(int id);
    void ShowLeaderCard(int cardDotCardId, int cardDotId, bool grey, const std::shared_ptr<Card>& cardInfo);
    void ShowMinionCard(int cardDotCardId, int cardDotId, bool grey, const std::shared_ptr<Card>& cardInfo);
    // Wyvel and boss cells look alike.
    void ShowSkilledCard(CardType cardType, int cardDotCardId, int cardDotId, bool grey,
                         const std::shared_ptr<Card>& cardInfo);

    Handle<Sprite> _type, _grade, _attackType;
    Handle<CardSkillSet> _skills;
    Handle<Label> _cost;
    Handle<Sprite> _costBg;
    Handle<Node> _fx_new, _fx_selected;
    Handle<HitBox> _fx_blocked;  // Swallows the clicks of a blocked cell.
    Handle<Node> _fx_equipped;   // In the deck.
    Handle<Tween> _fx_rocking;
    Handle<Sprite> _icon;  // The button's target visual when not set.

    std::shared_ptr<Card> _card;
    int _id = -1;
    int _card_id = -1;
    bool _inDeck = false;
    int _inDeckIndex = 0;
    bool _hasCardData = false;
};

}  // namespace Ostrevan::Outgame
