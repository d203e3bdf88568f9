#pragma once

#include "battle/view/effects/dup_handler.h"

namespace Ostrevan::Ingame::View {

// Shows at most 20 copies of an effect, and none on top of another. New copies win over shown ones, and shown ones
// over hidden ones; priority copies are always shown.
class FxDupHandler : public DupHandler {
public:
    static constexpr int PerPrefabCountLimit = 20;

    FxDupHandler() : DupHandler(PerPrefabCountLimit) {}

    Tag* ResvFx(const void* key, Node* anchor, Vec3 offset, bool onUi, bool canMove, bool priority);

private:
    class FxList;
};

}  // namespace Ostrevan::Ingame::View
