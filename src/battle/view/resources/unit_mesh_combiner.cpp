/*
 * Sorts a unit's enabled skinned renderers by their materials and gives each to the combiner kept
 * for that set, making one on a child node when needed.
 */
#include "battle/view/resources/unit_mesh_combiner.h"

#include <ranges>

#include "battle/view/common/view_obj.h"
#include "battle/view/units/unit_view.h"
#include "core/skinned_mesh_combiner.h"
#include "engine/base/log.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Ostrevan::Ingame::View {

void UnitMeshCombiner::AddUnitView(UnitView* view) {
    if (!view || !view->GetTr()) return;
    const std::vector<SkinnedMeshRenderer*> renderers = view->GetTr()->GetComponentsInChildren<SkinnedMeshRenderer>();
    for (SkinnedMeshRenderer* renderer : renderers | std::views::reverse) {
        const std::vector<const Material*> materials = renderer->sharedMaterials();
        if (!renderer->IsEnabled() || materials.empty()) continue;
        Materials key;
        // The limit is tested before the copy below, which would otherwise write past the three
        // slots of the key.
        if (materials.size() > key.size()) {
            Log::Error("SkinnedMeshRenderer has too many materials");
            continue;
        }
        // Materials A, B become the key A, B, B, so the unused slots have defined values for the
        // lookup.
        key.fill(materials.back());
        std::ranges::copy(materials, key.begin());

        Handle<SkinnedMeshCombiner>& combiner = _matDic[key];
        // A full combiner is replaced in the map only; its node stays, and later renderers go to
        // the new one.
        if (!combiner || !combiner->CanAddMoreRenderer()) combiner = MakeSkinnedMeshCombiner(key.back()->name);
        combiner->AddRenderer(renderer);
    }
}

SkinnedMeshCombiner* UnitMeshCombiner::MakeSkinnedMeshCombiner(std::string name) {
    return Node::Create(std::move(name), node())->AddComponent<SkinnedMeshCombiner>();
}

}  // namespace Ostrevan::Ingame::View
