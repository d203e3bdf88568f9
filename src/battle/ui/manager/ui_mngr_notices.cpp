// Markers, call-outs and notices.
#include <algorithm>
#include <utility>

#include "battle/ui/hud/event_tween.h"
#include "battle/ui/hud/hud_util.h"
#include "battle/ui/hud/ingame_popup.h"
#include "battle/ui/hud/kill_log.h"
#include "battle/ui/hud/target.h"
#include "battle/ui/hud/timed_msg_mngr.h"
#include "battle/ui/manager/ui_mngr.h"
#include "battle/ui/panels/sprinter_set.h"
#include "battle/view/camera/cam_mngr.h"
#include "battle/view/hud/hud_space.h"
#include "core/text/db_local.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace Ostrevan::Ingame::UI {

namespace {

Task EventTargeting(Handle<Target> marker, float duration) {
    co_await Seconds(duration);
    if (marker) marker->Set(nullptr);
}

Task WaveTimer(Handle<Sprite> banner, float duration) {
    co_await Seconds(duration);
    SetActive(banner, false);
}

}  // namespace

void UIMngr::ShowTarget(const void* targetView, Node* anchor) {
    _target = targetView;
    if (target) target->Set(anchor);
}

void UIMngr::HideTarget(const void* targetView) {
    if (targetView == _target) ShowTarget(nullptr, nullptr);
}

void UIMngr::ShowEventTarget(Node* anchor, float duration) {
    _eventTargeting.Stop();
    if (!eventTarget) return;
    eventTarget->Set(anchor);
    _eventTargeting = StartStep(EventTargeting(eventTarget, duration));
}

EventTween* UIMngr::GetEventUi(int index) const {
    return index >= 0 && index < std::ssize(eventUis) ? eventUis[index].get() : nullptr;
}

bool UIMngr::IsEventUiOn(int index) {
    return IsShown(GetEventUi(index));
}

void UIMngr::ShowEventUi(int index) {
    EventTween* callOut = GetEventUi(index);
    if (!callOut) return;
    // The start banner stands across the top of the middle, where the call-outs show: one asked for meanwhile, as the
    // stick's at the start, waits for it to go rather than be read through it.
    if (IsShown(start.get())) {
        if (std::ranges::find(_callOutsAfterStart, index) == _callOutsAfterStart.end())
            _callOutsAfterStart.push_back(index);
        return;
    }
    // Call-outs of one row stand in one place and differ in size, so a passing one that another would half cover
    // gives way to it, as it would soon have done.
    for (EventTween* other : eventUis) {
        if (other && other != callOut && other->duration > 0 && IsShown(other) &&
            other->node()->Parent() == callOut->node()->Parent())
            other->StopEvent(true);
    }
    callOut->ShowEvent();
}

void UIMngr::ShowCallOutsAfterStart() {
    if (_callOutsAfterStart.empty() || IsShown(start.get())) return;
    const std::vector<int> waiting = std::exchange(_callOutsAfterStart, {});
    for (const int index : waiting) ShowEventUi(index);
}

void UIMngr::HideEventUi(int index) {
    std::erase(_callOutsAfterStart, index);
    if (EventTween* callOut = GetEventUi(index)) callOut->StopEvent(false);
}

void UIMngr::DisableEventUi(int index) {
    std::erase(_callOutsAfterStart, index);
    if (EventTween* callOut = GetEventUi(index)) callOut->Disable();
}

void UIMngr::ShowWave(const std::string& waveSprite) {
    if (waveSprite.empty() || !wave) return;
    _wave.Stop();
    // A warning shown afresh takes its place anew, from where it is laid out.
    if (!_waveHome) _waveHome = wave->node()->LocalPosition();
    wave->node()->SetLocalPosition(*_waveHome);
    wave->SetSpriteName(waveSprite);
    wave->MakePixelPerfect();
    SetActive(wave, true);
    RestartAll(OwnTweens(wave->node()));
    _wave = StartStep(WaveTimer(wave, _waveTextTime));
}

bool UIMngr::ShowDestroyBldgPopup(Action onClickYes, Action onClickNo) {
    if (!destroyBldgPopup) return false;
    destroyBldgPopup->Show(std::move(onClickYes), std::move(onClickNo), true);
    return true;
}

std::string UIMngr::MessageText(int localId, const std::string& defaultText) {
    std::string text = localId > 0 ? DbLocal::instance()->GetStr(localId) : "";
    return text.empty() ? defaultText : text;
}

// A notice is raised by the fight itself, as the boss grows stronger or a card is refused, and settles before it shows.
void UIMngr::ShowNotice(const TimedNotice& notice) {
    if (notice.has && msgMngr) msgMngr->ShowOnce(MessageText(notice.localId, notice.text), notice.time, true);
}

void UIMngr::ShowMessage_LeaderAura(int survivalCardCount) {
    switch (survivalCardCount) {
        case 5: return ShowNotice(leaderAura5Msg);
        case 6: return ShowNotice(leaderAura6Msg);
        case 7: return ShowNotice(leaderAura7Msg);
    }
}

void UIMngr::AddKillLog(bool isMonster) {
    if (killLog) killLog->AddKillLog(isMonster);
}

void UIMngr::ShowBattleUnitCounts(int myTeamCount, int monsterCount) {
    if (killLog) killLog->ShowBattleUnitCounts(myTeamCount, monsterCount);
}

void UIMngr::SetSprinterName(int index, const std::string& name) {
    if (sprinterSet) sprinterSet->SetName(index, name);
}

void UIMngr::SetSprinter(int index, bool isMe) {
    if (sprinterSet) sprinterSet->SetSprinter(index, isMe);
}

void UIMngr::SetSprinterProgress(int index, bool isMe, int rank, bool goalIn, bool onBoss, float progress,
                                 float playTime, bool alive) {
    if (sprinterSet) sprinterSet->SetProgress(index, isMe, rank, goalIn, onBoss, progress, playTime, alive);
}

// The warning stands over the middle, where the castle's fight often is: where units stand under it, the sign and its
// words move to the first place that none stands under and that no counter, call-out or message covers: higher up,
// at either side, then lower down in the middle. A place is taken with room to spare around it, so that a unit walking
// by does not send it straight back; where no place is clear it stays.
void UIMngr::PlaceWave() {
    constexpr float kRise = 200;     // in the warning's units, from its own place to the one above it
    constexpr float kDrop = 420;     // and to the one below it, over the ground in front of the castle
    constexpr float kAside = 0.45f;  // of half the screen's width, to a place at either side
    constexpr float kSpare = 40;     // around a place that it moves to, clear of the units
    Node* sign = wave && IsShown(wave.get()) ? wave->node() : nullptr;
    const View::CamMngr* cam = View::CamMngr::instance();
    const Rect screen = UiSpace::ScreenRect();
    const Vec2 size = screen.Size();
    if (!sign || !_waveHome || !cam || size.x <= 0 || size.y <= 0) return;
    const Vec3 scale = sign->Parent() ? sign->Parent()->WorldScale() : Vec3(1);
    if (scale.x <= 0 || scale.y <= 0) return;
    // What it draws, the sign and the words that its label prints, as it stands once it has swelled to its size.
    Rect drawn = WorldRect(*sign, wave->rect());
    if (const Label* words = sign->GetComponentInChildren<Label>(); words && !words->printedText().empty()) {
        const Vec2 origin = words->textOrigin();
        const Vec2 printed = words->printedSize();
        const Rect line =
            WorldRect(*words->node(), {{origin.x, origin.y - printed.y}, {origin.x + printed.x, origin.y}});
        drawn = {glm::min(drawn.min, line.min), glm::max(drawn.max, line.max)};
    }
    const float swell = sign->LocalScale().x;
    if (swell <= 0) return;
    const Vec2 middle(sign->Position());
    const Rect whole{middle + (drawn.min - middle) / swell, middle + (drawn.max - middle) / swell};
    _waveAvoid = _callOutRects;
    if (msgMngr) {
        msgMngr->ShownBands(_waveBands);
        for (const Node* band : _waveBands)
            if (const std::optional<Rect> own = RelativeBounds(nullptr, *band)) _waveAvoid.push_back(*own);
    }
    const Vec2 at(sign->LocalPosition() - *_waveHome);
    // Whether, moved by `by` from its own place, it stands clear, by `spare` around it in its own units.
    const auto clearAt = [&](Vec2 by, float spare) {
        const Vec2 shift = (by - at) * Vec2(scale);
        const Vec2 pad = Vec2(spare) * Vec2(scale);
        const Rect moved{whole.min + shift - pad, whole.max + shift + pad};
        if (moved.min.x < screen.min.x || moved.max.x > screen.max.x || moved.min.y < screen.min.y ||
            moved.max.y > screen.max.y)
            return false;
        const bool overHud = std::ranges::any_of(_waveAvoid, [&](const Rect& part) {
            const Vec2 common = Intersection(part, moved).Size();
            return common.x > 0 && common.y > 0;
        });
        return !overHud && !cam->UnitsUnder({(moved.min - screen.min) / size, (moved.max - screen.min) / size});
    };
    if (clearAt(at, 0)) return;
    const float aside = size.x / 2 / scale.x * kAside;
    // Low down, only the middle: the buttons stand in the corners below.
    const std::array<Vec2, 7> places{Vec2(0),         Vec2(0, kRise),      Vec2(-aside, 0),   Vec2(aside, 0),
                                     Vec2(0, -kDrop), Vec2(-aside, kRise), Vec2(aside, kRise)};
    for (const Vec2& place : places) {
        if (place == at || !clearAt(place, kSpare)) continue;
        sign->SetLocalPosition(*_waveHome + Vec3(place, 0));
        return;
    }
}

// The start's sign swoops in over the middle of the screen, where the camera frames the leader as the battle opens: a
// sign over him hides the one figure the player is about to steer. Where its largest swell would reach over him, from
// his feet to his crown and bar, it stands just above them instead; where the top of the screen leaves it no room
// there, just below his feet. It follows him while it shows, and stands in its own place again the next time.
void UIMngr::PlaceStart() {
    constexpr float kCrown = 3;   // metres over the leader's feet, the top of his crown over his bar
    constexpr float kSpare = 16;  // kept between him and the sign, in the sign's own units
    Node* sign = start ? start->node() : nullptr;
    if (!sign) return;
    if (!_startHome) _startHome = sign->LocalPosition();
    if (!IsShown(start.get())) {
        sign->SetLocalPosition(*_startHome);
        return;
    }
    const View::CamMngr* cam = View::CamMngr::instance();
    const Node* leader = cam ? cam->DefaultTarget() : nullptr;
    const Vec3 scale = sign->Parent() ? sign->Parent()->WorldScale() : Vec3(1);
    const float swell = sign->LocalScale().y;
    const std::optional<Rect> drawn = RelativeBounds(nullptr, *sign);
    if (!leader || !leader->IsActiveInTree() || !drawn || scale.y <= 0 || swell <= 0) return;
    const Vec3 feet = View::WorldToScreenPos(leader->Position());
    const Vec3 crown = View::WorldToScreenPos(leader->Position() + Vec3(0, kCrown, 0));
    if (feet.z <= 0 || crown.z <= 0) return;
    const Vec2 low(View::ScreenToHudPos(feet));
    const Vec2 high(View::ScreenToHudPos(crown));
    const Vec2 pad = Vec2(kSpare) * Vec2(scale);
    const Rect figure{glm::min(low, high) - pad, glm::max(low, high) + pad};
    // The sign where it is laid out, at the largest that it swoops in from.
    const TweenScale* swoop = sign->GetComponent<TweenScale>();
    const float largest = std::max({swoop ? swoop->from.y : 1.0f, swoop ? swoop->to.y : 1.0f, swell});
    const Vec2 middle(sign->Position());
    const Vec2 home = middle + (Vec2(*_startHome) - Vec2(sign->LocalPosition())) * Vec2(scale);
    const Rect whole{home + (drawn->min - middle) / swell * largest, home + (drawn->max - middle) / swell * largest};
    float by = 0;
    const Vec2 common = Intersection(whole, figure).Size();
    if (common.x > 0 && common.y > 0) {
        const Rect screen = UiSpace::ScreenRect();
        const float up = figure.max.y - whole.min.y;
        const float down = figure.min.y - whole.max.y;
        if (whole.max.y + up <= screen.max.y)
            by = up;
        else if (whole.min.y + down >= screen.min.y)
            by = down;
    }
    sign->SetLocalPosition(*_startHome + Vec3(0, by / scale.y, 0));
}

}  // namespace Ostrevan::Ingame::UI
