#include "battle/ui/hud/damage_text.h"

#include "battle/ui/hud/hud_util.h"
#include "engine/base/format.h"

namespace Ostrevan::Ingame::UI {

namespace {

// The curves belong to the battle, which may go before the text does, so they are not kept.
float Evaluate(int curveIndex, float t) {
    const Curve* curve = DamageText::GetCurve(curveIndex);
    return curve ? curve->Evaluate(t) : 0;
}

}  // namespace

DamageText* DamageText::Make(View::Anchor3dTo2d* anchor, MonoPool<DamageText>* pool, HudItemCtrl* hudItemCtrl) {
    DamageText* item = Take(anchor, pool, hudItemCtrl);
    if (item) item->Link(anchor, pool, *hudItemCtrl);
    return item;
}

const Curve* DamageText::GetCurve(int curveIndex) {
    return GetSharedCurve(curveIndex);
}

void DamageText::Show(float randomPower) {
    RandomStream& random = HudRandom();
    _offset = Vec3{random.Range(-offsetRandom.x, offsetRandom.x), random.Range(-offsetRandom.y, offsetRandom.y), 0} *
              randomPower;
    _durationInv = duration > 1e-4f ? 1 / duration : 0;
    _restTime = duration;
    node()->SetActive(true);
}

void DamageText::ShowDamage(int value, float randomPower, float scale) {
    SetText(text, FormatNumber(std::abs(static_cast<int64_t>(value)), "N0"));
    node()->SetLocalScale({scale, scale, 1});
    Show(randomPower);
}

void DamageText::Destroy() {
    node()->SetLocalScale(kOne3);
    HudItem::Destroy();
}

void DamageText::Follow2dPos(Vec3 pos, bool inFront) {
    _restTime -= Time::DeltaTime();
    if (_restTime <= 0) return Destroy();

    const float t = 1 - _restTime * _durationInv;
    const Vec3 offset = _offset + offsetDefault + movePower * Evaluate(moveCurveIndex, t);
    node()->SetPosition(pos + offset * ParentScale(*node()).y);
    if (!text) return;
    text->SetFontSize(sizeDefault + ToInt(Evaluate(sizeCurveIndex, t) * static_cast<float>(sizePower)));
    text->SetAlpha(Clamp01(Evaluate(alphaCurveIndex, t)));
    text->SetEnabled(inFront);
}

}  // namespace Ostrevan::Ingame::UI
