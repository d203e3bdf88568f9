/*
 * Holds the records of one category apart from the buttons that show them, so they can be set
 * while the list is hidden and drawn when it opens.
 */
#pragma once

#include <memory>

#include "battle/ui/panels/defense_summon_button.h"
#include "outgame/shell/widgets/grid_ctrl.h"

namespace Ostrevan::Ingame::UI {

// The summon buttons of one category.
class DefenseSummonButtonList : public Component {
public:
    void SetClickHandler(Parts::Action onClicked);
    // Only stores the records. Buttons already made keep the old ones until ShowList or UpdateList
    // runs.
    void SetButtonInfos(View::DefenseButtonInfos infos) { _infos = std::move(infos); }

    bool IsOn() const { return node()->IsActive(); }
    void ShowList();
    void HideList() { node()->SetActive(false); }
    // A list with nothing to offer hides itself.
    void UpdateList();
    void UpdateCool();

    OSV_FIELDS(Optional(_buttonGrid), Optional(_buttonPrefab))

private:
    Handle<Grid> _buttonGrid;
    Handle<DefenseSummonButton> _buttonPrefab;

    // Null until an UpdateList finds the list on, with records, a grid and a prefab.
    std::unique_ptr<Outgame::GridCtrl<DefenseSummonButton>> _buttonGridCtrl;
    View::DefenseButtonInfos _infos;
    Parts::Action _onClicked;
};

}  // namespace Ostrevan::Ingame::UI
