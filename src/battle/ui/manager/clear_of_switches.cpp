#include "battle/ui/manager/clear_of_switches.h"

#include <algorithm>
#include <limits>

#include "battle/ui/hud/hud_util.h"
#include "battle/ui/manager/ui_mngr.h"
#include "battle/view/camera/cam_mngr.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/hud/hud_space.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"

namespace Ostrevan::Ingame::UI {

namespace {

constexpr float kFigureHeight = 1.5f;  // metres, for the leader and those who fight about him
constexpr float kBossHeight = 4;       // metres, to the top of a tall boss's head
constexpr float kBossHalfWidth = 2;    // and from his middle to either side of him
// A call-out further than this from what it names, in screen heights, stands far off it.
constexpr float kFarOff = 0.5f;

bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void ClearOfSwitches::OnEnable() {
    StepTo({});
    OnLateUpdate();
}

void ClearOfSwitches::OnDisable() {
    if (mark) mark->SetActive(false);
}

void ClearOfSwitches::OnLateUpdate() {
    MarkSwitch();
    const std::vector<Rect> named = NamedRects();
    const std::vector<Rect> foes = FoeRects();
    const std::vector<Rect> boss = BossRects();
    const bool overHud = Covers(HudRects(), _step);
    std::vector<Rect> fight = FightRects();
    if (_step == Vec2(0) && !overHud && !Covers(named, _step) && !Covers(foes, _step) && !Covers(boss, _step) &&
        !Covers(fight, _step))
        return;
    fight.insert(fight.end(), boss.begin(), boss.end());
    const std::vector<Rect> leader = LeaderRects();
    const std::vector<Rect> boxes = clearOfBoxes ? BoxRects() : std::vector<Rect>{};
    const std::vector<Rect> messages = MessageRects();
    // The leader hidden is worse than anything else: the player steers him. The rest of the fight hidden, or the boss,
    // is worse than a named thing hidden, which the words still point to, and that is worse than the foes who come
    // hidden, who are not in the fight yet, and that is worse than a message hidden, which gives way and waits to be
    // read. A gold box hidden, which the counters still count, is as bad as standing far off what it names, where a
    // player looking at the thing does not find the words: of two such places, the nearer one.
    const float farOff = UiSpace::ScreenRect().Size().y * kFarOff;
    const auto cost = [&](Vec2 step) {
        return (Covers(leader, step) ? 64 : 0) + (Covers(fight, step) ? 32 : 0) + (Covers(named, step) ? 16 : 0) +
               (Covers(foes, step) ? 8 : 0) + (Covers(messages, step) ? 4 : 0) + (Covers(boxes, step) ? 1 : 0) +
               (!named.empty() && Distance(named, step) > farOff ? 1 : 0);
    };
    const int now = cost(_step);
    if (now == 0 && !overHud) return;
    std::vector<Vec2> choices{Vec2(0)};
    for (const Vec2& place : places) choices.push_back(WithinRow(place));
    for (const Vec2& end : RowEndSteps()) choices.push_back(end);
    for (const Vec2& beside : BesideSteps(named)) choices.push_back(beside);
    KeepOffHud(choices);
    // Of the places that cover least, the one nearest what it names, so that the words stand beside it rather than
    // across the screen from it.
    // Over the HUD, any place is better than where it stands.
    int least = overHud ? std::numeric_limits<int>::max() : now;
    float nearest = 0;
    Vec2 best = _step;
    for (const Vec2& choice : choices) {
        const int covered = cost(choice);
        if (covered > least || (covered == least && least == now)) continue;
        const float away = Distance(named, choice);
        if (covered < least || away < nearest) {
            least = covered;
            nearest = away;
            best = choice;
        }
    }
    StepTo(best);
}

std::optional<Vec2> ClearOfSwitches::MiddleAt(Vec2 step) const {
    const std::optional<Rect> own = OwnRect(*node());
    if (!own) return std::nullopt;
    const Vec2 scale(node()->LocalScale());
    const Vec2 shift = scale.x > 0 && scale.y > 0 ? (step - _step) / scale : Vec2(0);
    const Rect placed = WorldRect(*node(), {own->min + shift, own->max + shift});
    return (placed.min + placed.max) / 2.0f;
}

std::vector<Vec2> ClearOfSwitches::BesideSteps(const std::vector<Rect>& named) const {
    std::vector<Vec2> steps;
    const std::optional<Rect> own = OwnRect(*node());
    const std::optional<Vec2> middle = MiddleAt(_step);
    const std::optional<Vec2> next = MiddleAt(_step + Vec2(1, 0));
    if (!RowSpan() || !own || !middle || !next || next->x <= middle->x) return steps;
    // How far a step of one unit moves it across the HUD's world, and how wide it stands there.
    const float across = next->x - middle->x;
    const Vec2 scale(node()->LocalScale());
    const float half = (own->max.x - own->min.x) * std::abs(scale.x) * ParentScale(*node()).x / 2;
    for (const Rect& rect : named) {
        const float centre = (rect.min.x + rect.max.x) / 2;
        const float apart = half + (rect.max.x - rect.min.x) / 2;
        for (const float to : {centre - apart, centre, centre + apart}) {
            const auto along = [&](Vec2 place) {
                if (const std::optional<Vec2> at = MiddleAt(place))
                    steps.push_back(WithinRow(Vec2(place.x + (to - at->x) / across, place.y)));
            };
            along(Vec2(0));
            for (const Vec2& place : places) along(place);
        }
    }
    return steps;
}

float ClearOfSwitches::Distance(const std::vector<Rect>& named, Vec2 step) const {
    const std::optional<Vec2> at = MiddleAt(step);
    if (!at || named.empty()) return 0;
    const Vec2 middle = *at;
    float least = std::numeric_limits<float>::max();
    for (const Rect& rect : named) least = std::min(least, glm::distance(middle, (rect.min + rect.max) / 2.0f));
    return least;
}

std::optional<Vec2> ClearOfSwitches::RowSpan() const {
    const std::optional<Rect> own = OwnRect(*node());
    if (rowEnds.size() != 2 || !own) return std::nullopt;
    // At rest, unscaled by its tweens: where its own place stands, in its parent's units from the screen's middle.
    const float unit = ParentScale(*node()).x;
    if (unit <= 0) return std::nullopt;
    const Rect screen = UiSpace::ScreenRect();
    const float middle = (node()->Position().x - (screen.min.x + screen.max.x) / 2) / unit - _step.x;
    const float half = (screen.max.x - screen.min.x) / 2 / unit;
    const float left = -half + rowEnds[0] - (middle + own->min.x);
    const float right = half - rowEnds[1] - (middle + own->max.x);
    if (left > right) return std::nullopt;
    return Vec2(left, right);
}

std::vector<Vec2> ClearOfSwitches::RowEndSteps() const {
    const std::optional<Vec2> span = RowSpan();
    if (!span) return {};
    std::vector<Vec2> steps;
    if (span->x < 0) steps.emplace_back(span->x, 0);
    if (span->y > 0) steps.emplace_back(span->y, 0);
    return steps;
}

Vec2 ClearOfSwitches::WithinRow(Vec2 step) const {
    const std::optional<Vec2> span = RowSpan();
    return span ? Vec2(std::clamp(step.x, span->x, span->y), step.y) : step;
}

void ClearOfSwitches::StepTo(Vec2 step) {
    node()->SetLocalPosition(node()->LocalPosition() + Vec3(step - _step, 0));
    _step = step;
}

void ClearOfSwitches::MarkSwitch() {
    // Metres above what it names, so that the sign stands over the switch's top and hides none of it.
    constexpr float kAbove = 0.3f;
    constexpr float kOnIt = 2;  // metres: a leader so near the switch stands on it, and needs no sign
    if (!mark) return;
    UIMngr* ui = UIMngr::instance();
    const View::CamMngr* cam = View::CamMngr::instance();
    const Node* leader = cam ? cam->DefaultTarget() : nullptr;
    _pressSpots.clear();
    if (ui) ui->CollectPressSpots(_pressSpots);
    const Rect screen = UiSpace::ScreenRect();
    std::optional<Vec2> shown;
    float nearest = std::numeric_limits<float>::max();
    for (const Vec3& spot : _pressSpots) {
        const float away = leader ? LengthXZ(spot - leader->Position()) : 0;
        if (leader && away <= kOnIt) return mark->SetActive(false);
        const Vec3 at = View::WorldToScreenPos(spot + Vec3(0, height + kAbove, 0));
        if (at.z <= 0) continue;
        const Vec2 hud(View::ScreenToHudPos(at));
        if (hud.x < screen.min.x || hud.x > screen.max.x || hud.y < screen.min.y || hud.y > screen.max.y) continue;
        if (away < nearest) {
            nearest = away;
            shown = hud;
        }
    }
    mark->SetActive(shown.has_value());
    if (shown) mark->SetPosition(Vec3(*shown, mark->Position().z));
}

std::vector<Rect> ClearOfSwitches::NamedRects() const {
    std::vector<Vec3> spots;
    if (UIMngr* ui = UIMngr::instance()) ui->CollectSwitchSpots(goldBoxes, spots);
    return RectsOf(spots, height);
}

std::vector<Rect> ClearOfSwitches::BoxRects() const {
    constexpr float kBoxHeight = 1;  // metres
    std::vector<Vec3> spots;
    if (UIMngr* ui = UIMngr::instance()) ui->CollectSwitchSpots(true, spots);
    return RectsOf(spots, kBoxHeight);
}

std::vector<Rect> ClearOfSwitches::MessageRects() const {
    std::vector<Rect> rects;
    UIMngr* ui = UIMngr::instance();
    if (!ui) return rects;
    ui->HudCaptionRects(rects);
    // They come as shares of the screen.
    const Rect screen = UiSpace::ScreenRect();
    for (Rect& rect : rects) rect = {screen.min + rect.min * screen.Size(), screen.min + rect.max * screen.Size()};
    return rects;
}

std::vector<Rect> ClearOfSwitches::HudRects() {
    std::vector<Rect> rects;
    UIMngr* ui = UIMngr::instance();
    const Rect screen = UiSpace::ScreenRect();
    const Vec2 size = screen.Size();
    if (!ui || size.x <= 0 || size.y <= 0) return rects;
    // The corners come as screen heights from the top corners, the rest as shares of the screen.
    if (const std::optional<Vec2> leader = ui->HudLeaderCornerSize())
        rects.push_back(
            {{screen.min.x, screen.max.y - leader->y * size.y}, {screen.min.x + leader->x * size.y, screen.max.y}});
    if (const std::optional<Vec2> counters = ui->HudCornerSize())
        rects.push_back({screen.max - *counters * size.y, screen.max});
    std::vector<Rect> shares;
    ui->HudControlRects(shares);
    for (const Rect& share : shares) rects.push_back({screen.min + share.min * size, screen.min + share.max * size});
    ui->HudDeckRects(shares);
    for (const Rect& share : shares) rects.push_back({screen.min + share.min * size, screen.min + share.max * size});
    return rects;
}

void ClearOfSwitches::KeepOffHud(std::vector<Vec2>& choices) const {
    const std::vector<Rect> hud = HudRects();
    std::vector<Vec2> clear = choices;
    std::erase_if(clear, [&](Vec2 step) { return Covers(hud, step); });
    // With no place clear of it, as on a screen too small for any, it takes what it has.
    if (!clear.empty()) choices = std::move(clear);
}

std::vector<Rect> ClearOfSwitches::FightRects() const {
    std::vector<Vec3> spots;
    const View::CamMngr* cam = View::CamMngr::instance();
    if (const Node* leader = cam ? cam->DefaultTarget() : nullptr; leader && leader->IsActiveInTree())
        spots.push_back(leader->Position());
    View::IViewHandler* view = View::ViewHandler::instance();
    if (const std::optional<View::ArmyFight> fight = view ? view->FindMyArmyFight() : std::nullopt) {
        if (fight->leaderFoe) spots.push_back(*fight->leaderFoe);
        if (fight->armyFights) spots.insert(spots.end(), {fight->side, fight->foe});
    }
    // And the army about him, as `FoeRects` found it this frame: idle at a shut gate, it is what he leads.
    spots.insert(spots.end(), _watched.army.begin(), _watched.army.end());
    return RectsOf(spots, kFigureHeight);
}

std::vector<Rect> ClearOfSwitches::LeaderRects() const {
    const View::CamMngr* cam = View::CamMngr::instance();
    const Node* leader = cam ? cam->DefaultTarget() : nullptr;
    if (!leader || !leader->IsActiveInTree()) return {};
    return RectsOf({leader->Position()}, kFigureHeight);
}

std::vector<Rect> ClearOfSwitches::FoeRects() const {
    View::IViewHandler* view = View::ViewHandler::instance();
    if (!view) return {};
    view->FindWatched(_watched);
    return RectsOf(_watched.foes, kFigureHeight);
}

std::vector<Rect> ClearOfSwitches::BossRects() const {
    const View::CamMngr* cam = View::CamMngr::instance();
    const Node* boss = cam ? cam->Boss() : nullptr;
    if (!boss) return {};
    // He is broad: the corners of the box he stands in, at his feet and at his head.
    const Vec3 at = boss->Position();
    std::vector<Rect> rects;
    for (const float x : {-kBossHalfWidth, kBossHalfWidth})
        for (const float z : {-kBossHalfWidth, kBossHalfWidth})
            for (const Rect& rect : RectsOf({at + Vec3(x, 0, z)}, kBossHeight)) rects.push_back(rect);
    if (rects.empty()) return rects;
    Rect whole = rects.front();
    for (const Rect& rect : rects) whole = {glm::min(whole.min, rect.min), glm::max(whole.max, rect.max)};
    return {whole};
}

std::vector<Rect> ClearOfSwitches::RectsOf(const std::vector<Vec3>& spots, float tall) const {
    const float pad = margin * ParentScale(*node()).y;
    std::vector<Rect> rects;
    for (const Vec3& spot : spots)
        if (const std::optional<Rect> span = View::HudSpan(spot, tall))
            rects.push_back({span->min - Vec2(pad), span->max + Vec2(pad)});
    return rects;
}

bool ClearOfSwitches::Covers(const std::vector<Rect>& named, Vec2 step) const {
    const std::optional<Rect> own = OwnRect(*node());
    if (!own) return false;
    // The step is in the parent's units, the rectangle in the node's, which its tweens scale.
    const Vec2 scale(node()->LocalScale());
    const Vec2 shift = scale.x > 0 && scale.y > 0 ? (step - _step) / scale : Vec2(0);
    const Rect placed = WorldRect(*node(), {own->min + shift, own->max + shift});
    return std::ranges::any_of(named, [&](const Rect& rect) { return Overlaps(placed, rect); });
}

}  // namespace Ostrevan::Ingame::UI
