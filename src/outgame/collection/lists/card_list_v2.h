#pragma once

#include <memory>
#include <optional>
#include <set>

#include "core/tables/card_types.h"
#include "engine/ui/grid.h"
#include "outgame/collection/lists/card_view_v2.h"
#include "outgame/shell/widgets/grid_ctrl.h"

namespace Ostrevan::Outgame {

class CardSetViewV2;

// The scrollable grid of cards on the character, deck and compose screens: the leader, the owned minions and Wyvels
// in the data manager's order, then the cards of the table that the player lacks, grey; with the count of owned
// cards against their limit and the all, minion and Wyvel filters. Cells come from the shared pool and are reused by
// index from one build to the next.
class CardListV2 : public GridListV2 {
public:
    using CardClickHandler = std::function<void(CardViewV2*)>;

    void MoveTo(int viewIndex) override;
    void MoveToCenter(int index) override;
    Node* GetItem(int index) override;

    void SetClickHandlers(CardClickHandler cardClickHandler, std::function<void(bool)> filterClickHandler,
                          std::function<void()> bgClickHandler, std::function<void()> infoClickHandler,
                          std::function<void()> equipHandler, std::function<void()> unequipHandler);
    void ShowList();
    void HideList();
    void UpdateList(bool resetScroll);
    NewCardSet& GetNewCardSet();
    // The compose selection that decides how each cell looks; none outside the compose screen.
    void SetSelection(CardSetViewV2* selection);
    void MoveTo(const CardViewV2* cardView);
    CardViewV2* GetCardView(int viewIndex) const;
    void UpdateCardCount();

    void OnFilterClicked(int filterType);
    void OnCardClicked(int viewIndex);

    OSV_FIELDS(_showDeckCards, _showLeader, _showGrayMinions, _showWyvelsOnly, Optional(_cardGrid),
               Optional(_cardTemplate), _filterButtons, Optional(_cardCountLabel), Optional(_background), _scrollX,
               _cardScale)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _scrollUpdated = false; }
    Task ResetScrollNextFrame();
    // What one build has done so far.
    struct Build {
        NewCardSet& newCardSet;
        int index = 0;
        bool madeCell = false;
        std::set<int> owned;  // The table ids of the owned cards seen.
    };

    // Takes the next cell; none when no cell can be had.
    CardViewV2* NextCell(Build& build);
    void FinishCell(CardViewV2* cell);
    void FillCells(Build& build, const std::vector<std::shared_ptr<Card>>& cards);
    void FillOwned(Build& build, const std::vector<std::shared_ptr<Card>>& cards, CardType type);
    void FillMissing(Build& build, const std::vector<int>& cardIds);
    void WireCells();
    static void Call(const Handle<CardListV2>& list, std::function<void()> CardListV2::*handler);

    bool _showDeckCards = false;
    bool _showLeader = false;
    bool _showGrayMinions = false;
    bool _showWyvelsOnly = false;
    Handle<Grid> _cardGrid;
    Handle<CardViewV2> _cardTemplate;
    std::vector<Handle<ButtonHandler>> _filterButtons;  // A button's index is the filter type it selects.
    Handle<Label> _cardCountLabel;
    Handle<ButtonHandler> _background;
    bool _scrollX = false;
    float _cardScale = 1;

    std::unique_ptr<GridCtrl<CardViewV2>> _cardGridCtrl;
    int _filterType = 0;  // 0 all cards, 1 minions, 2 Wyvels.
    int _moveTargetViewIndex = 0;
    bool _scrollUpdated = false;
    bool _firstEnabled = false;
    Handle<CardSetViewV2> _selection;
    std::optional<NewCardSet> _newCardSet;
    CardClickHandler _cardClickHandler;
    std::function<void(bool)> _filterClickHandler;
    std::function<void()> _infoClickHandler, _equipHandler, _unequipHandler;
    StepHandle _resetScroll;
};

}  // namespace Ostrevan::Outgame
