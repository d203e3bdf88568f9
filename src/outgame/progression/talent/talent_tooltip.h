#pragma once

#include "core/tooltip.h"
#include "engine/ui/label.h"

namespace Ostrevan::Outgame {

// What one talent type gives, at the value that it has reached.
class TalentTooltip : public Tooltip {
public:
    void Set(int talentType, float statValue);

    OSV_DERIVED_FIELDS(Tooltip, Optional(_infoLabel))

private:
    Handle<Label> _infoLabel;
};

}  // namespace Ostrevan::Outgame
