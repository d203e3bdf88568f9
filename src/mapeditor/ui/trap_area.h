#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::UseMap {

// A picture of the area that the selected trap acts on; each picture serves a list of traps.
class TrapArea : public Component {
public:
    struct TrapIdToArea {
        Handle<Node> area;
        std::vector<int> trapIds;

        bool HasTrapId(int id) const;

        OSV_FIELDS(Optional(area), trapIds)
    };

    void Clear();
    void Set(int trapId);

    OSV_FIELDS(_trapIdToArea)

private:
    std::vector<TrapIdToArea> _trapIdToArea;
};

}  // namespace Ostrevan::Ingame::UseMap
