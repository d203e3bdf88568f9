#pragma once

#include <vector>

#include "core/tables/card_types.h"
#include "engine/scene/component.h"

namespace Ostrevan::inline Engine {
class Sprite;
class Tween;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Outgame {

class CardButton;

// One slot of the older deck panel: the type of card it takes, a rocking tween for when a card can be put in, and the
// cell made under its anchor.
class DeckSlot : public Component {
public:
    void SetTypeIcon(CardType cardType);
    // A slot with a card rocks its cell; an empty one its own icon.
    void Rocking(bool onOff);
    void PlaySetCardFx();
    void ResetSetCardFx();

    CardType cardType() const { return _cardType; }

    Handle<Sprite> typeIcon;
    Handle<Tween> rocking;
    Handle<Node> cardAnchor;
    Handle<CardButton> cardButton;
    OSV_FIELDS(Optional(typeIcon), Optional(rocking), Optional(cardAnchor), Optional(cardButton))

private:
    void OnCreate() override;
    void OnEnable() override { ResetSetCardFx(); }
    void StopRockingTween();

    std::vector<Handle<Tween>> _anchorTweens;  // Those of the anchor, which play when a card is set.
    CardType _cardType = CardType::Normal;
};

}  // namespace Ostrevan::Outgame
