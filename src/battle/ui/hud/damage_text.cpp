#include "battle/ui/hud/damage_text.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "battle/ui/hud/head_hp_bar.h"
#include "battle/ui/hud/hud_util.h"
#include "battle/ui/hud/keep_clear.h"
#include "engine/base/format.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_root.h"

namespace Ostrevan::Ingame::UI {

namespace {

constexpr float kStackGap = 0.08f;      // of a number's height, kept between stacked numbers and above a figure
constexpr float kUnderCounters = 0.3f;  // of its alpha, on a counter not yet faded out of its way

// The counters drawn whole, kept by the battle UI each frame before the numbers move.
std::vector<Rect>& CountersDrawnWhole() {
    static std::vector<Rect> rects;
    return rects;
}

// How far above its own place a number may be pushed, in its own heights, before it gives way altogether.
constexpr float kMostRise = 2;

// The curves belong to the battle, which may go before the text does, so they are not kept.
float Evaluate(int curveIndex, float t) {
    const Curve* curve = DamageText::GetCurve(curveIndex);
    return curve ? curve->Evaluate(t) : 0;
}

}  // namespace

DamageText* DamageText::Make(View::Anchor3dTo2d* anchor, MonoPool<DamageText>* pool, HudItemCtrl* hudItemCtrl) {
    DamageText* item = Take(anchor, pool, hudItemCtrl);
    if (item) item->Link(anchor, pool, *hudItemCtrl);
    return item;
}

const Curve* DamageText::GetCurve(int curveIndex) {
    return GetSharedCurve(curveIndex);
}

void DamageText::Show(float randomPower) {
    RandomStream& random = HudRandom();
    _offset = Vec3{random.Range(-offsetRandom.x, offsetRandom.x), random.Range(-offsetRandom.y, offsetRandom.y), 0} *
              randomPower;
    _durationInv = duration > 1e-4f ? 1 / duration : 0;
    _restTime = duration;
    _placed = false;
    _movedIn = -1;
    _risen = 0;
    _faint = 1;
    _drawnAlpha = 1;
    _givenWay = false;
    _killing = false;
    _gain = false;
    _across = 0;
    _sideSteps = 0;
    node()->SetActive(true);
}

void DamageText::ShowDamage(int value, float randomPower, float scale, bool killing) {
    SetText(text, FormatNumber(std::abs(static_cast<int64_t>(value)), "N0"));
    node()->SetLocalScale({scale, scale, 1});
    Show(randomPower);
    _killing = killing;
    _gain = value > 0;
}

void DamageText::Destroy() {
    node()->SetLocalScale(kOne3);
    HudItem::Destroy();
}

void DamageText::Follow2dPos(Vec3 pos, bool inFront) {
    _restTime -= Time::DeltaTime();
    if (_restTime <= 0) return Destroy();

    const float t = 1 - _restTime * _durationInv;
    const Vec3 offset = _offset + offsetDefault + movePower * Evaluate(moveCurveIndex, t);
    node()->SetPosition(pos + offset * ParentScale(*node()).y);
    if (!text) return;
    text->SetFontSize(sizeDefault + ToInt(Evaluate(sizeCurveIndex, t) * static_cast<float>(sizePower)));
    text->SetEnabled(inFront);
    const bool placed = std::exchange(_placed, true);
    _movedIn = Time::FrameCount();
    // The blow that kills is not faded: it stands clear above the figure, by the gap that stacked numbers keep. Over a
    // body as tall as a boss's, where that and the rise of its life would carry it into the bars and counters along the
    // top of the screen, it stays and grows faint over him as the other numbers do.
    Crossing crossing = OverFigures();
    if (_killing && crossing.top) {
        const auto bounds = Bounds();
        const float lift = *crossing.top - bounds->first.y + (bounds->second.y - bounds->first.y) * kStackGap;
        const float rising = movePower.y * ParentScale(*node()).y;  // as far as it rises in its life
        if (!crossing.body || bounds->second.y + lift + rising <= BelowTheCounters()) Lift(lift);
    }
    // Checked on every frame, as a newer number rises faster and swells.
    Arrange();
    crossing = OverFigures();
    // A new number over a figure shows faint at once; one that rises onto it or off it eases there.
    constexpr float kEasing = 10;  // of the way a second
    const float faint = crossing.faint;
    _faint = placed ? MoveTowards(_faint, faint, kEasing * Time::DeltaTime()) : faint;
    _drawnAlpha = _givenWay ? 0 : Clamp01(Evaluate(alphaCurveIndex, t)) * BelowTheBars() * _faint;
    text->SetAlpha(_drawnAlpha * OnCounters());
}

DamageText::Crossing DamageText::OverFigures() const {
    const auto bounds = Bounds();
    if (!bounds) return {};
    Crossing crossing;
    for (const KeepClear* keep : KeepClear::All()) {
        const Node* owner = keep->Owner();
        if (!owner) continue;
        // The unit's own numbers rise from its bar's point, over its head, and what it suffers stays whole wherever it
        // starts. What it gains, as the heals that a crowd of healers raises without a break, grows faint while it
        // crosses the bar itself, so that the numbers do not stack over the crown by which the leader is found.
        const bool own = anchor() && anchor()->node()->IsUnder(owner);
        if (own && !_gain) continue;
        const bool body = !keep->node()->GetComponent<HeadHpBar>();
        const std::optional<Rect> mark = keep->MarkArea();
        std::optional<Rect> area = own ? mark : keep->FigureArea();
        if (area && mark && !own) area = Rect{glm::min(area->min, mark->min), glm::max(area->max, mark->max)};
        if (!area || bounds->first.x >= area->max.x || bounds->second.x <= area->min.x ||
            bounds->first.y >= area->max.y || bounds->second.y <= area->min.y)
            continue;
        crossing.faint = std::min(crossing.faint, keep->faintAlpha);
        crossing.top = std::max(crossing.top.value_or(area->max.y), area->max.y);
        crossing.body = crossing.body || body;
    }
    return crossing;
}

void DamageText::FaintUnder(std::span<const Rect> drawnWhole) {
    // Copied into the room that the list keeps, so that once warm a frame allocates nothing.
    CountersDrawnWhole().assign(drawnWhole.begin(), drawnWhole.end());
}

std::optional<Rect> DamageText::Printed() const {
    const auto bounds = Bounds();
    if (!bounds) return std::nullopt;
    // A number swells past its box: what it prints may reach beyond it.
    const Vec2 origin = text->textOrigin();
    const Vec2 size = text->printedSize();
    const Rect printed = WorldRect(*text->node(), {{origin.x, origin.y - size.y}, {origin.x + size.x, origin.y}});
    return Rect{glm::min(bounds->first, printed.min), glm::max(bounds->second, printed.max)};
}

float DamageText::OnCounters() const {
    const std::optional<Rect> printed = Printed();
    if (!printed) return 1;
    const Rect& own = *printed;
    const bool on = std::ranges::any_of(CountersDrawnWhole(), [&](const Rect& counter) {
        const Vec2 common = Intersection(own, counter).Size();
        return common.x > 0 && common.y > 0;
    });
    return on ? kUnderCounters : 1;
}

float DamageText::BelowTheBars() const {
    // The top of the screen holds the health bars and the clock; a number fades out before it reaches them.
    constexpr float kBars = 0.075f, kFade = 0.035f;
    const UiRoot* root = node()->GetComponentInParent<UiRoot>();
    if (!root || !text) return 1;
    const std::array<Vec3, 4> screen = root->worldCorners();
    const float height = screen[1].y - screen[0].y;
    if (height <= 0) return 1;
    const float limit = screen[1].y - height * kBars;
    return Clamp01((limit - text->worldCorners()[1].y) / (height * kFade));
}

float DamageText::BelowTheCounters() const {
    // The bars, the clock and the counters at the top right take the top fifth of the screen and a little more, and
    // the messages of the fight ("An ally has fallen") show under the counters.
    constexpr float kCounters = 0.3f;
    const UiRoot* root = node()->GetComponentInParent<UiRoot>();
    if (!root) return std::numeric_limits<float>::max();
    const std::array<Vec3, 4> screen = root->worldCorners();
    return screen[1].y - (screen[1].y - screen[0].y) * kCounters;
}

std::optional<std::pair<float, float>> DamageText::ScreenSides() const {
    const UiRoot* root = node()->GetComponentInParent<UiRoot>();
    if (!root) return std::nullopt;
    const std::array<Vec3, 4> screen = root->worldCorners();
    if (screen[2].x <= screen[0].x) return std::nullopt;
    return std::pair{screen[0].x, screen[2].x};
}

std::optional<Rect> DamageText::Path(float strength) const {
    const std::optional<Rect> printed = Printed();
    // Faint on a counter, it is still what the counter gives way to.
    if (!printed || _givenWay || _drawnAlpha < strength) return std::nullopt;
    const auto bounds = Bounds();
    const float height = bounds->second.y - bounds->first.y;
    // A killing blow may be pushed further, but it steps aside rather than climb a column.
    const float pushed = std::max(kMostRise * height - _risen, 0.0f);
    const float rising = std::max(movePower.y * ParentScale(*node()).y, 0.0f);
    return Rect{printed->min, printed->max + Vec2(0, pushed + rising)};
}

std::optional<std::pair<Vec2, Vec2>> DamageText::Bounds() const {
    if (!text || !text->IsEnabled() || !node()->IsActive()) return std::nullopt;
    const std::array<Vec3, 4> corners = text->worldCorners();
    return std::pair{Vec2{corners[0]}, Vec2{corners[2]}};
}

void DamageText::Lift(float height) {
    Shift(0, height);
}

void DamageText::Shift(float across, float height) {
    const float scale = ParentScale(*node()).y;
    if (scale > 1e-4f) _offset += Vec3{across, height, 0} / scale;
    _across += across;
    node()->SetPosition(node()->Position() + Vec3{across, height, 0});
    // Pushed by a newer number, it may have come onto a counter after it was last drawn.
    if (text && _placed) text->SetAlpha(_drawnAlpha * OnCounters());
}

void DamageText::Arrange() {
    constexpr float kGivingWay = 0.1f;
    constexpr int kMostShown = 64;
    constexpr float kMostKillingRise = 1;
    constexpr int kMostSideSteps = 10;
    std::array<std::pair<Vec2, Vec2>, kMostShown> shown;  // bottom left and top right of those laid out
    int shownCount = 0;
    IHudItem* head = this;
    while (head->GetPrevHudItem()) head = head->GetPrevHudItem();
    // The numbers that have moved in this frame are laid out from the newest, which keeps its place, to the oldest,
    // each going above the newer ones that it would stand on. Whichever number moves last in a frame lays them all
    // out, so that they stand apart whatever the order in which they move; one yet to move is not judged by where it
    // stood a frame ago.
    const int frame = Time::FrameCount();
    const std::optional<std::pair<float, float>> sides = ScreenSides();
    for (IHudItem* item = head; item; item = item->GetNextHudItem()) {
        auto* number = FastCast<DamageText>(item);
        if (!number || number->_movedIn != frame || number->_givenWay) continue;
        auto bounds = number->Bounds();
        if (!bounds) continue;
        const float height = bounds->second.y - bounds->first.y;
        bool givenWay = shownCount == kMostShown;
        for (bool lifted = true; lifted && !givenWay;) {
            lifted = false;
            for (int i = 0; i < shownCount && !givenWay; ++i) {
                const auto& [low, high] = shown[i];
                const float gap = (high.y - low.y) * kStackGap;
                // Lifted by the whole gap, it is left alone until it comes within half of it again.
                if (bounds->first.x >= high.x + gap * 2 || bounds->second.x <= low.x - gap * 2 ||
                    bounds->first.y >= high.y + gap / 2 || bounds->second.y <= low.y)
                    continue;
                const float rise = high.y + gap - bounds->first.y;
                // One pushed far enough hurries to its end; the blow that kills stays seen to its end. Blows that
                // kill at one spot at once would stand in a column that walls the figure under them, so one that
                // would stand on another steps back down beside it, to the right and the left in turn.
                if (number->_killing && number->_risen + rise > kMostKillingRise * height &&
                    number->_sideSteps < kMostSideSteps) {
                    const float width = bounds->second.x - bounds->first.x;
                    // A step that would leave it cut by a side of the screen is passed over for the next one.
                    const auto acrossAt = [&](int step) {
                        return (width + gap * 2) * static_cast<float>((step + 1) / 2) * (step % 2 == 1 ? 1.0f : -1.0f) -
                               number->_across;
                    };
                    const auto onScreen = [&](float across) {
                        return !sides ||
                               (bounds->first.x + across >= sides->first && bounds->second.x + across <= sides->second);
                    };
                    int step = ++number->_sideSteps;
                    while (!onScreen(acrossAt(step)) && number->_sideSteps < kMostSideSteps)
                        step = ++number->_sideSteps;
                    const float across = acrossAt(step);
                    number->Shift(across, -number->_risen);
                    bounds->first += Vec2(across, -number->_risen);
                    bounds->second += Vec2(across, -number->_risen);
                    number->_risen = 0;
                    lifted = true;
                    break;
                }
                if ((number->_risen += rise) > kMostRise * height && !number->_killing) {
                    givenWay = true;
                    break;
                }
                number->Lift(rise);
                bounds->first.y += rise;
                bounds->second.y += rise;
                lifted = true;
            }
        }
        if (givenWay) {
            // It is hidden at once: left drawn where it stands, it runs into the one below it.
            number->_restTime = std::min(number->_restTime, kGivingWay);
            number->_givenWay = true;
            if (number->text) number->text->SetAlpha(0);
            continue;
        }
        shown[shownCount++] = *bounds;
    }
}

}  // namespace Ostrevan::Ingame::UI
