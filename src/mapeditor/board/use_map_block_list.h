#pragma once

#include "core/linked_list.h"
#include "engine/math/shapes.h"

namespace Ostrevan::Ingame::UseMap {

class UseMapBlock;
class UseMapUnit;

// The cells that carry an attached unit, for picking under a touch and for the path check. A block joins once (it is
// flagged) and leaves lazily: a listed block whose unit is gone is dropped the next time the list is walked.
class UseMapBlockList : public LinkedList<UseMapBlock> {
public:
    void AddBlock(UseMapBlock* block);
    // Keeps in minDistUnit the nearest attached unit that the ray meets, strictly nearer than minDist.
    void GetTouchedUnit(const Ray& ray, UseMapUnit*& minDistUnit, float& minDist);
};

}  // namespace Ostrevan::Ingame::UseMap
