#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "outgame/shell/tutorial/guided_screen.h"

namespace Ostrevan::inline Engine {
class Button;
class Grid;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::inline Tool {
class SoundControl;
}  // namespace Ostrevan::inline Tool

namespace Ostrevan::Outgame {

class CardButton;
class CardInfo;
class DeckSlot;
class OutgameTutorialCharacter;
template <class T>
class GridCtrl;

// The older deck panel: six slots above the cards outside the deck. A first click on a card shows it and makes the
// slots it fits rock; a click on one of those slots then puts it into the deck, through the data manager.
//
// Its Wyvel slot is the last one, while the deck keeps the Wyvel first: slot 5 is deck entry 0, and slots 0 to 4 are
// entries 1 to 5.
class DeckMode : public Component, public IGuidedScreen {
public:
    static constexpr int WyvelIndexInDeckCards = 5;

    enum class Filter : int32_t { All, Minion, Wyvel, Size };

    DeckMode();
    ~DeckMode() override;

    void SetExitHandler(std::function<void()> exitHandler) { _exitHandler = std::move(exitHandler); }
    void SetCharacterTutorial(OutgameTutorialCharacter* tutorial);
    void ClearCharacterTutorial(OutgameTutorialCharacter* tutorial);
    // The character tutorial registers through these.
    void SetTutorial(TutorialRole role, Component* step) override;
    void ClearTutorial(TutorialRole role, const Component* step) override;
    void UpdateDeckCards();
    void UpdateCards(Filter filter);
    void SelectCard(CardButton* card);
    void OnClickCard(CardButton* card);
    void OnClickExit();
    void OnClickBackground();
    // True when it took the key.
    bool OnClickBackKey();
    void OnEquip();
    void OnUnEquip();
    void SetDeckResponse(bool success);
    void MakeCardButton(CardButton* cardButton);
    CardButton* GetInvenCardButton(int index);
    void RepositionCardGrid();
    void HideCardButton(CardButton* cardButton);
    void MoveToCard(CardButton* card);
    void UpdateTutorialDeckCard();

    // The deck entry that a slot of the panel shows.
    static int DeckIndexOfSlot(int slotIndex) { return slotIndex == WyvelIndexInDeckCards ? 0 : slotIndex + 1; }
    CardButton* selected() const;
    Filter filter() const { return _filter; }

    OSV_FIELDS(Optional(_deckGrid), Optional(_cardGrid), Optional(_cardTemplate), Optional(_cardInfo),
               Optional(_filterButtons), Optional(_exitButton), Optional(_sfx_cardSwap), Optional(_deckSlots))
    OSV_METHODS(OnClickExit, OnClickBackground)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ClearCardInfo();
    void HideCardInfo();
    void PutIntoDeck(CardButton* deckCell, int cardId);
    const std::vector<Handle<DeckSlot>>& Slots() const { return _slots; }

    Handle<Grid> _deckGrid;  // When set, the slots are its children.
    Handle<Grid> _cardGrid;
    Handle<CardButton> _cardTemplate;
    Handle<CardInfo> _cardInfo;
    std::vector<Handle<Button>> _filterButtons = std::vector<Handle<Button>>(3);
    Handle<Button> _exitButton;
    Handle<SoundControl> _sfx_cardSwap;
    std::vector<Handle<DeckSlot>> _deckSlots;
    std::unique_ptr<GridCtrl<CardButton>> _cardGridCtrl;
    Handle<CardButton> _selected;
    Filter _filter = Filter::All;
    bool _onExit = false;  // Clicks are ignored until it is enabled again.
    std::function<void()> _exitHandler;
    Handle<OutgameTutorialCharacter> _characterTutorial;

    std::vector<Handle<DeckSlot>> _slots;  // Of the grid, or else the authored ones.
};

}  // namespace Ostrevan::Outgame
