#pragma once

#include "engine/base/fields.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Setting {

// A ground rectangle in its owner's frame.
struct RectangleData {
    Vec3 center{};
    float halfWidth = 0;
    float halfLength = 0;

    OSV_FIELDS(center, halfWidth, halfLength)
};

// Where a summoner's units appear and which way they look.
struct SpawnPosDir : RectangleData {
    Vec3 lookDir{};

    OSV_FIELDS(center, halfWidth, halfLength, lookDir)
};

}  // namespace Ostrevan::Ingame::Setting
