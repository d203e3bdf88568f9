#pragma once

#include "battle/ui/hud/hud_item.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"

namespace Ostrevan::Ingame::UI {

// The progress of a summoning or a construction, over its unit.
class TimerBar : public UnitHudItem<TimerBar, View::ITimerBar> {
public:
    void ShowTimer(float time) override;
    void SetCount(int count, int maxCount) override;
    void SetCount(int count) override { SetCount(count, _maxCount); }
    void SetMaxCount(int maxCount) override { SetCount(_count, maxCount); }

    Handle<ProgressBar> bar;
    Handle<Label> label;
    bool invert = false;  // Runs from full to empty.
    Vec3 offset{0};
    OSV_FIELDS(Optional(bar), Optional(label), invert, offset)

private:
    void OnInit() override;
    void Follow2dPos(Vec3 pos, bool inFront) override;

    float _startTime = 0;
    float _endTime = 0;
    int _count = 0;
    int _maxCount = 0;
};

// Counts down over the leader while it is stunned or otherwise held.
class LeaderTimerBar : public Component {
public:
    // A shorter time does not cut a longer one.
    void Set(View::Anchor3dTo2d* anchor, float duration);
    void Clear();

    Handle<ProgressBar> bar;
    OSV_FIELDS(Optional(bar))

private:
    void OnLateUpdate() override;

    Handle<View::Anchor3dTo2d> _anchor;
    float _startTime = 0;
    float _endTime = 0;
};

}  // namespace Ostrevan::Ingame::UI
