#pragma once

#include <array>
#include <map>
#include <string>

#include "battle/view/common/view_fwd.h"
#include "engine/scene/component.h"

namespace Ostrevan::inline Engine {
struct Material;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::inline Tool {
class SkinnedMeshCombiner;
}  // namespace Ostrevan::inline Tool

namespace Ostrevan::Ingame::View {

// Hands the figures of all units to combiners, one for each set of materials.
class UnitMeshCombiner : public Component {
public:
    void AddUnitView(UnitView* view);
    SkinnedMeshCombiner* MakeSkinnedMeshCombiner(std::string name);

private:
    // A shorter set is filled up with its last material.
    using Materials = std::array<const Material*, 3>;

    std::map<Materials, Handle<SkinnedMeshCombiner>> _matDic;  // only looked up, never walked
};

}  // namespace Ostrevan::Ingame::View
