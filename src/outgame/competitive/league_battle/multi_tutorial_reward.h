#pragma once

#include "engine/ui/sprite.h"
#include "outgame/shell/tutorial/guided_screen.h"

namespace Ostrevan::Outgame {

// What a league tutorial step gives, shown beside it: a card or a trap the player has not got yet, else one currency.
class MultiTutorialReward : public Component, public ITutorialRewardPreview {
public:
    void Set(int tutorialId) override;
    void Show();
    void Hide() override;
    static bool CanGetCard(int card_id);
    static bool CanGetTrap(int trap_id);
    bool SetCard(int cardDotCardId);
    bool SetTrap(int trapId);

    OSV_FIELDS(Optional(_sprite), Optional(_gem), Optional(_gold), Optional(_key), Optional(_token))

private:
    Handle<Sprite> _sprite;
    Handle<Node> _gem;
    Handle<Node> _gold;
    Handle<Node> _key;
    Handle<Node> _token;
};

}  // namespace Ostrevan::Outgame
