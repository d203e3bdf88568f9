#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/int_store.h"
#include "engine/math/math.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "outgame/collection/legacy/rune_button_group.h"
#include "outgame/collection/legacy/rune_equip.h"
#include "outgame/collection/legacy/rune_of_card.h"
#include "outgame/collection/legacy/rune_sell.h"
#include "outgame/collection/legacy/rune_tooltip.h"
#include "outgame/collection/legacy/rune_unequip.h"
#include "outgame/collection/legacy/rune_upgrade.h"
#include "outgame/shell/tutorial/guided_screen.h"
#include "outgame/shell/widgets/back_key.h"
#include "outgame/shell/widgets/grid_ctrl.h"
#include "player/card.h"

namespace Ostrevan::Outgame {
class OutgameTutorialCharacter;
}  // namespace Ostrevan::Outgame

namespace Ostrevan::Outgame::Legacy {

// The older rune screen of one card: the card's rune slots above an inventory of the runes on no card, four to a
// row, with the count against the item limit. Choosing a rune shows the recycle bin and makes the slots rock; a slot
// tapped then takes the rune. The back key first clears what is chosen.
//
// Rows are made as the inventory grows and never taken away; each rebuild refills them by position.
class RuneMode : public Component, public IBackKeyHandler, public IGuidedScreen {
public:
    // The rows' list; it knows the last rune of the inventory, so that scrolling keeps the list's end in view.
    class RuneGroupGridCtrl : public GridCtrl<RuneButtonGroup> {
    public:
        using GridCtrl::GridCtrl;

        bool TryGetScrollMoveToBottom(const Node* node, float& localOffsetY) override;
        void ClearBottomEndRune();
        RuneButton* UpdateBottomEndRune();

    private:
        bool _hasBottomEndRune = false;
        Handle<RuneButton> _bottomEndRune;
    };

    static constexpr float kScrollStrength = 10;

    void SetCard(const std::shared_ptr<Card>& cardInfo);
    void SetHandlers(Callback onCardRuneChanged, Callback hideOtherTooltips);
    void SetCharacterTutorial(OutgameTutorialCharacter* tutorial);
    void ClearCharacterTutorial(const OutgameTutorialCharacter* tutorial);
    bool OnClickBackKey() override;
    void ClearSelection();

    void OnClickRune(RuneButton* runeButton);
    void OnClickRuneUpgrade(RuneButton* runeButton);
    void OnClickCardRune(int index);
    void OnClickRecycleBin();
    void OnClickRuneOfCardUpgrade();
    void OnClickRuneOfCardUnequip();

    void OnEquipStarted(RuneButton* runeButton);
    void OnEquipFinished();
    void OnSellStarted(RuneButton* runeButton);
    void OnSellFinished();
    void OnUpgradeClosed();
    void OnUpgraded();
    void OnUnequipStarted(RuneOfCard* runeOfCard);
    void OnUnequipFinished();

    void UpdateRuneInven();
    void UpdateRuneIds();
    void MakeRuneButtonGroups();
    void UpdateRuneButtons(bool reset);
    void UpdateRuneCount();
    RuneButton* MakeRuneButton(Grid* runeGrid, Node* groupTr);
    void MakeRuneButton(RuneButton* runeButton);
    void SelectRune(RuneButton* runeButton, bool skipHideRecycleBin, bool skipUpdateScroll);
    void SelectRuneOfCard(RuneOfCard* runeOfCard);
    void HideRune(RuneButton* runeButton);
    void MoveToRune(RuneButton* runeButton);
    void ShowTooltip(RuneOfCard* cardRune);
    void HideTooltip();
    void HideAllTooltips();

    // The character tutorial reaches the screen through its role.
    void SetTutorial(TutorialRole role, Component* step) override;
    void ClearTutorial(TutorialRole role, const Component* step) override;

    const std::vector<RuneButtonGroup::RuneData>& runeDatas() const { return _runeDatas; }
    const std::vector<Handle<RuneOfCard>>& GetCardRunes();
    RuneGroupGridCtrl* runeGroupGridCtrl() { return _runeGroupGridCtrl ? &*_runeGroupGridCtrl : nullptr; }
    RuneButton* selectedRune() const { return _selectedRune; }
    RuneOfCard* selectedRuneOfCard() const { return _selectedRuneOfCard; }
    const std::shared_ptr<Card>& cardInfo() const { return _cardInfo; }

    OSV_FIELDS(Optional(_cardRuneGrid), Optional(_runeGrid), Optional(_runePrefab), Optional(_runeGroupPrefab),
               Optional(_runeCount), _runeCountOkColor, _runeCountNotOkColor, Optional(_runeOfCardCursor),
               Optional(_runeOfCardUpgrade), Optional(_runeOfCardUnequip), Optional(_runeEquip), Optional(_runeSell),
               Optional(_runeUpgrade), Optional(_runeUnequip), Optional(_runeTooltip), Optional(_newRuneFxPlayed),
               Optional(_backKey))
    OSV_METHODS(OnClickRecycleBin, OnClickRuneOfCardUpgrade, OnClickRuneOfCardUnequip, OnClickCardRune, ClearSelection)

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void FindCardRunes();
    void WirePopups();

    Handle<Grid> _cardRuneGrid;
    Handle<Grid> _runeGrid;
    Handle<RuneButton> _runePrefab;
    Handle<RuneButtonGroup> _runeGroupPrefab;
    Handle<Label> _runeCount;
    Color _runeCountOkColor{1, 1, 1, 1};
    Color _runeCountNotOkColor{1, 0, 0, 1};
    Handle<Node> _runeOfCardCursor;
    Handle<Button> _runeOfCardUpgrade, _runeOfCardUnequip;
    Handle<RuneEquip> _runeEquip;
    Handle<RuneSell> _runeSell;
    Handle<RuneUpgrade> _runeUpgrade;
    Handle<RuneUnequip> _runeUnequip;
    Handle<RuneTooltip> _runeTooltip;
    Handle<IntStore> _newRuneFxPlayed;  // The runes already shown as new.
    Handle<BackKey> _backKey;

    std::shared_ptr<Card> _cardInfo;
    std::vector<Handle<RuneOfCard>> _cardRunes;
    bool _hasCardRunes = false;
    std::vector<RuneButtonGroup::RuneData> _runeDatas;
    std::optional<RuneGroupGridCtrl> _runeGroupGridCtrl;
    Handle<RuneButton> _selectedRune;
    Handle<RuneOfCard> _selectedRuneOfCard;
    Handle<Node> _tooltipCaller;
    Callback _onCardRuneChanged;
    Callback _hideOtherTooltips;
    Handle<OutgameTutorialCharacter> _characterTutorial;
};

}  // namespace Ostrevan::Outgame::Legacy
