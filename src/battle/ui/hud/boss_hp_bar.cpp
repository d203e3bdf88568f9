/*
 * Draws one long health ratio as a stack of layers, each filling the whole bar with its own
 * sprite. Ratios arrive for the total health, are cut down to the layer they fall in, and go on to
 * DoubleBar, which does the animating. A large enough drop also shakes the bar.
 */
#include "battle/ui/hud/boss_hp_bar.h"

#include "battle/ui/hud/hud_util.h"
#include "engine/scene/time.h"

namespace Ostrevan::Ingame::UI {

void BossHpBar::OnCreate() {
    DoubleBar::OnCreate();
    // Every shake offset starts from this position, so the offsets do not add up and the bar can
    // return to it exactly.
    _originalPos = node()->LocalPosition();
}

void BossHpBar::OnUpdate() {
    DoubleBar::OnUpdate();
    if (_shakeDuration > 0) BarShake();
}

void BossHpBar::SetBossHpBar(const std::vector<std::string>& sprites, float shakeRatio) {
    _sprites = sprites;
    _shakeRatio = shakeRatio;
    ShowStack(static_cast<int>(sprites.size()));
    // An empty list still counts as one layer, which keeps the division below from dividing by
    // zero.
    _stackSize = std::max(static_cast<int>(sprites.size()), 1);
    _invStackSize = 1 / static_cast<float>(_stackSize);
}

int BossHpBar::LayerOf(float ratio) const {
    // With 4 layers, 0.55 gives 2.2 and so layer 2. A full ratio would give 4, one past the top,
    // so it is held at 3.
    return ratio == 1 ? _stackSize - 1 : ToInt(static_cast<float>(_stackSize) * ratio);
}

void BossHpBar::SnapToLayer(int from, int to) {
    // Jumps to the edge of the new layer that the change enters by. With 4 layers, falling from 3
    // to 2 starts at 0.75, and rising from 1 to 2 starts at 0.5.
    if (from != to) _curRatio = static_cast<float>(from < to ? to : to + 1) * _invStackSize;
}

void BossHpBar::StartChange(float targetRatio, float duration, bool isDown) {
    SnapToLayer(LayerOf(_curRatio), LayerOf(targetRatio));
    DoubleBar::StartChange(targetRatio, duration, isDown);
}

void BossHpBar::SetRatio(float targetRatio, float duration) {
    if (_isDown && targetRatio < _curRatio && _curRatio - targetRatio >= _shakeRatio) Shake(shakeTime);
    Animate(_curRatio, targetRatio, duration);
}

void BossHpBar::ShowChange(float currentRatio, float targetRatio) {
    _curRatio = currentRatio;
    SetBar(currentRatio, targetRatio);
}

void BossHpBar::SetBar(float currentRatio, float targetRatio) {
    const int layer = LayerOf(targetRatio);
    SnapToLayer(LayerOf(currentRatio), layer);
    const auto within = [&](float ratio) {
        // With 4 layers, 0.55 in layer 2 becomes (0.55 - 0.5) * 4, or 0.2 of the bar.
        return (ratio - static_cast<float>(layer) * _invStackSize) * static_cast<float>(_stackSize);
    };
    DoubleBar::ShowChange(within(currentRatio), within(targetRatio));
    if (!_sprites.empty()) SetSprite(frontImage(), _sprites[layer >= 0 && layer < std::ssize(_sprites) ? layer : 0]);
    ShowStack(layer + 1);
}

void BossHpBar::ShowStack(int count) {
    SetText(stack, std::to_string(count));
    SetActive(stack, count > 1);
}

void BossHpBar::Shake(float duration) {
    _shakeDuration = duration;
    _shakeElapsed = 0;
    if (duration > 0) BarShake();
}

// For a shake of 2 seconds the power is full until 1.5, half at 1.75 and gone at 2, when the bar
// is put back and the zeroed duration stops further calls from OnUpdate.
void BossHpBar::BarShake() {
    if (_shakeElapsed >= _shakeDuration) {
        _shakeDuration = 0;
        return node()->SetLocalPosition(_originalPos);
    }
    // It dies down in the last quarter.
    const float power = shakePower * (1 - Clamp01(_shakeElapsed / _shakeDuration * 4 - 3));
    node()->SetLocalPosition(_originalPos +
                             Vec3{HudRandom().Range(-1.f, 1.f), HudRandom().Range(-1.f, 1.f), 0} * power);
    _shakeElapsed += Time::DeltaTime();
}

}  // namespace Ostrevan::Ingame::UI
