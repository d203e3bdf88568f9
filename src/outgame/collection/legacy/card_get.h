#pragma once

#include "outgame/collection/legacy/card_get_stat.h"
#include "outgame/shell/widgets/popup.h"

namespace Ostrevan::Outgame {

// What both acquired pop-ups do: open and close through their Popup when they have one, else switch their own node.
class CardGetBase : public Component {
public:
    void Show();
    void Hide();
    void ClickBackground() { Hide(); }
    OSV_METHODS(Show, Hide, ClickBackground)

protected:
    Handle<Popup> _popup;
    Handle<Label> _nameLabel;
    Handle<Sprite> _icon;
};

// The full pop-up that announces a card or trap the player has just obtained: name, icon and, for a trap, its stats.
class CardGet : public CardGetBase {
public:
    // Only for a card or trap that the player owns.
    void SetCard(int cardDotCardId);
    void SetTrap(int trapId);

    OSV_FIELDS(Optional(_popup), Optional(_nameLabel), Optional(_icon), Optional(_stats))

private:
    Handle<CardGetStatSet> _stats;
};

// The one-line pop-up: "obtained" with the name, and the icon. It does not ask whether the player owns it.
class CardGetShort : public CardGetBase {
public:
    void SetCard(int cardDotCardId);
    void SetTrap(int trapId);

    OSV_FIELDS(Optional(_popup), Optional(_nameLabel), Optional(_icon))
};

}  // namespace Ostrevan::Outgame
