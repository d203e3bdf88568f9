#pragma once

#include "engine/scene/component.h"

namespace Ostrevan::inline Tool {

// A developer's tool: when `make` is set, it logs a table of cosines as a C++ initialiser.
class CosTableMaker : public Component {
public:
    float stepDegree = 1;
    bool make = false;

    OSV_FIELDS(stepDegree, make)

private:
    void OnUpdate() override;
};

}  // namespace Ostrevan::inline Tool
