#pragma once

#include <span>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace Ostrevan::Outgame {

// A countdown, as a clock or in days, hours and minutes. With no time left the label is off.
class RestTimeLabel : public Component {
public:
    // `restTimeTexts` are the words for day, hour, minute, second and "left"; without them letters stand in.
    void Set(int restTime, std::span<const std::string> restTimeTexts);
    // With the current language's words.
    void Set(int restTime);
    // Another text in the countdown's place, such as the days left of a pack.
    void SetText(std::string_view text);
    void Hide();
    // The node is on and the label shows something.
    bool IsShown() const;

    OSV_FIELDS(_label, _showMinSec, _showDay)

private:
    std::string InWords(int restTime, std::span<const std::string> words) const;

    Handle<Label> _label;
    bool _showMinSec = false;  // No hours.
    bool _showDay = false;
};

// A length of time, as a clock or in the current language's words. For less than a second the label is off.
class TimeLabel : public Component {
public:
    static constexpr int LOCAL_TIME_PAST = 1;
    static constexpr int LOCAL_DAY = 2;
    static constexpr int LOCAL_HOUR = 3;
    static constexpr int LOCAL_MINUTE = 4;
    static constexpr int LOCAL_SECOND = 5;
    static constexpr int LOCAL_TIME_REMAIN = 32;

    std::string GetTimeString(int time) const;
    void Set(int time) { Show(time, GetTimeString(time)); }
    void SetRestTime(int time);
    void SetPastTime(int time);
    void Hide() { Show(0, {}); }

    bool useLocal = false;
    bool noHour = false;  // Hours count as minutes.
    OSV_FIELDS(useLocal, noHour, Optional(_label))

private:
    void Show(int time, std::string_view text);

    Handle<Label> _label;  // Its own unless set.
};

// The older menu's buff timer, which stays hidden.
class BuffTime : public Component {
public:
    OSV_FIELDS(Optional(_icon), Optional(_restTime))

private:
    void OnUpdate() override;

    Handle<Sprite> _icon;
    Handle<RestTimeLabel> _restTime;
};

struct LabelUtil {
    enum class TextType { None, PlayerLevel, UserExpAndMaxExp };

    static void SetLabel(Label* label, TextType textType, int value);
    static std::string GetText(TextType textType, int value) { return GetNullableText(textType, value).value_or(""); }
    static std::optional<std::string> GetNullableText(TextType textType, int value);
    // In thousands: "1.2k".
    static std::string GetExpStr(int exp);
    static std::string GetTime_MinSec(int timeInSec);
};

}  // namespace Ostrevan::Outgame
