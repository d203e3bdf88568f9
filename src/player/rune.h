#pragma once

#include "engine/base/fields.h"

namespace Ostrevan {

// A rune of the retired league; profiles may still hold them.
struct Rune {
    // -1 when there is no better rune of its kind.
    int GetNextGradeRuneId() const;
    int UpgradeCost() const;

    int id = -1;
    int rune_id = -1;
    int card_id = -1;
    int card_slot = -1;
    OSV_FIELDS(id, rune_id, card_id, card_slot)
};

}  // namespace Ostrevan
