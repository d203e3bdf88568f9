/*
 * Turns the parameters that content writes in place into entries of the controller's lists, and
 * each use of one into an event whose value is the index of its entry. Read flattens the written
 * actions and hands each pair to ReadAction, which looks the key up in kParamKinds, converts the
 * value and finds or appends it. The lists belong to the caller's controller, so the order of the
 * calls decides the indices. ExpandRecordKeys stands apart: it rewrites short keys inside a record
 * and shares just the converters.
 */
#include "bake/units/event_params.h"

#include <fmt/format.h>

#include "battle/setup/records/impact_data.h"
#include "engine/base/enum_names.h"

namespace Ostrevan::Baking {
namespace {

using Ingame::Setting::AnimEventType;
using Ingame::Setting::ImpactAreaShape;

constexpr float kEffectSeconds = 1;
constexpr int kFullCircle = 360;

Json AsWritten(Bake&, const Json& value) {
    return value;
}

Json At(const Json& where, Json value) {
    value.origin = where.origin;
    return value;
}

// A bare string counts as an object with just a name: `hit` gives the prefab effects/hit, the
// anchor Center and a duration of 1. An anchor or duration already written is kept, but a name
// replaces a prefab written beside it.
Json AsEffect(Bake&, const Json& value) {
    Json effect = value.IsString() ? At(value, Json::Object({{"name", value}})) : value;
    const Json name = effect.Take("name");
    if (!name.IsNull()) effect.Set("prefab", At(name, "effects/" + name.AsString()));
    if (!effect.Has("anchor")) effect.Set("anchor", "Center");
    if (!effect.Has("duration")) effect.Set("duration", kEffectSeconds);
    return effect;
}

Json AsSound(Bake&, const Json& value) {
    if (!value.IsString()) return value;
    return At(value, Json::Object({{"prefab", At(value, "sounds/" + value.AsString())}}));
}

Json AsWarning(Bake&, const Json& value) {
    // This reads the short key `area`, so it must run before ExpandRecordKeys takes that key away.
    // An unknown shape gives an empty optional, which compares less than any value and so gets the
    // sector.
    const auto shape = ParseEnum<ImpactAreaShape>(value["area"].At(0).AsString());
    const bool isStrip = shape >= ImpactAreaShape::RectangleToTarget;
    Json warning = value;
    if (!warning.Has("prefab")) warning.Set("prefab", isStrip ? "effects/warning_strip" : "effects/warning_sector");
    return warning;
}

// One kind of parameter: the key in content, the event that it gives, and the object and list of
// the controller that hold it. A row without a converter files the value as written.
struct ParamKind {
    std::string_view key;
    AnimEventType type;
    std::string_view owner;
    std::string_view list;
    Json (*convert)(Bake&, const Json&) = AsWritten;
};

constexpr std::string_view kModel = "modelEventParam";
constexpr std::string_view kView = "animEventParam";

// The kinds `show` and `hide` share one list, so the same object has the same index in both.
// CheckShownObjects relies on that when it compares their values.
constexpr ParamKind kParamKinds[] = {
    {"deal", AnimEventType::Deal, kModel, "dealParams"},
    {"missile", AnimEventType::Missile, kModel, "missileParams"},
    {"zone", AnimEventType::Zone, kModel, "zoneParams"},
    {"rush", AnimEventType::Rush, kModel, "rushParams"},
    {"leap", AnimEventType::LeapAttack, kModel, "leapAtkParams"},
    {"sweep", AnimEventType::TurnAttack, kModel, "turnAtkParams"},
    {"step", AnimEventType::MoveFrontRear, kModel, "moveFrontRearParams"},
    {"warp", AnimEventType::Warp, kModel, "warpParams"},
    {"tiles", AnimEventType::TileUpDown, kModel, "tileUpDownParams"},
    {"summon", AnimEventType::SummonUnit, kModel, "summonUnitParams"},
    {"warn", AnimEventType::StartAlert, kModel, "alertParams", AsWarning},
    {"retarget", AnimEventType::TargetUpdate, kModel, "targetUpdateParams"},
    {"watch", AnimEventType::LookingTarget, kModel, "lookingTargetParams"},
    {"destroyTraps", AnimEventType::DestroyTrap, kModel, "destroyTrapParams"},
    {"follow", AnimEventType::CameraFollow, kModel, "camFollowParams"},
    {"fx", AnimEventType::StartFx, kView, "fxParams", AsEffect},
    {"sound", AnimEventType::StartSound, kView, "soundParams", AsSound},
    {"shake", AnimEventType::CameraShake, kView, "camShakeParams"},
    {"zoom", AnimEventType::CameraZoom, kView, "CamZoomParams"},
    {"music", AnimEventType::PlayMusic, kView, "musicParams"},
    {"show", AnimEventType::GameObjectOn, kView, "gameObjParams"},
    {"hide", AnimEventType::GameObjectOff, kView, "gameObjParams"},
};

Json AsArea(Bake& bake, const Json& area) {
    if (area.Size() < 2 || area.Size() > 3 || !area.IsArray())
        bake.Fail(area, "an area is [shape, radius or length] or [shape, radius or length, angle or width]");
    // Without a third element the angle is a full circle: [shape, 2] gives radiusOrLength 2 and
    // angleOrWidth 360.
    return At(area, Json::Object({{"shape", area.At(0)},
                                  {"radiusOrLength", area.At(1)},
                                  {"angleOrWidth", area.Size() > 2 ? area.At(2) : Json(kFullCircle)}}));
}

}  // namespace

std::vector<UnitAction> EventParams::Read(const Json& actions) {
    // Null passes this test and gives no actions.
    if (!actions.IsNull() && !actions.IsObject() && !actions.IsArray())
        _bake.Fail(actions, "write what happens as a mapping, such as {sound: swing}");
    std::vector<UnitAction> read;
    for (const Json& group : actions.Elements()) std::ranges::move(Read(group), std::back_inserter(read));
    for (const auto& [key, value] : actions.Items()) read.push_back(ReadAction(key, value));
    return read;
}

Json EventParams::ReadList(const Json& actions) {
    Json events = Json::List();
    for (const auto& [type, value] : Read(actions))
        events.Append(Json::Object({{"type", EnumName(type)}, {"intVal", ToInt(value)}, {"floatVal", value}}));
    return Json::Object({{"events", std::move(events)}});
}

UnitAction EventParams::ReadAction(std::string_view key, const Json& value) {
    const auto kind = std::ranges::find(kParamKinds, key, &ParamKind::key);
    if (kind == std::end(kParamKinds)) {
        const std::optional<AnimEventType> type = ParseEnum<AnimEventType>(key);
        if (!type) _bake.Fail(value, fmt::format("'{}' is neither a kind of parameter nor an event", key));
        return {*type, value.AsFloat()};
    }

    // The reference points into the controller, so an append below changes the unit's own data.
    Json::Array& list = _controller.Edit(kind->owner).Edit(kind->list).EditElements();
    // An integer names an element that is already in the list: with three elements, 0 to 2 pass
    // and 3 fails.
    if (value.IsInteger()) {
        if (value.AsInt() < 0 || value.AsInt() >= std::ssize(list))
            _bake.Fail(value, fmt::format("{} has no element {}", kind->list, value.AsInt()));
        return {kind->type, value.AsFloat()};
    }
    const Json param = kind->convert(_bake, value);
    // The search comes after the conversion, so a short form can share an element with the long
    // form it stands for. When nothing matches, the result is the old size, which is the index
    // that the appended element gets.
    const auto element = std::ranges::find(list, param) - list.begin();
    if (element == std::ssize(list)) list.push_back(param);
    return {kind->type, static_cast<float>(element)};
}

void ExpandRecordKeys(Bake& bake, Json& record) {
    if (record.IsArray()) {
        for (Json& element : record.EditElements()) ExpandRecordKeys(bake, element);
    }
    if (!record.IsObject()) return;
    // Nested values go first. The record's own keys change only after this loop, as taking or
    // setting one would alter the members being walked.
    for (Json::Member& member : record.EditItems()) ExpandRecordKeys(bake, member.second);

    if (const Json area = record.Take("area"); !area.IsNull()) record.Set("impactArea", AsArea(bake, area));
    if (const Json sound = record.Take("sound"); !sound.IsNull()) record.Set("soundParam", AsSound(bake, sound));
    // One effect or a list of them is accepted, and each is added to what fxParams already holds.
    if (const Json effects = record.Take("fx"); !effects.IsNull()) {
        for (const Json& effect : effects.IsArray() ? effects.Elements() : Json::Array{effects})
            record.Edit("fxParams").Append(AsEffect(bake, effect));
    }
}

}  // namespace Ostrevan::Baking
