#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Ostrevan::inline Engine {

class DrawList;

// The base of all that is seen in the scene. An enabled renderer only stands on a list: whatever is costly is put off
// until a camera asks it to submit, so a game without a picture pays next to nothing for it.
class Renderer : public Component {
public:
    // The enabled renderers.
    static const std::vector<Renderer*>& All();

    // `material` and then `overlays`: to change, and as lasting copies that equal materials share.
    std::vector<Material*> materials();
    std::vector<const Material*> sharedMaterials() const;

    // Adds what the list's camera can see of it.
    virtual void Submit(DrawList& list) = 0;

    Material material;
    std::vector<Material> overlays;  // a mesh is drawn once more with each of these
    int sortingOrder = 0;            // counts before the render queue
    OSV_FIELDS(material, overlays, sortingOrder)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _place = -1;  // on the list
};

}  // namespace Ostrevan::inline Engine
