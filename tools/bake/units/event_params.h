#pragma once

#include <string_view>
#include <vector>

#include "bake/bake.h"
#include "battle/setup/records/anim_event_type.h"

namespace Ostrevan::Baking {

// One thing that a clip or an event list does.
struct UnitAction {
    Ingame::Setting::AnimEventType type{};
    float value = 0;  // The element of its parameter, or a plain argument.
};

// A unit's parameter lists. Content writes each parameter where it is used, as `deal: {...}` or `sound: swing`; this
// files it in the list of its kind and gives the event that names its element.
class EventParams {
public:
    // `controller` holds the fields of the unit's UnitAnimCtrl. Parameters that it lists already keep their elements.
    EventParams(Bake& bake, Json& controller) : _bake(bake), _controller(controller) {}

    // `actions` is a mapping of kinds to parameters, or a list of such mappings.
    std::vector<UnitAction> Read(const Json& actions);
    // The same as a PassiveSkillParamSet.
    Json ReadList(const Json& actions);

private:
    UnitAction ReadAction(std::string_view key, const Json& value);

    Bake& _bake;
    Json& _controller;
};

// Works out the short keys `fx`, `sound` and `area` in a record and in all that it holds.
void ExpandRecordKeys(Bake& bake, Json& record);

}  // namespace Ostrevan::Baking
