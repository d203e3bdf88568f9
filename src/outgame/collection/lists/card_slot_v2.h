#pragma once

#include "core/tables/card_types.h"
#include "engine/ui/sprite.h"
#include "outgame/collection/lists/card_view_v2.h"
#include "outgame/shell/widgets/tween_player.h"

namespace Ostrevan::Outgame {

// One slot frame of a row of deck or compose slots, with the cell of the card in it.
class CardSlotV2 : public Component {
public:
    CardType GetCardType() const { return _cardType; }
    Node* GetCardAnchor() const { return _cardAnchor ? _cardAnchor.get() : node(); }
    CardViewV2* GetCardView() const { return _cardView.get(); }
    void SetCardView(CardViewV2* cardView);
    // Rocks the card when there is one and the slot has a card tween; else the empty frame.
    void Rocking(bool on);
    void PlayEquipped();

    OSV_FIELDS(_cardType, Optional(_slotBg), Optional(_cardAnchor), Optional(_fx_slotRocking),
               Optional(_fx_cardRocking), Optional(_fx_equipped), Optional(_cardView))

private:
    CardType _cardType = CardType::Normal;
    Handle<Sprite> _slotBg;
    Handle<Node> _cardAnchor;
    Handle<TweenPlayer> _fx_slotRocking, _fx_cardRocking, _fx_equipped;
    Handle<CardViewV2> _cardView;
};

}  // namespace Ostrevan::Outgame
