#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Ostrevan::inline Engine {
class Label;
class Widget;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Outgame {

// The "+n" that rises and fades over a slot that gained keys. It follows three curves of the battle tuning.
class DefenseKeyUpFx : public Component {
public:
    // Starts again from the beginning, also while it plays.
    void Show(int keyUp);
    static float GetCurveVal(int curveIndex, float ratio);

    bool isPlaying() const { return _onMove; }

    OSV_FIELDS(Optional(_widgetRoot), Optional(_keyCountLabel), _duration, _movePower, _sizePower, moveCurveIndex,
               sizeCurveIndex, alphaCurveIndex)

    int moveCurveIndex = 11;
    int sizeCurveIndex = 4;
    int alphaCurveIndex = 5;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Handle<Widget> _widgetRoot;
    Handle<Label> _keyCountLabel;
    float _duration = 2;      // Seconds.
    Vec2 _movePower{0, 100};  // The offset at a curve value of 1.
    Vec2 _sizePower{0, 0};
    Vec3 _initLocalPos{};
    Vec3 _initLocalScale{1, 1, 1};
    float _startTime = 0;
    bool _onMove = false;
};

}  // namespace Ostrevan::Outgame
