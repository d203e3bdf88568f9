#include "battle/ui/hud/timed_msg.h"

#include <algorithm>
#include <utility>

#include "engine/scene/time.h"

namespace Ostrevan::Ingame::UI {

namespace {

constexpr float kToler = 1e-4f;
constexpr float kGiveWaySeconds = 0.1f;   // to fade back in once the fight has left
constexpr float kClearBeforeBack = 0.5f;  // seconds that the fight is clear of it before it comes back
constexpr float kLongestAway = 15;        // seconds that its time waits for a fight under it, after which it shows
constexpr float kReadingStart = 2;        // seconds to find a message, before reading it
constexpr float kSignsPerSecond = 15;     // read, where a sign of the scripts written without spaces counts two

}  // namespace

TimedMsg::MoveCalc::MoveCalc(Vec3 from, Vec3 to, float duration, Vec3 spacing)
    : _from(from),
      _to(to),
      _sqrDistFromTo(SqrLength(Vec2(to - from))),
      _durationPerUnitDist(_sqrDistFromTo <= kToler ? 0 : duration / std::sqrt(_sqrDistFromTo)),
      _spacing(spacing) {}

float TimedMsg::MoveCalc::GetDuration(Vec3 from, Vec3 to) const {
    const float sqrDist = SqrLength(Vec2(to - from));
    return sqrDist <= kToler ? 0 : std::sqrt(sqrDist) * _durationPerUnitDist;
}

void TimedMsg::SetText(std::string_view text) {
    if (!label) return;
    // A new text takes the band's own shape first; its column gives it the narrow one where it stands in that.
    SetNarrow(false);
    _balanced.clear();
    label->SetText(text);
    FitStrip();
    MeasureTwoLines();
}

void TimedMsg::FitStrip() {
    if (!strip) return;
    if (_stripWidest <= 0) _stripWidest = strip->localSize().x;
    if (_narrow) {
        const Vec2 box(_narrowAcross > 0 ? _narrowAcross : narrowSize.x, narrowSize.y);
        label->SetWidth(Balanced(box.x));
        const Vec2 printed = label->printedSize();
        strip->SetSize(glm::min(printed, box) + 2.0f * narrowMargin);
        return;
    }
    if (_labelWidest <= 0) _labelWidest = label->localSize().x;
    const bool cramped = _room > 0 && _room < _stripWidest;
    const float widest = cramped ? _room : _stripWidest;
    // Short of room, the text wraps within the band, whose ends keep the narrow shape's margin from it.
    label->SetWidth(
        Balanced(cramped ? std::min(_labelWidest, widest - 2 * std::min(stripMargin, narrowMargin.x)) : _labelWidest));
    const float printed = label->printedSize().x;
    _wideWidth = printed > 0 ? std::min(printed + 2 * stripMargin, widest) : widest;
    strip->SetWidth(_wideWidth);
}

float TimedMsg::Balanced(float across) {
    constexpr int kSteps = 8;       // of halving the span, to within a few units
    constexpr float kSlack = 1.5f;  // units, that rounding does not wrap the found width once more
    const Vec2 box(across, label->localSize().y);
    for (const auto& [limit, width] : _balanced)
        if (limit == box) return width;
    label->SetWidth(across);
    const int lines = label->layout().lineCount;
    const float fontSize = label->layout().fontSize;
    float fits = across;
    if (lines >= 2 && !label->layout().overflows) {
        // The text, longer than `lines - 1` of `across`, takes more lines in this.
        float tooNarrow = across * (lines - 1) / lines / 2;
        for (int step = 0; step < kSteps; ++step) {
            const float tried = (tooNarrow + fits) / 2;
            label->SetWidth(tried);
            // A text that shrinks to keep to its lines does not fit them.
            const TextLayout& laid = label->layout();
            (laid.lineCount <= lines && laid.fontSize >= fontSize && !laid.overflows ? fits : tooNarrow) = tried;
        }
        fits = std::min(fits + kSlack, across);
    }
    if (_balanced.size() >= kBalancedKept) _balanced.erase(_balanced.begin());
    _balanced.emplace_back(box, fits);
    return fits;
}

void TimedMsg::FitWithin(float room) {
    if (room == _room) return;
    _room = room;
    if (!_narrow) FitStrip();
}

void TimedMsg::SetNarrow(bool narrow, float across) {
    if (!narrow) across = 0;
    if (!label || !strip || narrowSize.x <= 0 || narrowSize.y <= 0 || (narrow == _narrow && across == _narrowAcross))
        return;
    if (!_narrow) {
        _labelSize = label->localSize();
        _stripSize = strip->localSize();
    }
    _narrow = narrow;
    _narrowAcross = across;
    label->SetSize(narrow ? Vec2(across > 0 ? across : narrowSize.x, narrowSize.y) : _labelSize);
    if (!narrow) strip->SetSize(_stripSize);
    FitStrip();
}

void TimedMsg::MeasureTwoLines() {
    constexpr float kStep = 1.06f;  // words do not break evenly: from half of the text laid in one line, a little wider
    _twoLineWidth = 0;
    if (!label || _narrow || narrowSize.x <= 0 || narrowSize.y <= 0) return;
    float across = 0;
    for (const TextLayout::Glyph& glyph : label->layout().glyphs) across += glyph.advance;
    const Vec2 own = label->localSize();
    for (across = std::max(across / 2, narrowSize.x); across < _labelWidest; across *= kStep) {
        label->SetSize({across, narrowSize.y});
        if (label->layout().lineCount <= 2) {
            _twoLineWidth = across;
            break;
        }
    }
    label->SetSize(own);
}

float TimedMsg::TwoLineWidth() const {
    return _twoLineWidth > narrowSize.x ? _twoLineWidth : 0;
}

float TimedMsg::NarrowRise() const {
    if (!strip) return 0;
    const float own = _narrow ? _stripSize.y : strip->localSize().y;
    return (narrowSize.y + 2 * narrowMargin.y - own) / 2;
}

void TimedMsg::Show(float duration, Vec3 from, const MoveCalc* moveCalc, Node* pool) {
    _siblingIndex = node()->SiblingIndex();
    _moveCalc = moveCalc;
    _pool = pool;
    if (tp) {
        const Vec3 to = moveCalc ? moveCalc->GetEndPos(_siblingIndex) : from;
        Slide(from, to, moveCalc ? moveCalc->GetDuration(from, to) : duration);
    }
    if (fade) fade->Restart();
    _shownAt = Time::SinceSceneLoad();
    _endTime = _shownAt + duration;
    _readFor = 0;
    _toRead = duration;
    _wordsToRead = std::min(duration, label ? ReadingSeconds(label->text()) : 0.0f);
    _awayFor = 0;
    _clearFor = kClearBeforeBack;
    _fresh = true;
    _moving = 1;
    ShowFaded(1);
    node()->SetActive(true);
}

float TimedMsg::ReadingSeconds(std::string_view text) {
    float signs = 0;
    for (const char byte : text) {
        const auto lead = static_cast<unsigned char>(byte);
        if ((lead & 0xC0) == 0x80) continue;
        signs += lead >= 0xE3 ? 2 : 1;  // from the CJK blocks on
    }
    return kReadingStart + signs / kSignsPerSecond;
}

void TimedMsg::Hide() {
    node()->SetActive(false);
    if (_pool) node()->SetParent(_pool, false);
}

bool TimedMsg::Renew(std::string_view text, float duration) {
    if (!label || label->text() != text || !node()->IsActive()) return false;
    _endTime = std::max(_endTime, Time::SinceSceneLoad() + duration);
    return true;
}

void TimedMsg::GiveWay(bool fightUnder, bool waits, float moving, bool placed) {
    _moving = moving;
    const float delta = Time::DeltaTime();
    if (placed) _clearFor = kClearBeforeBack;
    _clearFor = fightUnder ? 0 : _clearFor + delta;
    // Once it has been read for as long as it was shown for, it is read: its time waits no longer, and it gives way
    // for as long as the fight stays, rather than come back over the fight when it has waited the longest. So does one
    // that came back after waiting the longest, once it has been read there, as a word renewed while it shows.
    const bool read = _readFor >= _toRead;
    const bool away = _clearFor < kClearBeforeBack && (_awayFor < kLongestAway || read);
    if (away && waits && !read) {
        _awayFor += delta;
        _endTime += delta;
    }
    if (_shown >= 1 && moving >= 1) _readFor += delta;
    // It leaves the fight's way at once: a fight under it moves on the screen, the camera with it, and in a fade of
    // even a few frames a foe walking at it is half hidden under its words. It comes back gently, as does one that
    // comes over a fight and waits out of its way, rather than fading in and out again.
    const float step = std::exchange(_fresh, false) ? 1 : delta / kGiveWaySeconds;
    ShowFaded(away ? 0 : std::min(_shown + step, 1.0f));
}

void TimedMsg::ShowFaded(float shown) {
    if (label && _labelAlpha < 0) _labelAlpha = label->alpha();
    if (strip && _stripAlpha < 0) _stripAlpha = strip->alpha();
    _shown = shown;
    if (label) label->SetAlpha(_labelAlpha * shown * _moving);
    if (strip) strip->SetAlpha(_stripAlpha * shown * _moving);
}

void TimedMsg::OnUpdate() {
    if (Time::SinceSceneLoad() >= _endTime) return Hide();
    if (!_columnFollows) FollowSlot();
}

int TimedMsg::FollowSlot(bool byColumn) {
    _columnFollows = _columnFollows || byColumn;
    const int index = node()->SiblingIndex();
    if (!tp || !_moveCalc || index == _siblingIndex) return 0;

    const int slots = index - std::exchange(_siblingIndex, index);
    const Vec3 from = tp->node()->LocalPosition() + _moveCalc->GetSpacing() * static_cast<float>(slots);
    const Vec3 to = _moveCalc->GetEndPos(index);
    Slide(from, to, _moveCalc->GetDuration(from, to));
    // It stands there from this frame on, not from the tween's next step, that its column may make up for the move.
    tp->node()->SetLocalPosition(from);
    return slots;
}

void TimedMsg::Slide(Vec3 from, Vec3 to, float duration) {
    tp->from = from;
    tp->to = to;
    tp->duration = duration;
    tp->Restart();
}

}  // namespace Ostrevan::Ingame::UI
