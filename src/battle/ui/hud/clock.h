#pragma once

#include <optional>
#include <vector>

#include "battle/view/hud/clocks.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"

namespace Ostrevan::Ingame::UI {

// Minutes and seconds left. It pulses at each whole minute and changes colour as the time runs out. The model writes
// the time whenever it likes, and the UI manager has it drawn once a frame.
class Clock : public Component, public View::IClock {
public:
    struct ColorChange {
        float time = 0;  // The colour holds from this many seconds down.
        Color color;
        OSV_FIELDS(time, color)
    };

    void SetRestTime(float restTime, bool timeAdded) override;
    void UpdateView();
    void ResetClock();

    Color GetInitColor();
    void ResetColor();
    void StopBlink();
    void ChangeColor(const Color& color);
    void ScaleUpDownFx();
    void ShowTimeText(float sec, bool forceScaleUpDown);
    void ShowRestTime(float restTime, bool forceScaleUpDown, bool resetColor);

    Handle<Label> _label;
    Handle<Widget> _face;  // Unseen in a battle that is given no time to count down.
    Handle<Sprite> _decoSprite, _ratioSprite;
    Handle<TweenScale> _colorChangeFx;
    Handle<TweenAlpha> _blinkFx;
    std::vector<ColorChange> _colors;  // By rising time.
    // The sign beside it that tells how much time was just added, as on entering the boss's ring or on a revival,
    // and the label in it that reads "+01:30". It plays its tweens as it comes and leaves after `_addedSeconds`.
    Handle<Node> _addedSign;
    Handle<Label> _addedLabel;
    float _addedSeconds = 3;
    OSV_FIELDS(Optional(_label), Optional(_face), Optional(_decoSprite), Optional(_ratioSprite),
               Optional(_colorChangeFx), Optional(_blinkFx), _colors, Optional(_addedSign), Optional(_addedLabel),
               Optional(_addedSeconds))

private:
    void OnCreate() override { GetInitColor(); }
    // The sign stands beside it and not in it, and leaves with it.
    void OnDisable() override { HideAdded(); }
    int lastPhase() const { return static_cast<int>(_colors.size()) - 1; }
    // Tells of time added while it counted; the time that a battle starts with is not added to anything.
    void ShowAdded(bool added);
    void HideAdded();

    std::optional<Color> _initColor;
    int _nextColorPhase = -1;
    int _scaleUpDownMin = -1;  // The minute of the next pulse.
    float _restTime = 0;
    bool _timeAdded = false;
    bool _timeDirty = true;
    bool _started = false;  // since the last reset, the time that the battle starts with has been shown
    float _addedRise = 0;   // the time added since it was last shown
    float _addedUntil = 0;  // when the sign of time added leaves, in seconds since the scene loaded
};

// Shows a clock for the time to the next wave, with a mark when two come at once.
class ClockWave : public Component, public View::IClockWave {
public:
    void ShowClock(float restTime, bool isDoubleWave) override;
    void HideClock() override;
    void SetRestTime(float restTime) override { SetRestTime(restTime, false); }
    void SetRestTime(float restTime, bool started);
    void UpdateView();
    void ResetClock();

    Handle<Clock> _clock;
    Handle<Node> _doubleFx;
    OSV_FIELDS(Optional(_clock), Optional(_doubleFx))

private:
    bool _visible = false;
    bool _isDoubleWave = false;
    bool _waveDirty = true;
};

}  // namespace Ostrevan::Ingame::UI
