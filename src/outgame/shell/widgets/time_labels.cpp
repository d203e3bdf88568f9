/*
 * Turns seconds and player values into label text. Both time labels choose between a clock, built
 * by Clock on top of GetTime_MinSec, and a row of number and unit pairs joined by AddPart. They
 * share one rule: below one second the label is switched off and its old text is left in place.
 * LabelUtil also words the player's level and experience.
 */
#include "outgame/shell/widgets/time_labels.h"

#include "core/text/db_local.h"
#include "core/text/level_text.h"
#include "core/text/local_mngr.h"
#include "engine/base/format.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

namespace {

constexpr int MinToSec = 60;
constexpr int HourToSec = 3600;
constexpr int DayToSec = 86400;

// 3725 gives "01:02:05", or "62:05" with `noHour`, as the minutes then run on past 59.
std::string Clock(int seconds, bool noHour) {
    if (noHour) return LabelUtil::GetTime_MinSec(seconds);
    return FormatText("{0:D2}:{1}", seconds / HourToSec, LabelUtil::GetTime_MinSec(seconds % HourToSec));
}

void AddPart(std::string& text, int number, std::string_view unit) {
    text += FormatText(text.empty() ? "{0}{1}" : " {0}{1}", number, unit);
}

std::string UnitWord(int localId, std::string_view letter) {
    const std::string word = DbLocal::instance()->GetStr(localId);
    return word.empty() ? std::string(letter) : word;
}

}  // namespace

void RestTimeLabel::Set(int restTime, std::span<const std::string> restTimeTexts) {
    Outgame::SetEnabled(_label, restTime >= 1);
    if (restTime >= 1)
        Outgame::SetText(_label, _showDay ? InWords(restTime, restTimeTexts) : Clock(restTime, _showMinSec));
}

// Without a language manager the empty list makes InWords fall back to its letters.
void RestTimeLabel::Set(int restTime) {
    if (LocalMngr* language = LocalMngr::instance()) return Set(restTime, language->GetRestTimeTexts());
    Set(restTime, {});
}

void RestTimeLabel::SetText(std::string_view text) {
    Outgame::SetEnabled(_label, !text.empty());
    Outgame::SetText(_label, text);
}

bool RestTimeLabel::IsShown() const {
    return node()->IsActive() && _label && _label->IsEnabled();
}

void RestTimeLabel::Hide() {
    Outgame::SetEnabled(_label, false);
}

// Shows at most two units when hours are allowed: 90061 gives "1D 1H", 3725 gives "1H 2M" and 125
// gives "2M 5S" with the letters. Under `_showMinSec` the hours go into the minutes, so 3725 gives
// "62M 5S". Parts that are zero are left out.
std::string RestTimeLabel::InWords(int restTime, std::span<const std::string> words) const {
    enum { kDay, kHour, kMinute, kSecond, kLeft, kWordCount };
    static const std::string letters[kWordCount] = {"D", "H", "M", "S", ""};
    // A list that is too short is replaced whole, so every index below is valid.
    if (words.size() < kWordCount) words = letters;

    const int days = restTime / DayToSec;
    const int hours = _showMinSec ? 0 : restTime % DayToSec / HourToSec;
    // Days are not taken off here, so this number is right only below one day, the one case in
    // which it is added.
    const int minutes = (restTime - hours * HourToSec) / MinToSec;
    std::string text;
    if (days > 0) AddPart(text, days, words[kDay]);
    if (hours > 0) AddPart(text, hours, words[kHour]);
    if (days == 0 && minutes > 0) AddPart(text, minutes, words[kMinute]);
    if (days == 0 && hours == 0 && restTime % MinToSec > 0) AddPart(text, restTime % MinToSec, words[kSecond]);
    return words[kLeft].empty() ? text : text + ' ' + words[kLeft];
}

// Unlike the countdown, this keeps minutes beside days: 90061 gives "1d 1h 1m" where the letters
// stand in. Seconds appear only below an hour, and then even when zero, so 60 gives "1m 0s".
std::string TimeLabel::GetTimeString(int time) const {
    if (time < 1) return {};
    if (!useLocal) return Clock(time, noHour);

    const int hours = noHour ? 0 : time % DayToSec / HourToSec;
    const int minutes = time % DayToSec / MinToSec - hours * (HourToSec / MinToSec);
    std::string text;
    if (time >= DayToSec) AddPart(text, time / DayToSec, UnitWord(LOCAL_DAY, "d"));
    if (hours > 0) AddPart(text, hours, UnitWord(LOCAL_HOUR, "h"));
    if (minutes > 0) AddPart(text, minutes, UnitWord(LOCAL_MINUTE, "m"));
    if (time < HourToSec) AddPart(text, time % MinToSec, UnitWord(LOCAL_SECOND, "s"));
    return text;
}

void TimeLabel::SetRestTime(int time) {
    Show(time, FormatText("{0} {1}", GetTimeString(time), DbLocal::instance()->GetStr(LOCAL_TIME_REMAIN)));
}

// Here the translated phrase is itself the format and takes the time as its argument, while
// SetRestTime puts its phrase after the time.
void TimeLabel::SetPastTime(int time) {
    Show(time, FormatText(DbLocal::instance()->GetStr(LOCAL_TIME_PAST), GetTimeString(time)));
}

void TimeLabel::Show(int time, std::string_view text) {
    if (!_label) _label = node()->GetComponent<Label>();
    Outgame::SetEnabled(_label, time >= 1);
    if (time >= 1) SetText(_label, text);
}

// Repeated on each update, so whatever switches these on in between is undone.
void BuffTime::OnUpdate() {
    Outgame::SetEnabled(_icon, false);
    if (_restTime) _restTime->Hide();
}

void LabelUtil::SetLabel(Label* label, TextType textType, int value) {
    SetText(label, GetText(textType, value));
}

// Only the level uses `value`; experience is read from the current user. With no user or another
// type there is no text, which GetText turns into an empty one.
std::optional<std::string> LabelUtil::GetNullableText(TextType textType, int value) {
    if (textType == TextType::PlayerLevel) return FormatLevel(LevelForms::Dotted, value);
    const User* user = CurrentUser();
    if (textType != TextType::UserExpAndMaxExp || !user) return std::nullopt;
    return user->isMaxLevel() ? "MAX" : GetExpStr(user->exp) + " / " + GetExpStr(user->maxExp());
}

std::string LabelUtil::GetExpStr(int exp) {
    // Counted in hundreds so that one decimal is left: 12 gives "1.2k", while 20 has no tenths and
    // gives "2k".
    const int hundreds = ToInt(static_cast<float>(exp) * 0.01f + 0.51f);
    return FormatNumber(hundreds / 10.0, hundreds % 10 < 1 ? "N0" : "N1") + 'k';
}

std::string LabelUtil::GetTime_MinSec(int timeInSec) {
    return FormatText("{0:D2}:{1:D2}", timeInSec / MinToSec, timeInSec % MinToSec);
}

}  // namespace Ostrevan::Outgame
