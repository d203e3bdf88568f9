#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Setting {

// What follows the finger while a building or spell is being placed.
class DefenseCursor : public Component {
public:
    Vec3 offset{};
    Handle<Node> canSummonFx;
    Handle<Node> cannotSummonFx;

    OSV_FIELDS(offset, Optional(canSummonFx), Optional(cannotSummonFx))
};

}  // namespace Ostrevan::Ingame::Setting
