#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Ostrevan::inline Engine {

// The light and air of a place. The defaults are a clear day.
struct Lighting {
    Vec3 sunFrom{-0.5f, 0.85f, -0.4f};
    Color sun = Color::FromRgb(0xFFFAEB);
    Color shade = Color::FromRgb(0x949CCC);  // what the sun does not reach
    Color rim = Color::FromRgb(0xFFF2D0, 0.4f);
    Color sky = Color::FromRgb(0xC4ECFA);    // at the top of the picture; fog takes the same colours
    Color abyss = Color::FromRgb(0x6FB4E6);  // at its bottom
    Vec2 fog{8, 70};     // from clear to hidden, measured beyond the ground in the middle of the picture
    Vec2 mist{-1, -12};  // the same by height, for what drops away under the ground
    OSV_FIELDS(sunFrom, sun, shade, rim, sky, abyss, fog, mist)
};

// Sets the lighting while it is enabled. Of several, the one enabled last counts.
class Environment : public Component {
public:
    static const Lighting& Current();

    Lighting lighting;
    template <class FieldList>
    void ListFields(FieldList& list) {
        lighting.ListFields(list);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Ostrevan::inline Engine
