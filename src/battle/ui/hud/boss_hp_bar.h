#pragma once

#include <string>
#include <vector>

#include "battle/ui/hud/double_bar.h"
#include "engine/ui/label.h"

namespace Ostrevan::Ingame::UI {

// A boss's health as a stack of bars, each with its own look. Only the topmost is drawn, and a heavy blow shakes it.
class BossHpBar : public DoubleBar {
public:
    // One sprite for each layer, the lowest first.
    void SetBossHpBar(const std::vector<std::string>& sprites, float shakeRatio);
    void StartChange(float targetRatio, float duration, bool isDown) override;
    void SetBar(float currentRatio, float targetRatio);
    void Shake(float duration);

    Handle<Label> stack;  // The layers that are left.
    float shakePower = 5;
    float shakeTime = 1;
    OSV_DERIVED_FIELDS(DoubleBar, Optional(stack), shakePower, shakeTime)

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SetRatio(float targetRatio, float duration) override;
    void ShowChange(float currentRatio, float targetRatio) override;

    int LayerOf(float ratio) const;
    // Moves `_curRatio` from the layer `from` to the near end of the layer `to`.
    void SnapToLayer(int from, int to);
    void ShowStack(int count);
    void BarShake();

    std::vector<std::string> _sprites;
    int _stackSize = 1;
    float _invStackSize = 1;
    float _curRatio = 0;
    float _shakeRatio = 0;

    Vec3 _originalPos{0};
    float _shakeDuration = 0;  // 0 while it stands still.
    float _shakeElapsed = 0;
};

}  // namespace Ostrevan::Ingame::UI
