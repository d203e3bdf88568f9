#pragma once

#include <optional>

#include "engine/ui/grid.h"
#include "outgame/collection/legacy/card_button.h"
#include "outgame/shell/widgets/grid_ctrl.h"

namespace Ostrevan::Outgame {

// The older panel in which two free Wyvel cards of the same card and grade are gambled for one new Wyvel card, of the
// same grade or, by the grade's chance, of the next.
class WyvelGambleMode : public Component {
public:
    static constexpr int WyvelGambleCount = Card::WyvelGambleCount;

    void UpdateWyvels();
    void OnClickCard(CardButton* button);
    void OnClickSelectedCard(CardButton* slot);
    void OnGamble();
    void OnGambleResponse(bool success);

    OSV_FIELDS(Optional(_cardSelected), Optional(_gambleButton), Optional(_cardGrid), Optional(_cardTemplate))
    OSV_METHODS(OnGamble)

protected:
    void OnCreate() override;
    void OnEnable() override { ResetChoice(); }

private:
    void ResetChoice();
    std::vector<CardButton*> UsedSlots() const;
    // The first selection slot that shows no card, or none.
    CardButton* FirstEmptySlot() const;
    void BlockOthers(const Card& first);
    void UnblockAll();
    void EnableGamble(bool on);

    std::vector<Handle<CardButton>> _cardSelected{WyvelGambleCount};  // Only the first two are used.
    Handle<Button> _gambleButton;
    Handle<Grid> _cardGrid;
    Handle<CardButton> _cardTemplate;

    std::optional<GridCtrl<CardButton>> _cardGridCtrl;
    std::vector<Handle<CardButton>> _selectedButtons;  // The grid buttons of the chosen cards, in order.
};

}  // namespace Ostrevan::Outgame
