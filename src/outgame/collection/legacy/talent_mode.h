#pragma once

#include <optional>
#include <vector>

#include "core/text/qel_localization.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "outgame/collection/legacy/talent_button.h"

namespace Ostrevan::Outgame::Legacy {

// The older talent screen: one button a talent kind with the player's level in it, and a button that spends gold on
// the next talent level. The talent level never passes the player's level, and the screen says so when they meet.
class TalentMode : public Component {
public:
    void UpdateTalents();
    void TalentUpButton();
    void TalentUpResponse(bool success);

    OSV_FIELDS(Optional(_grid), Optional(_buttonTemplate), Optional(_notEnoughLevel), Optional(_talentUpButton),
               Optional(_talentUpCost), Optional(_maxTalent))
    OSV_METHODS(UpdateTalents, TalentUpButton)

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The button of that index, made under the grid when there are fewer; none without grid or template.
    TalentButton* GetButton(int index);
    void DisableAll();

    Handle<Grid> _grid;
    Handle<TalentButton> _buttonTemplate;
    Handle<QelLocalization> _notEnoughLevel;  // Takes the level that the next talent needs.
    Handle<Button> _talentUpButton;
    Handle<Label> _talentUpCost;
    Handle<Label> _maxTalent;

    std::vector<Handle<TalentButton>> _buttons;
};

}  // namespace Ostrevan::Outgame::Legacy
