#pragma once

#include <memory>

namespace Ostrevan::inline Engine {

// What the drawing backend keeps for a texture, mesh or batch. It is made at the first drawing and goes with its
// owner, so nothing is spent on it while there is no backend.
class GpuCopy {
public:
    virtual ~GpuCopy() = default;
};

using GpuSlot = std::unique_ptr<GpuCopy>;

}  // namespace Ostrevan::inline Engine
