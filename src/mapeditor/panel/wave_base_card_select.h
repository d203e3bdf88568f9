#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "engine/scene/task.h"
#include "outgame/shell/widgets/back_key.h"

namespace Ostrevan::inline Engine {
class Button;
class Grid;
class Label;
class ProgressBar;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::inline Tool {
class SoundControl;
}  // namespace Ostrevan::inline Tool

namespace Ostrevan::Outgame {
class CardDetailMode;
template <class T>
class GridCtrl;
}  // namespace Ostrevan::Outgame

namespace Ostrevan::Ingame::UseMap {

class MapTutorialCardSelect;
class WaveCardButton;
class WaveDeckSlot;

// The pop-up in which the player fills the wave base's deck with owned minion cards within its SP budget, or picks
// the boss card (no budget, at least one card). The deck's slots stand above a scrolling list of the other owned
// cards: a card is chosen in the list and dropped on a slot, swapped, ejected, or the slots are filled in turn.
//
// The cards in the slots are the card-id text of the saved map. They stay packed from the first slot.
class WaveBaseCardSelect : public Component, public Outgame::IBackKeyHandler {
public:
    using ExitCallback = std::function<void()>;

    static constexpr float AutoAddDelay = 0.2f;
    static constexpr float ScrollStrength = 10;

    WaveBaseCardSelect();
    ~WaveBaseCardSelect() override;

    // The ids in slot order; cards no longer owned are dropped, and so is every id from the first that would pass the
    // budget.
    void SetWaveCardIds(const std::vector<int>* ids, bool forBoss, int waveInterval, int maxSp);
    // With `atLeastOneId`, an empty deck gives the first boss card of the player's.
    std::optional<std::vector<int>> GetWaveCardIds(bool atLeastOneId);
    void SetExitHandler(ExitCallback onExit) { _onExit = std::move(onExit); }

    void Init();
    WaveDeckSlot* GetFirstDeckSlot() const;
    // The leftmost card shown in the list.
    Node* GetFirstCardTr() const;
    bool ForBoss() const { return _forBoss; }
    int GetMaxSp() const { return _maxSp; }
    int GetTotalSpCost() const { return _totalSpCost; }
    bool IsAutoAdding() const { return _onAutoAddToWave; }
    const std::vector<Handle<WaveDeckSlot>>& GetDeckSlots() const { return _deckSlots; }
    std::vector<WaveCardButton*> GetSelectorButtons() const;

    bool OnClickBackKey() override;
    void OnClickAutoAdd();
    void OnClickExit();
    void OnClickCard(WaveCardButton* button);
    void OnClickCardInfo(WaveCardButton* button);
    void OnClickCardEject(WaveCardButton* button);
    void OnClickBackground();

    // Budget tests and sums; a boss selector passes every test and charges nothing.
    bool IsSpOk(const WaveCardButton* cardIn, const WaveCardButton* cardOut) const;
    bool IsSpOk(int cardSp) const;
    void SetSpCost(int value) { _totalSpCost = value; }
    void AddSpCost(int value) { _totalSpCost += value; }
    void ChargeSp(const WaveCardButton* button, bool show);
    void RefundSp(const WaveCardButton* button, bool show);
    void ShowSpCost();
    void ShowWaveInterval();

    bool AddToWave(WaveCardButton* from, WaveCardButton* to, bool toBtnIsClicked);
    void RemoveFromWave(WaveCardButton* button);
    WaveCardButton* GetEmptyInWaveButton() const;
    void SelectCard(WaveCardButton* button);

    Handle<Label> sp;
    Handle<ProgressBar> spBar;
    Handle<Label> interval;
    Handle<Grid> inWaveGrid;
    Handle<Grid> selectorGrid;
    Handle<WaveCardButton> cardPrefab;
    Handle<Outgame::CardDetailMode> cardDetail;
    Handle<Node> cardDetailPos;
    Handle<SoundControl> selectSound;
    Handle<SoundControl> removeSound;
    Handle<Button> autoAddButton;
    Handle<Button> exitButton;
    Handle<Outgame::BackKey> backKey;

    // The tutorial step that the selector tells of every change; set by the step, dropped when the selector closes.
    Handle<MapTutorialCardSelect> _tutorial;
    Handle<WaveCardButton> _selected;
    bool _scrolling = false;

    OSV_FIELDS(Optional(sp), Optional(spBar), Optional(interval), Optional(inWaveGrid), Optional(selectorGrid),
               Optional(cardPrefab), Optional(cardDetail), Optional(cardDetailPos), Optional(selectSound),
               Optional(removeSound), Optional(autoAddButton), Optional(exitButton), Optional(backKey))
    OSV_METHODS(OnClickAutoAdd, OnClickExit, OnClickBackground)

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindDeckSlots();
    void MakeWaveCardButton(WaveCardButton* button, bool canEject);
    void UpdateInWaveCardIds();
    void UpdateExitButton(const std::optional<std::vector<int>>& ids);
    void UpdateInWaveButtons(bool atLeastOneButton);
    void UpdateSelectorButtons();
    void RepositionSelectorGrid();
    static void HideWaveCardButton(WaveCardButton* button);
    void MoveToCard(WaveCardButton* button);
    void ShowCardDetail(WaveCardButton* button);
    void HideCardDetail();
    void ClearSelection() { SelectCard(nullptr); }
    void TellTutorial(bool deckAdded);
    void SetScrolling(bool scrolling);
    Task AutoAddToWave();

    std::vector<Handle<WaveDeckSlot>> _deckSlots;
    bool _deckSlotsFound = false;
    std::unique_ptr<Outgame::GridCtrl<WaveCardButton>> _selectorGridCtrl;
    std::optional<std::vector<int>> _inWaveCardIds;
    bool _badInWaveCardIds = false;
    bool _forBoss = false;
    int _waveInterval = 0;
    int _maxSp = 0;
    int _totalSpCost = 0;
    ExitCallback _onExit;
    bool _onAutoAddToWave = false;
    StepHandle _autoAddStep;
};

}  // namespace Ostrevan::Ingame::UseMap
