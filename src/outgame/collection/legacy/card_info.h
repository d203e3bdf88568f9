#pragma once

#include "outgame/collection/legacy/card_button.h"
#include "outgame/collection/legacy/card_item_set.h"

namespace Ostrevan::Outgame {

class CardStatSet;

// The older card description: the card's cell, name, skill icons, the items it wears and the buttons that put it into
// the deck or take it out, which the older deck panel binds.
class CardInfo : public Component {
public:
    void Set(const std::shared_ptr<Card>& card);
    // A card of the table that the player does not own, greyed and without details.
    void SetNotHaveCardId(int card_id);
    std::shared_ptr<Card> GetData() const;

    int id() const { return _id; }
    int card_id() const { return _card_id; }

    Handle<CardStatSet> stats;
    Handle<CardSkillSet> skills;
    Handle<CardItemSet> items;
    Handle<Button> equipButton, unequipButton;

    OSV_FIELDS(Optional(_card), Optional(_name), Optional(stats), Optional(skills), Optional(items),
               Optional(equipButton), Optional(unequipButton))

private:
    Handle<CardButton> _card;
    Handle<Label> _name;
    int _id = -1;
    int _card_id = -1;
};

}  // namespace Ostrevan::Outgame
