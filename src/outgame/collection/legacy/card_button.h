#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_receiver.h"
#include "engine/ui/tween.h"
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

    Handle<Button> button;  // Its target visual shows the icon.

    OSV_FIELDS(Optional(button), Optional(_type), Optional(_grade), Optional(_attackType), Optional(_skills),
               Optional(_cost), Optional(_costBg), Optional(_fx_new), Optional(_fx_selected), Optional(_fx_blocked),
               Optional(_fx_equipped), Optional(_fx_rocking), Optional(_icon))

private:
    static std::shared_ptr<Card> GetData(int id);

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
};

}  // namespace Ostrevan::Outgame
