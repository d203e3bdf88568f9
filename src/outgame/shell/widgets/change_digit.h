#pragma once

#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/tween.h"

namespace Ostrevan::Outgame {

// A number that counts to each new value, alone or as "value/max" with a bar and a time.
class ChangeDigit : public Component {
public:
    int value() const { return _value; }
    // Counts from what is shown; a hidden label shows the value at once.
    void CountTo(int value);
    // Shows it at once.
    void SetValue(int value);
    // These show with the next drawing.
    void SetMax(float max) { _max = max; }
    void SetTimeText(std::string text) { _timeText = std::move(text); }
    void SetCalValue(double value);
    void TweenOnOff(bool onOff);

    float duration = 0.5f;
    Handle<Label> label;  // Its own unless set.
    std::string textFormat = "N0";
    bool withMaxAndTime = false;
    Handle<ProgressBar> bar;
    Handle<Label> timeLabel;
    OSV_FIELDS(duration, Optional(label), textFormat, withMaxAndTime, Optional(bar), Optional(timeLabel), _tweens)

private:
    void OnDisable() override;
    Label* GetLabel();
    Task Change(int from, int to);

    std::vector<Handle<Tween>> _tweens;  // Played while counting.
    int _calValue = 0;
    int _value = 0;
    bool _init = false;
    float _max = 0;
    std::string _timeText;
    StepHandle _change;
};

// A bar that fills to each new value, and from empty whenever it is shown.
class ChangeBar : public Component {
public:
    float value() const { return _value; }
    void SetValue(float value);
    void Play() { FillFrom(0); }

    float duration = 0.5f;
    Handle<ProgressBar> bar;  // Its own unless set.
    OSV_FIELDS(duration, Optional(bar))
    OSV_METHODS(Play)

private:
    void OnEnable() override { Play(); }
    void FillFrom(float from);
    void Draw(float value);
    Task Change(float from, float to);

    float _calValue = 0;
    float _value = 0;
    bool _hasValue = false;
    StepHandle _change;
};

}  // namespace Ostrevan::Outgame
