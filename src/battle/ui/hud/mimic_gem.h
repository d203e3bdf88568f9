/*
 * Keeps the tuning of the floating amount beside the state that links its calls. The start time
 * decides when it ends and the curve indexes how it moves, grows and fades; the pool is remembered
 * for Destroy.
 */
#pragma once

#include <string>

#include "core/mono_pool.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace Ostrevan::Ingame::UI {

// An amount of gems or gold that rises from a point of the battle and fades.
class MimicGem : public Component {
public:
    void Show(Vec3 worldPos, int gem);
    void Show(Vec3 worldPos, int gem, const Asset<Atlas>& atlas, const std::string& spriteName,
              MonoPool<MimicGem>* pool);
    // 0 for an index without a curve.
    static float GetFromCurve(int curveIndex, float ratio);
    void Destroy() { MonoPool<MimicGem>::Pooling(this, _pool); }

    Handle<Widget> _widgetRoot;
    Handle<Sprite> _icon;
    Handle<Label> _gem;
    float _duration = 1;
    Vec2 _offsetDefault{0, 10};
    Vec2 _movePower{0, 30};
    // Added to the starting scale, so by default a curve value of 1 stretches the height by 0.5
    // and leaves the width.
    Vec2 _sizePower{0, 0.5f};
    int moveCurveIndex = -1;
    int sizeCurveIndex = -1;
    int alphaCurveIndex = -1;
    OSV_FIELDS(Optional(_widgetRoot), Optional(_icon), Optional(_gem), _duration, _offsetDefault, _movePower,
               _sizePower, moveCurveIndex, sizeCurveIndex, alphaCurveIndex)

private:
    void OnCreate() override { _initLocalScale = _widgetRoot ? _widgetRoot->node()->LocalScale() : kZero3; }
    // Makes the time count as run out, so that switching the node on without Show ends it at its
    // first late update.
    void OnDisable() override { _startTime = -_duration; }
    void OnLateUpdate() override;

    Vec3 _initLocalScale{0};
    Vec3 _startWorldPos{0};
    float _startTime = 0;
    // Set by the longer Show; the shorter one leaves it as it was.
    MonoPool<MimicGem>* _pool = nullptr;
};

}  // namespace Ostrevan::Ingame::UI
