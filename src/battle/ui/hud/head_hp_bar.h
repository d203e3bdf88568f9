#pragma once

#include <limits>
#include <utility>
#include <vector>

#include "battle/ui/hud/double_bar.h"
#include "battle/ui/hud/hud_item.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"

namespace Ostrevan::Ingame::UI {

// The health bar over a unit's head. It blinks and shakes at a loss, and leaves some time after the last change.
class HeadHpBar : public UnitHudItem<HeadHpBar, View::IHeadHpBar> {
public:
    static constexpr float NormalTimeToLive = 3;
    static constexpr float InfinityTimeToLive = std::numeric_limits<float>::infinity();

    void SetLevel(int levelNum) override;
    void SetInfinityTimeToLive() override { _time = InfinityTimeToLive; }
    void ShowHP(float ratio) override;

    Handle<DoubleBar> bar;
    Handle<Label> level;
    Handle<TweenAlpha> blink;
    float shakePower = 5;
    float shakeDuration = 0;
    OSV_FIELDS(Optional(bar), Optional(level), Optional(blink), shakePower, shakeDuration, _deadTime)

private:
    void OnInit() override;
    void Follow2dPos(Vec3 pos, bool inFront) override;
    // Over the leader's figure the bar draws faint, easing there, so that it does not sit on his face.
    void FadeOverFigures();

    float _deadTime = 1;

    float _currentRatio = 1;
    float _time = NormalTimeToLive;
    float _durTime = 0;
    float _elapsedTime = 0;
    bool _isDown = false;
    float _fading = 1;
    float _blinkFrom = -1;                            // the blink's own strength, once it is known
    std::vector<std::pair<Widget*, float>> _widgets;  // with their own alpha, but the blink's, which tweens its own
};

}  // namespace Ostrevan::Ingame::UI
