/*
 * Changes a node's height alone, writing x and z back as read.
 */
#pragma once

#include "engine/scene/node.h"

namespace Ostrevan::Ingame::View {

inline void SetWorldY(Node& node, float y) {
    const Vec3 pos = node.Position();
    node.SetPosition({pos.x, y, pos.z});
}

}  // namespace Ostrevan::Ingame::View
