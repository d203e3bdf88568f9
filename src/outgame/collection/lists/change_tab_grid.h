#pragma once

#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Ostrevan::inline Engine {
class ButtonScale;
}

namespace Ostrevan::Outgame {

// Makes the cells of its grid pop in one after another, and keeps each cell's press scale off until its own pop-in
// is over, so that a finger on a growing cell does not fight the tween.
class ChangeTabGrid : public Component {
public:
    void Show(float delayTime);
    void StartScale(Node* target, float delay);
    static void ButtonScaleOn(ButtonScale* bsc);

    Curve animationCurve = Curve::Linear();
    float delay = 0.05f;  // Between cells.
    float duration = 0.3f;
    Vec3 from{0, 0, 0};
    Vec3 to{1, 1, 1};
    OSV_FIELDS(animationCurve, delay, duration, from, to)

private:
    void OnEnable() override { Show(0); }
};

}  // namespace Ostrevan::Outgame
