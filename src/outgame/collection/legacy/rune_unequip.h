#pragma once

#include <functional>

#include "core/sound_control.h"
#include "engine/ui/label.h"
#include "outgame/collection/legacy/rune_of_card.h"
#include "outgame/shell/widgets/simple_dialogs.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame::Legacy {

// Asks whether to take a rune off a card's slot for its gold price; yes is open only while the gold covers it.
class RuneUnequip : public DialogYesNo {
public:
    using RuneOfCardAction = std::function<void(RuneOfCard*)>;

    void SetHandlers(RuneOfCardAction onStarted, Callback onFinished);

    void Set(RuneOfCard* runeOfCard);
    void UnequipRune();
    void UnequipRuneResponse(bool success);

    RuneOfCardAction _onStarted;
    Callback _onFinished;

    OSV_DERIVED_FIELDS(DialogYesNo, Optional(_unequipCost), Optional(_unequipSound))

private:
    Handle<Label> _unequipCost;
    Handle<SoundControl> _unequipSound;
    Handle<RuneOfCard> _runeOfCard;
};

}  // namespace Ostrevan::Outgame::Legacy
