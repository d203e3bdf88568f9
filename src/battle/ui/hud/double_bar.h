#pragma once

#include <optional>

#include "engine/ui/progress_bar.h"

namespace Ostrevan::Ingame::UI {

// A bar of two layers: one shows the new value at once and the other catches up, so that a loss leaves a trail.
class DoubleBar : public Component {
public:
    virtual void Set(float backRatio, float frontRatio);
    // Without a duration it takes `barTime`. A change under way keeps its direction, and a hidden bar keeps the target
    // until it is shown.
    virtual void StartChange(float targetRatio, float duration, bool isDown);

    Handle<ProgressBar> backBar;
    Handle<ProgressBar> frontBar;
    float barTime = 1;
    float startBarTime = 1;  // Of a change that waited for the bar to be shown.
    OSV_FIELDS(Optional(backBar), Optional(frontBar), barTime, startBarTime)

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // Begins the change from what is shown.
    virtual void SetRatio(float targetRatio, float duration);
    // Draws one moment of it.
    virtual void ShowChange(float currentRatio, float targetRatio);
    // A target that lies against the direction is shown at once.
    void Animate(float from, float targetRatio, float duration);
    Sprite* frontImage() const { return frontBar ? frontBar->foreground.get() : nullptr; }

    bool _isDown = false;

private:
    // Plain data in place of a step, since every hit starts one.
    struct Change {
        float from;
        float to;
        float startTime;
        float endTime;
    };

    void Finish(float targetRatio);

    float _resvRatio = -1;  // Negative is none.
    std::optional<Change> _change;
};

// A double bar whose front changes its look at a threshold, with a marker that stands there.
class PressureBar : public DoubleBar {
public:
    void Set(float backRatio, float frontRatio) override;
    void SetChangeRatio(float changeRatio);
    void SetLimitPosition(Vec3 worldPos);

    Handle<Node> limitAnchor;
    SpriteName lowRatioSprite, highRatioSprite, fullSprite;
    OSV_DERIVED_FIELDS(DoubleBar, Optional(limitAnchor), lowRatioSprite, highRatioSprite, fullSprite)
    OSV_METHODS(SetChangeRatio)

private:
    float _changeRatio = 0;
};

}  // namespace Ostrevan::Ingame::UI
