/*
 * Animates an amount over a point of the battle until its time is up. Show stores the point and
 * the start time, from which each late update derives scale, alpha and position anew, so the
 * amount stays over its point while the camera moves. Destroy then passes it to the pool.
 */
#include "battle/ui/hud/mimic_gem.h"

#include <fmt/format.h>

#include "battle/ui/hud/hud_util.h"
#include "battle/view/hud/hud_space.h"
#include "engine/render/camera.h"

namespace Ostrevan::Ingame::UI {

void MimicGem::Show(Vec3 worldPos, int gem) {
    SetText(_gem, fmt::format("{:+}", gem));
    _startWorldPos = worldPos;
    _startTime = Time::Now();
    node()->SetActive(true);
}

void MimicGem::Show(Vec3 worldPos, int gem, const Asset<Atlas>& atlas, const std::string& spriteName,
                    MonoPool<MimicGem>* pool) {
    if (_icon) {
        _icon->SetAtlas(atlas);
        _icon->SetSpriteName(spriteName);
        _icon->MakePixelPerfect();
    }
    _pool = pool;
    Show(worldPos, gem);
}

float MimicGem::GetFromCurve(int curveIndex, float ratio) {
    const Curve* curve = GetSharedCurve(curveIndex);
    return curve ? curve->Evaluate(ratio) : 0;
}

void MimicGem::OnLateUpdate() {
    const float elapsed = Time::Now() - _startTime;
    if (!_widgetRoot || !Camera::main() || !View::GetHudCamera() || elapsed >= _duration) return Destroy();

    const float ratio = Clamp01(elapsed / _duration);
    Node& root = *_widgetRoot->node();
    root.SetLocalScale(_initLocalScale + Vec3(_sizePower * GetFromCurve(sizeCurveIndex, ratio), 0));
    const Vec3 screenPos = View::WorldToScreenPos(_startWorldPos);
    // Without an alpha curve this is 0 throughout, so nothing is seen.
    _widgetRoot->SetAlpha(screenPos.z > 0 ? Clamp01(GetFromCurve(alphaCurveIndex, ratio)) : 0);
    // By default, a curve value of 0.5 lifts it by 10 + 30 * 0.5 = 25 units, before the parent's
    // scale.
    const Vec3 offset(_offsetDefault + _movePower * GetFromCurve(moveCurveIndex, ratio), 0);
    root.SetPosition(View::ScreenToHudPos(screenPos) + offset * ParentScale(root));
}

}  // namespace Ostrevan::Ingame::UI
