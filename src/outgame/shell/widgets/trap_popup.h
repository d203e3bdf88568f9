#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "outgame/shell/widgets/popup.h"

namespace Ostrevan::Outgame {

// What the map editor offers for a placed trap: to keep it or to delete it.
class TrapPopup : public Popup {
public:
    using Handler = std::function<void()>;

    Handle<Button> trapOk;
    Handle<Button> deleteButton;

    OSV_DERIVED_FIELDS(Popup, Optional(trapOk), StoredAs("delete", deleteButton))

    // The popup has no buttons for levelling, turning, changing or special actions.
    void AddButtonClickHandler(Handler trapOkHandler, Handler deleteHandler, Handler levelUpHandler,
                               Handler rotateHandler, Handler changeHandler, Handler specialHandler);
    void UpdateButtons(bool canTrapOk, bool canDelete, bool canLevelUp);

    using Popup::Show;
    void Show(bool canTrapOk, bool canDelete, bool canLevelUp);
    void Hide() override;
    bool IsPopupOn() const { return _popupOn; }

private:
    bool _popupOn = false;
};

}  // namespace Ostrevan::Outgame
