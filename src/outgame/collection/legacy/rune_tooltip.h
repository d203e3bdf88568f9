#pragma once

#include "core/tooltip.h"
#include "engine/ui/label.h"

namespace Ostrevan::Outgame::Legacy {

// The tooltip of a card's rune slot. What it says of a rune comes from its template.
class RuneTooltip : public Tooltip {
public:
    void Set(int /*runeId*/) {}

    Handle<Label> infoLabel;
    OSV_DERIVED_FIELDS(Tooltip, Optional(infoLabel))
};

}  // namespace Ostrevan::Outgame::Legacy
