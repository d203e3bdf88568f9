#pragma once

#include "battle/ui/panels/screen_parts.h"
#include "engine/scene/event.h"

namespace Ostrevan::Ingame::UI {

// Shows a number on a label and a bar, and counts it to a new value in game time.
class NumberChanger : public Component {
public:
    static constexpr float FloatToler = 0.001f;

    void ResetNum(int num, int maxNum);
    // `onChangeFinished`, when given, runs at the end of this count in place of the template's list.
    void SetChangeTo(int num, Parts::Action onChangeFinished, bool startChanging);
    void StartChanging();

    int GetTargetNum() const { return _targetNum; }
    int GetMaxNum() const { return _maxNum; }
    Label* label() const { return _label; }

    OSV_FIELDS(_duration, _textFormatN0, Optional(_label), Optional(_bar), _onFinished, _forXp)
    OSV_METHODS(StartChanging)

protected:
    void OnEnable() override;
    void OnDisable() override;

    bool _forXp = false;  // The label also shows the maximum.

private:
    void ShowNum();
    Task Changing();

    float _duration = 0.5f;
    bool _textFormatN0 = true;
    Handle<Label> _label;
    Handle<ProgressBar> _bar;
    Event _onFinished;

    int _targetNum = 0;
    double _curNum = 0;  // A float would misshow large amounts.
    int _maxNum = 0;
    bool _onChange = false;
    Parts::Action _onChangeFinished;
    StepHandle _changing;
};

// The experience bar of a result: it counts from before the battle's rewards to after them, through a level-up.
class NumberChangerXp : public NumberChanger {
public:
    void SetForXp();
    // Only prepares the count; the template starts it.
    void ChangeBeforeLevelUp();
    void ChangeAfterLevelUp();
    void SetLevel(int level);
    void SetLevelUp(bool onOff) { SetActive(_levelUpFx, onOff); }

    OSV_DERIVED_FIELDS(NumberChanger, Optional(_levelLabel), Optional(_levelUpFx))

private:
    void OnDisable() override;

    Handle<Label> _levelLabel;
    Handle<Node> _levelUpFx;
};

}  // namespace Ostrevan::Ingame::UI
