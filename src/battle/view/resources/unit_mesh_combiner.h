#pragma once

#include <string>
#include <vector>

#include "battle/view/view_fwd.h"
#include "engine/scene/component.h"

namespace Ostrevan::Ingame::View {

// Sorts the renderers of all units by material, so that a crowd is drawn in few calls.
class UnitMeshCombiner : public Component {
public:
    void AddUnitView(UnitView* view);
};

}  // namespace Ostrevan::Ingame::View
