#include "engine/render/renderer.h"

namespace Ostrevan::inline Engine {
namespace {

std::vector<Renderer*> enabledRenderers;

}  // namespace

const std::vector<Renderer*>& Renderer::All() {
    return enabledRenderers;
}

void Renderer::OnEnable() {
    _place = static_cast<int>(enabledRenderers.size());
    enabledRenderers.push_back(this);
}

void Renderer::OnDisable() {
    if (_place < 0) return;
    enabledRenderers[_place] = enabledRenderers.back();
    enabledRenderers[_place]->_place = _place;
    enabledRenderers.pop_back();
    _place = -1;
}

std::vector<Material*> Renderer::materials() {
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
