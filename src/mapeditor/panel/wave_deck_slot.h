#pragma once

#include <vector>

#include "core/tables/card_types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {
class Sprite;
class Tween;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::UseMap {

class WaveCardButton;

// One slot of the wave base's deck. An empty slot shows the kind of card it takes, and rocks to invite a drop.
class WaveDeckSlot : public Component {
public:
    // Black and big when at rest, white while it rocks.
    void ShowTypeIcon(bool rocking);
    void Rocking(bool onOff);
    void PlaySetCardFx();
    void ResetSetCardFx();

    Handle<Sprite> typeIcon;
    Handle<Tween> rocking;
    Handle<Node> cardAnchor;

    Handle<WaveCardButton> cardButton;
    CardType cardType = CardType::Normal;

    OSV_FIELDS(Optional(typeIcon), Optional(rocking), Optional(cardAnchor))

protected:
    void OnCreate() override;
    void OnEnable() override { ResetSetCardFx(); }

private:
    std::vector<Handle<Tween>> _anchorTweens;
};

}  // namespace Ostrevan::Ingame::UseMap
