/*
 * Finds the unit's `BodyLocalPos` on first need and keeps it for later calls.
 */
#include "battle/setup/records/unit_view_data.h"

#include "battle/setup/records/body_local_pos.h"

namespace Ostrevan::Ingame::Setting {

BodyLocalPos* UnitViewData::GetBodyLocalPos(bool makeIfNull) {
    // Without `makeIfNull` the result can be null.
    if (!_bodyLocalPos && makeIfNull) _bodyLocalPos = BodyLocalPos::Make(node());
    return _bodyLocalPos;
}

}  // namespace Ostrevan::Ingame::Setting
