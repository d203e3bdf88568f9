/*
 * Runs the badge refresh as a step between OnEnable and OnDisable, and answers counts by type.
 */
#pragma once

#include "engine/ui/label.h"
#include "outgame/shell/widgets/button_lock.h"
#include "outgame/shell/widgets/outgame_hub.h"

namespace Ostrevan::Outgame {

// The badges of the older menu, refreshed every second.
class NewCountMngr : public Component {
public:
    int GetNewCount(NewCountType newCountType, int id) const;
    void SetTutorial(const Component* tutorial) { _tutorial = tutorial; }
    void ClearTutorial(const Component* tutorial) {
        // Clears only the tutorial that asks, so one that ends late does not remove its successor.
        if (_tutorial == tutorial) _tutorial = nullptr;
    }

    OSV_FIELDS(Optional(_key), Optional(_card), Optional(_talent), Optional(_shopModeLock),
               Optional(_characterModeLock), Optional(_talentmodeLock))

private:
    void OnEnable() override { _refresh = StartStep(Refresh()); }
    // Refresh loops without end, so it has to be stopped here.
    void OnDisable() override { _refresh.Stop(); }
    Task Refresh();

    Handle<Label> _key, _card, _talent;
    Handle<ButtonLock> _shopModeLock, _characterModeLock, _talentmodeLock;
    Handle<const Component> _tutorial;
    StepHandle _refresh;
};

}  // namespace Ostrevan::Outgame
