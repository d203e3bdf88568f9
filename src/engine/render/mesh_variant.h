#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Ostrevan::inline Engine {

// Gives its node's MeshRenderer one of several meshes, so that a row of copies does not look like one. The place where
// it is shown decides, so a copy that takes over from another looks the same.
class MeshVariant : public Component {
public:
    std::vector<Asset<Mesh>> meshes;
    OSV_FIELDS(meshes)

protected:
    void OnEnable() override;
};

}  // namespace Ostrevan::inline Engine
