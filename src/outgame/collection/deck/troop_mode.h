#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Ostrevan::inline Engine {
class Button;
class Grid;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Outgame {

class CardButton;
class CardDetailMode;
template <class T>
class GridCtrl;

// The older card list panel: the leader and the minions owned, then those not owned in grey, then the Wyvel cards. A
// click opens the card's detail panel.
//
// Its click entry is called CardButton, like the cell's class, so the class is named in full in here.
class TroopMode : public Component {
public:
    enum class Filter : int32_t { All, Character, Wyvel, Size };

    TroopMode();
    ~TroopMode() override;

    void UpdateCards(Filter filter);
    Outgame::CardButton* GetCardButton(int index);
    // A click on a cell.
    void CardButton(Outgame::CardButton* card);
    void ReloadSelectedCard();
    void RepositionCardGrid();
    void HideCardButton(Outgame::CardButton* cardButton);

    Outgame::CardButton* selectedCard() const;

    OSV_FIELDS(Optional(_cardGrid), Optional(_cardTemplate), Optional(_cardDetailMode), Optional(_filterButtons))

private:
    void OnCreate() override;
    void OnEnable() override;

    Handle<Grid> _cardGrid;
    Handle<Outgame::CardButton> _cardTemplate;
    Handle<CardDetailMode> _cardDetailMode;
    std::vector<Handle<Button>> _filterButtons = std::vector<Handle<Button>>(3);
    std::unique_ptr<GridCtrl<Outgame::CardButton>> _gridCtrl;
    Handle<Outgame::CardButton> _selectedCard;
};

}  // namespace Ostrevan::Outgame
