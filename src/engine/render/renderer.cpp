/*
 * Keeps the list of enabled renderers, which each joins and leaves as it is enabled and disabled.
 * A subclass that overrides either hook must call the one here, or it is missing from the list or
 * left on it.
 */
#include "engine/render/renderer.h"

#include "engine/scene/enabled_list.h"

namespace Ostrevan::inline Engine {
namespace {

EnabledList<Renderer> enabledRenderers;

}  // namespace

const std::vector<Renderer*>& Renderer::All() {
    return enabledRenderers.items();
}

void Renderer::OnEnable() {
    enabledRenderers.Add(this, _place);
}

void Renderer::OnDisable() {
    enabledRenderers.Remove(_place);
}

std::vector<Material*> Renderer::materials() {
    // These point into the renderer itself, so they hold only until `overlays` is resized or the
    // renderer goes.
    std::vector<Material*> all{&material};
    for (Material& overlay : overlays) all.push_back(&overlay);
    return all;
}

std::vector<const Material*> Renderer::sharedMaterials() const {
    std::vector<const Material*> all{material.Shared()};
    for (const Material& overlay : overlays) all.push_back(overlay.Shared());
    return all;
}

}  // namespace Ostrevan::inline Engine
