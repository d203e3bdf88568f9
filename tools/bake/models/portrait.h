#pragma once

#include <string>

#include "engine/base/fields.h"
#include "engine/render/image.h"
#include "engine/render/mesh.h"

namespace Ostrevan::Baking {

// How a model sits for its picture. At a zoom of 1 all of it fits.
struct Portrait {
    int pixels = 320;
    std::string clip = "idle";
    float time = 0.1f;
    float yaw = 160;   // 180 looks straight out of the picture
    float pitch = 14;  // seen from this far above
    float zoom = 1;
    Vec2 look;  // moves the middle, in shares of the picture
    OSV_FIELDS(pixels, clip, time, yaw, pitch, zoom, look)
};

// Paints a model, inked and on a clear ground. It is done without the graphics library, which a machine that only
// builds the game need not have. `plan` is null for a rigid model.
Image PaintPortrait(const Mesh& mesh, const BodyPlan* plan, const Portrait& portrait);

}  // namespace Ostrevan::Baking
