#include "drive/battle_commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/model/model_handler_impl.h"
#include "battle/model/units/skill_summary.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"
#include "battle/ui/hud/damage_text.h"
#include "battle/ui/hud/head_hp_bar.h"
#include "battle/ui/hud/keep_clear.h"
#include "battle/ui/hud/kill_log.h"
#include "battle/ui/hud/target.h"
#include "battle/ui/hud/timed_msg.h"
#include "battle/ui/hud/timer_bar.h"
#include "battle/ui/manager/clear_of_switches.h"
#include "battle/ui/manager/way_on_mark.h"
#include "battle/view/camera/cam_mngr.h"
#include "battle/view/effects/fx_ctrl.h"
#include "battle/view/units/unit_view.h"
#include "drive/bot/defense_bot.h"
#include "drive/bot/fight.h"
#include "drive/driver.h"
#include "drive/picture_commands.h"
#include "engine/base/json.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawn_bounds.h"
#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/weapon_trail.h"
#include "engine/scene/time.h"
#include "engine/ui/grid.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_order.h"
#include "engine/ui/widget.h"

namespace Ostrevan::Driving {

using namespace Ingame::Model;

namespace {

void RunFight(Driver& driver, const Arguments& arguments) {
    FightOptions options;
    options.seconds = arguments.FloatOr(0, options.seconds);
    const FightReport report = Fight(driver, options);
    const char* result = !report.win ? "running" : *report.win ? "win" : "loss";
    driver.Print(
        Json::Object({{"result", result}, {"steps", report.steps}, {"hash", fmt::format("{:016x}", report.hash)}})
            .Dump());
}

// The bot plays until NAME is shown, or with a TEXT after the SECONDS until one that reads it is; it fails when the
// battle ends or the time runs out first.
void FightUntil(Driver& driver, const Arguments& arguments) {
    FightOptions options;
    const std::string& name = arguments.Text(0);
    options.seconds = arguments.FloatOr(1, 60);
    // With a text, only a node whose label reads it counts.
    const auto shown = [&] {
        return std::ranges::any_of(driver.FindNodes(name), [&](const Node* node) {
            if (arguments.Count() < 3) return true;
            const Label* label = node->GetComponentInChildren<Label>();
            return label && label->IsEnabled() && label->printedText() == arguments.Rest(2);
        });
    };
    options.until = shown;
    const FightReport report = Fight(driver, options);
    if (!shown())
        throw DriveError(fmt::format("{} did not appear before the battle {}", name, report.win ? "ended" : "went on"));
}

// The first unit of the battle, team by team, that `wanted` picks.
const Unit* FindUnit(const ModelHandlerImpl& model, bool (Unit::*wanted)() const) {
    for (const Team* team : model.GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits())
            if (unit && (unit->*wanted)()) return unit;
    }
    return nullptr;
}

// The bot plays until the boss whose death wins the battle has begun to die.
void FightUntilBossFalls(Driver& driver, const Arguments& arguments) {
    FightOptions options;
    options.seconds = arguments.FloatOr(0, 300);
    const auto fallen = [] {
        const ModelHandlerImpl* model = FindBattle();
        const Unit* boss = model ? FindUnit(*model, &Unit::IsMyBoss) : nullptr;
        return boss && boss->IsFlagOn(UnitFlag::State_Die);
    };
    options.until = fallen;
    const FightReport report = Fight(driver, options);
    if (!fallen())
        throw DriveError(fmt::format("the boss did not fall before the battle {}", report.win ? "ended" : "went on"));
}

// The boss, alive or falling, stands in the middle of the picture: within a fifth of the screen's width and height
// of its centre, his feet and his middle.
void ExpectBossCentred(Driver&, const Arguments&) {
    const ModelHandlerImpl* model = FindBattle();
    const Unit* boss = model ? FindUnit(*model, &Unit::IsMyBoss) : nullptr;
    const Camera* camera = Camera::main();
    if (!boss || !camera) throw DriveError("there is no battle with a boss");
    const Vec2 screen(Screen::width(), Screen::height());
    for (const float height : {0.0f, 1.0f}) {
        const Vec3 point = camera->WorldToScreenPoint(boss->GetPhy()->GetRootPos() + Vec3(0, height, 0));
        const Vec2 off = glm::abs(Vec2(point) - screen * 0.5f) / screen;
        if (point.z <= 0 || off.x > 0.2f || off.y > 0.2f)
            throw DriveError(fmt::format("the boss stands at {:.0f} {:.0f}, away from the middle", point.x, point.y));
    }
}

// The bot plays until the boss begins to die, and after every frame the number on his bar is the health he holds, as
// the model has it: also while a rage holds him up on his last point of it.
void ExpectBossHpShown(Driver& driver, const Arguments& arguments) {
    FightOptions options;
    options.seconds = arguments.FloatOr(0, 300);
    std::string fault;
    int judged = 0;
    const auto boss = [] {
        const ModelHandlerImpl* model = FindBattle();
        return model ? FindUnit(*model, &Unit::IsMyBoss) : nullptr;
    };
    options.until = [&] {
        const Unit* unit = boss();
        if (!unit) return false;
        if (unit->IsFlagOn(UnitFlag::State_Die)) return true;
        const std::vector<Node*> shown = driver.FindNodes("BossPanel/Health/Amount");
        const Label* label = shown.empty() ? nullptr : shown.front()->GetComponentInChildren<Label>();
        if (!label || !label->IsEnabled()) return false;
        ++judged;
        const int hp = std::max(ToInt(unit->GetStat()->GetHp()), 0);
        std::string digits = label->printedText();
        std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
        if (digits == std::to_string(hp)) return false;
        fault = fmt::format("at {:.2f} s the boss's bar reads \"{}\" while he holds {}", Time::SinceSceneLoad(),
                            label->printedText(), hp);
        return true;
    };
    const FightReport report = Fight(driver, options);
    if (!fault.empty()) throw DriveError(fault);
    const Unit* unit = boss();
    if (!unit || !unit->IsFlagOn(UnitFlag::State_Die))
        throw DriveError(fmt::format("the boss did not fall before the battle {}", report.win ? "ended" : "went on"));
    if (judged == 0) throw DriveError("the boss's bar never showed");
}

void ListUnits(Driver& driver, const Arguments&) {
    const ModelHandlerImpl* model = FindBattle();
    if (!model) throw DriveError("there is no battle");
    for (const Team* team : model->GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits()) {
            if (!unit) continue;
            const Vec3& pos = unit->GetPhy()->GetRootPos();
            driver.Print(Json::Object({{"team", team->GetTeamId()},
                                       {"unit", unit->GetUnitData()->id},
                                       {"hp", unit->GetStat()->GetHp()},
                                       {"maxHp", unit->GetStat()->GetMaxHp()},
                                       {"atk", unit->GetUnitData()->atk},
                                       {"pos", Json::List({pos.x, pos.y, pos.z})}})
                             .Dump());
        }
    }
}

// Whether a widget draws something: a touch area or an empty label does not.
bool Draws(const Widget& widget) {
    // A bar or a sign that fills to nothing, as an empty rage bar or an element not yet taken, is unseen.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&widget))
        return !sprite->spriteName().empty() && (sprite->fill() == Sprite::Fill::None || sprite->fillAmount() > 0);
    if (const auto* label = dynamic_cast<const Label*>(&widget)) return !label->printedText().empty();
    return dynamic_cast<const Picture*>(&widget) != nullptr;
}

// What a widget draws, in its own space: a label only its text, however wide its box. A line of the kill log is a box
// wider than its words, which stand at its right: a boss left of them, in the empty box, is in plain sight.
Rect DrawnRect(const Widget& widget) {
    const auto* label = dynamic_cast<const Label*>(&widget);
    if (!label) return widget.rect();
    const Vec2 origin = label->textOrigin();
    const Vec2 size = label->printedSize();
    return {{origin.x, origin.y - size.y}, {origin.x + size.x, origin.y}};
}

// A part of the HUD: where it is drawn, in its own space, and the upright rectangle around that on the screen, in
// pixels from the bottom left, cut to the screen and to its panel. One that slides into its place is judged there.
struct HudRect {
    Rect rect;
    const Node* node;
    Rect own;
    Vec2 slide{0};  // in pixels, from where it is drawn to where it comes to rest
};

// How far a slide that plays once has still to carry a part of the HUD, in pixels: a message slides into its row of
// the column in a moment, from above it, and stands there for seconds. Where it passes is not where it covers.
Vec2 SlideLeft(const Node& node, const Node& root) {
    Vec2 left(0);
    for (const Node* at = &node; at && at != &root; at = at->Parent()) {
        const auto* slide = at->GetComponent<TweenPosition>();
        const Node* parent = at->Parent();
        if (!slide || !slide->IsEnabled() || slide->style != Tween::Style::Once || slide->worldSpace ||
            slide->relative || !parent)
            continue;
        const Vec3 rest = slide->direction() == Tween::Direction::Forward ? slide->to : slide->from;
        const Vec2 from(parent->TransformPoint(at->LocalPosition()));
        left += UiSpace::ToPixel(Vec2(parent->TransformPoint(rest))) - UiSpace::ToPixel(from);
    }
    return left;
}

// The counters in the top corner give way to what stands under them, each fading as one through its own panel: one
// whose panel is drawn at no more than this alpha is seen through, and hides nothing. One that has not faded so far,
// and every other part of the HUD, the pause button among them, hides what it covers.
constexpr float kSeenThrough = 0.2f;

// Whether a widget is drawn in a part of the counters at the top right that has given way.
bool GivenWay(const Node& node) {
    bool faded = false;
    for (const Node* at = &node; at; at = at->Parent()) {
        if (at->Name() == "Status") return faded;
        if (const Panel* panel = at->GetComponent<Panel>()) faded |= panel->alpha() <= kSeenThrough;
    }
    return false;
}

// Two parts of the counters at the top right that read as one give way as one: while both are shown, their panels are
// drawn at alphas within a tenth of each other.
void ExpectFadedTogether(Driver& driver, const Arguments& args) {
    constexpr float kTogether = 0.1f;
    const auto alphaOf = [&](const std::string& name) -> std::optional<float> {
        const Node& node = driver.FindNode(name);
        const Panel* panel = node.GetComponent<Panel>();
        if (!panel) throw DriveError(fmt::format("{} fades through no panel of its own", name));
        if (!node.IsActiveInTree()) return std::nullopt;
        return panel->alpha();
    };
    const std::optional<float> first = alphaOf(args.Text(0));
    const std::optional<float> second = alphaOf(args.Text(1));
    if (first && second && std::abs(*first - *second) > kTogether)
        throw DriveError(
            fmt::format("{} is drawn at {:.2f} and {} at {:.2f}", args.Text(0), *first, args.Text(1), *second));
}

// What the HUD draws of its controls and counters. What stands over the units, and what fills the screen, is left out.
std::vector<HudRect> HudRects(Driver& driver) {
    std::vector<HudRect> rects;
    const std::vector<Node*> roots = driver.FindNodes("BattleUI/IngameRoot");
    if (roots.empty()) return rects;
    const float screenArea = static_cast<float>(Screen::width()) * static_cast<float>(Screen::height());
    UiOrder order;
    order.Collect();
    for (const UiOrder::Item& item : order.items()) {
        if (!item.widget || item.alpha < 0.05f || !Draws(*item.widget) || !item.node->IsUnder(roots.front())) continue;
        if (GivenWay(*item.node)) continue;
        const Rect own = DrawnRect(*item.widget);
        Rect rect = Intersection(WorldRect(*item.node, own), UiSpace::ScreenRect());
        if (const std::optional<Rect>& clip = order.PanelOf(item).clip) rect = Intersection(rect, *clip);
        rect = {UiSpace::ToPixel(rect.min), UiSpace::ToPixel(rect.max)};
        const Vec2 size = rect.Size();
        if (size.x <= 0 || size.y <= 0 || size.x * size.y > screenArea / 4) continue;
        rects.push_back({rect, item.node, own, SlideLeft(*item.node, *roots.front())});
    }
    // A widget and the parts that it holds, as a counter's number, icon and caption, read as one, gaps and all. The
    // parts are taken into the widget's own space, so that one that turns covers what it draws and not the upright
    // box around it: the held stick turns towards the thumb, and the box around its turned base reaches well past the
    // round base, over ground that the player sees.
    for (HudRect& whole : rects) {
        for (const HudRect& part : rects) {
            if (part.node->Parent() != whole.node) continue;
            whole.rect = {glm::min(whole.rect.min, part.rect.min), glm::max(whole.rect.max, part.rect.max)};
            for (const Vec3& corner : WorldCorners(*part.node, part.own)) {
                const Vec2 at(whole.node->InverseTransformPoint(corner));
                whole.own = {glm::min(whole.own.min, at), glm::max(whole.own.max, at)};
            }
        }
    }
    return rects;
}

constexpr std::string_view kControls = "Controls";
constexpr std::string_view kHeldStick = "Held";
constexpr std::string_view kCounters = "Status";  // as `GivenWay` finds them
constexpr std::string_view kPortrait = "LeaderPanel";
constexpr std::string_view kTopOfHud = "top";          // the counters at the top right and the leader's portrait
constexpr std::string_view kDefensePanel = "Defense";  // the buttons, lists and portrait of a defence battle
constexpr std::string_view kDeck = "Summoning";
constexpr std::string_view kBottomOfHud = "bottom";  // the stick at rest, the buttons, the cards and the blue bar
constexpr std::string_view kCaptions = "Messages";
constexpr std::string_view kBottomAndCaptions = "bottom and captions";  // and the captions above, while one shows
constexpr std::string_view kControlsAndTop = "controls and top";  // the stick at rest, the buttons and the counters
constexpr std::string_view kButtonsAndDeck = "buttons and deck";  // the buttons, the cards and the blue bar
constexpr std::string_view kStick = "MoveStick";

// Whether a widget belongs to the part of the HUD of that name, as the counters' "Status", at any depth.
bool InHudPart(const Node& node, std::string_view part) {
    for (const Node* at = &node; at; at = at->Parent())
        if (at->Name() == part) return true;
    return false;
}

// Whether the stick that this widget is a part of is held down by a key, as W A S D hold it in a window, and not by a
// finger: no thumb covers it then, and what stands under it is hidden by the stick alone.
bool HeldByKey(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent())
        if (const KeyBinding* keys = at->GetComponent<KeyBinding>()) return keys->Pressed();
    return false;
}

// Whether one framed against PART of the HUD, or all of it where PART is empty, is judged against this widget. The
// stick as a finger holds it is under the thumb, whatever the camera does; as a key holds it, it is drawn over what
// the player watches as he walks.
bool JudgedAgainst(const Node& node, std::string_view part) {
    if (part.empty()) return true;
    if (part == kTopOfHud) return InHudPart(node, kCounters) || InHudPart(node, kPortrait);
    if (part == kBottomOfHud) return JudgedAgainst(node, kControls) || InHudPart(node, kDeck);
    if (part == kBottomAndCaptions) return JudgedAgainst(node, kBottomOfHud) || InHudPart(node, kCaptions);
    if (part == kControlsAndTop) return JudgedAgainst(node, kControls) || JudgedAgainst(node, kTopOfHud);
    if (part == kButtonsAndDeck)
        return (InHudPart(node, kControls) && !InHudPart(node, kStick)) || InHudPart(node, kDeck);
    return InHudPart(node, part) && !(part == kControls && InHudPart(node, kHeldStick) && !HeldByKey(node));
}

// Whether a unit takes part in the fight: a figure of either side, not a chest, a switch or a trap. The dying are
// out of it.
bool Fights(const Unit& unit) {
    constexpr uint64_t kProps = UnitFlag::Inborn_MapObject | UnitFlag::Inborn_Obstacle | UnitFlag::Inborn_Switch;
    return !unit.IsFlagOn(kProps) && !unit.IsFlagOn(UnitFlag::State_Die) && unit.GetStat()->GetHp() > 0;
}

// A turret in the wall: an obstacle that shoots and is struck down, unlike a barricade, a gate or a trap.
bool IsTurret(const Unit& unit) {
    constexpr uint64_t kNoFighter =
        UnitFlag::Inborn_MapObject | UnitFlag::Inborn_Switch | UnitFlag::Inborn_AvoidTargeter;
    return unit.IsFlagOn(UnitFlag::Inborn_Obstacle) && !unit.IsFlagOn(kNoFighter) && unit.GetUnitData()->atk > 0 &&
           !unit.IsFlagOn(UnitFlag::State_Die) && unit.GetStat()->GetHp() > 0;
}

// Where the damage numbers stand on the screen, in pixels from the bottom left: what each one draws, while it is drawn
// at `seen` of its strength or more (by default fainter than a quarter, a number no longer hides what stands behind
// it).
std::vector<Rect> NumberRects(float seen = 0.25f) {
    std::vector<Rect> rects;
    UiOrder order;
    order.Collect();
    for (const UiOrder::Item& item : order.items()) {
        if (!item.widget || item.alpha < seen || !Draws(*item.widget)) continue;
        if (!item.node->GetComponentInParent<Ingame::UI::DamageText>()) continue;
        const Rect rect = WorldRect(*item.node, DrawnRect(*item.widget));
        rects.push_back({UiSpace::ToPixel(rect.min), UiSpace::ToPixel(rect.max)});
    }
    return rects;
}

// Whether a widget is drawn in a part of the counters at the top right that gives way, each through a panel of its
// own, as `GivenWay` finds them. The pause button, and the wave's clock under the leader's bar, never do.
bool InFadingCounter(const Node& node) {
    for (const Node* at = &node; at && at->Name() != kCounters; at = at->Parent())
        if (at->GetComponent<Panel>()) return InHudPart(node, kCounters) && !InHudPart(node, "Pause");
    return false;
}

constexpr std::string_view kBag = "Bag";  // the counts of what has been picked up, at the top left

// No damage number drawn at half its strength or more stands on a part of the counters at the top right that has not
// given way, nor on a count of the bag at the top left: a counter drawn whole over the numbers that rise from a fight
// under it hides them, and they it, and a number beside a count reads as a part of it.
void ExpectNumbersOffCounters(const std::vector<HudRect>& hud) {
    constexpr float kStrong = 0.5f;
    const std::vector<Rect> numbers = NumberRects(kStrong);
    for (const HudRect& part : hud) {
        const bool inBag = InHudPart(*part.node, kBag);
        if (!InFadingCounter(*part.node) && !inBag) continue;
        // A count of the bag reads across its whole row, the room that it has to grow in with it.
        Rect rect = part.rect;
        const Node* slot = inBag ? part.node->Parent() : nullptr;
        if (const Grid* grid = slot && slot->Parent() ? slot->Parent()->GetComponent<Grid>() : nullptr) {
            const Vec2 half(grid->cellWidth() / 2, grid->cellHeight() / 2);
            const Rect cell = WorldRect(*slot, {-half, half});
            rect = {glm::min(rect.min, UiSpace::ToPixel(cell.min)), glm::max(rect.max, UiSpace::ToPixel(cell.max))};
        }
        for (const Rect& number : numbers) {
            const Vec2 common = Intersection(rect, number).Size();
            if (common.x <= 0 || common.y <= 0) continue;
            const Panel* panel = part.node->GetComponentInParent<Panel>();
            throw DriveError(fmt::format("a damage number at ({:.0f}, {:.0f}) stands under {}, drawn at {:.2f}",
                                         number.Center().x, number.Center().y, part.node->Path(),
                                         panel ? panel->alpha() : 1.0f));
        }
    }
}

// The leader's figure on the screen, in pixels, from his feet to the top of his head; none while he is not wholly on
// the screen. Also how far it slants, from the feet's middle to the head's.
struct Figure {
    Vec3 feet, head;
    float height;
};

std::optional<Figure> LeaderFigure(const Unit& leader, const Camera& camera) {
    constexpr float kFigureHeight = 1.8f;  // metres, crown and all
    const Vec3 pos = leader.GetPhy()->GetRootPos();
    const Vec3 feet = camera.WorldToScreenPoint(pos);
    const Vec3 head = camera.WorldToScreenPoint(pos + Vec3(0, kFigureHeight, 0));
    const Vec2 screen(Screen::width(), Screen::height());
    for (const Vec3& point : {feet, head})
        if (point.z <= 0 || point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) return std::nullopt;
    const float height = head.y - feet.y;
    if (height <= 0) return std::nullopt;
    return Figure{feet, head, height};
}

// The share of a grid of points over a figure standing from `feet` to `head` on the screen that stand under one of
// `rects`: rows from `band.x` of its height up to its top, and columns as wide as `band.y` of its height.
float ShareUnder(const std::vector<Rect>& rects, Vec2 feet, Vec2 head, Vec2 band, int columns, int rows) {
    const float height = head.y - feet.y;
    int hidden = 0;
    for (int row = 0; row < rows; ++row) {
        const float up = band.x + (1 - band.x) * (static_cast<float>(row) + 0.5f) / static_cast<float>(rows);
        for (int column = 0; column < columns; ++column) {
            const Vec2 at(glm::mix(feet.x, head.x, up) +
                              (static_cast<float>(column) / static_cast<float>(columns - 1) - 0.5f) * band.y * height,
                          feet.y + height * up);
            const auto under = [&](const Rect& rect) {
                return at.x >= rect.min.x && at.x <= rect.max.x && at.y >= rect.min.y && at.y <= rect.max.y;
            };
            if (std::ranges::any_of(rects, under)) ++hidden;
        }
    }
    return static_cast<float>(hidden) / static_cast<float>(columns * rows);
}

// How much of the leader's figure the damage numbers hide: the share of a grid of points over it that stand under one.
// None while he is not wholly on the screen.
std::optional<float> LeaderHidden(const Unit& leader, const Camera& camera) {
    constexpr float kFigureWidth = 0.5f;  // of his height on the screen
    constexpr int kColumns = 7, kRows = 11;
    const std::optional<Figure> figure = LeaderFigure(leader, camera);
    if (!figure) return std::nullopt;
    return ShareUnder(NumberRects(), Vec2(figure->feet), Vec2(figure->head), {0, kFigureWidth}, kColumns, kRows);
}

// How long each message above the blue bar has shown since `watch-captions`, and how long of that it could be read:
// whole on the screen and unfaded. A message that comes again counts on under its text.
struct CaptionTimes {
    float up = 0, read = 0;
};
std::map<std::string, CaptionTimes, std::less<>> captionTimes;

// Calls `visit(message node, its label)` for each message above the cards that shows a text.
template <typename Visit>
void ForEachShownMessage(Driver& driver, Visit&& visit) {
    for (Node* column : driver.FindNodes("Messages/_alive_")) {
        for (int index = 0; index < column->ChildCount(); ++index) {
            const Node* shown = column->Child(index);
            const auto* msg = shown ? shown->GetComponent<Ingame::UI::TimedMsg>() : nullptr;
            const Label* text = msg ? msg->label.get() : nullptr;
            if (!text || !shown->IsActiveInTree() || text->text().empty()) continue;
            visit(shown, *text);
        }
    }
}

// The alpha that a widget is drawn at: its own, by the alphas of the widgets and panels that hold it.
float DrawnAlpha(const Node& node) {
    float alpha = 1;
    for (const Node* at = &node; at; at = at->Parent()) {
        if (const Widget* widget = at->GetComponent<Widget>(); widget && widget->IsEnabled()) alpha *= widget->alpha();
        if (const Panel* panel = at->GetComponent<Panel>()) alpha *= panel->alpha();
    }
    return alpha;
}

// The first stretch of time that each message above the cards stood in sight since `watch-captions`, from when it
// first came in sight to when it first went out of it while it still showed: a message glimpsed as it came in, then
// faded out of the fight's way or gone to another place, was no more than a flicker to the player.
struct CaptionFirstSight {
    const Node* node = nullptr;
    float seenAt = -1;  // on `captionClock`; below 0 until it comes in sight
    bool judged = false;
};
std::map<std::string, CaptionFirstSight, std::less<>> captionFirstSights;
float captionClock = 0;
float captionGlimpse = std::numeric_limits<float>::infinity();  // the shortest first stretch, and whose
std::string captionGlimpseText;
float captionGlimpseAt = 0;

void WatchCaptions(Driver& driver, const Arguments&) {
    constexpr float kUnfaded = 0.9f;  // of the text's own alpha, which is whole
    constexpr float kInSight = 0.2f;  // drawn at this much of its alpha, a message is seen
    constexpr float kLongSeen = 5;    // seconds in sight, after which its first sight is no glimpse
    captionTimes.clear();
    captionFirstSights.clear();
    captionClock = 0;
    captionGlimpse = std::numeric_limits<float>::infinity();
    captionGlimpseText.clear();
    static bool watching = false;
    if (std::exchange(watching, true)) return;
    driver.WatchFrames([&driver] {
        const Rect screen = UiSpace::ScreenRect();
        captionClock += Time::RealDeltaTime();
        ForEachShownMessage(driver, [&](const Node* shown, const Label& text) {
            CaptionFirstSight& sight = captionFirstSights[std::string(text.text())];
            if (sight.node != shown) sight = {shown};
            if (!sight.judged) {
                const bool inSight = DrawnAlpha(*text.node()) >= kInSight;
                if (inSight && sight.seenAt < 0) sight.seenAt = captionClock;
                const float seen = captionClock - sight.seenAt;
                if (sight.seenAt >= 0 && (!inSight || seen >= kLongSeen)) {
                    sight.judged = true;
                    if (seen < captionGlimpse) {
                        captionGlimpse = seen;
                        captionGlimpseText = text.text();
                        captionGlimpseAt = sight.seenAt;
                    }
                }
            }
            const Rect drawn = WorldRect(*text.node(), DrawnRect(text));
            const bool whole = drawn.min.x >= screen.min.x && drawn.min.y >= screen.min.y &&
                               drawn.max.x <= screen.max.x && drawn.max.y <= screen.max.y;
            CaptionTimes& times = captionTimes[std::string(text.text())];
            const float frame = Time::RealDeltaTime();
            times.up += frame;
            if (whole && text.alpha() >= kUnfaded) times.read += frame;
        });
    });
}

// Each message that has shown since `watch-captions` could be read, whole and unfaded, for at least SHARE of its
// time; with a text, all but that one. Prints each one's time and share.
void ExpectCaptionsRead(Driver& driver, const Arguments& arguments) {
    const float least = arguments.Float(0);
    const std::string but = arguments.Count() > 1 ? arguments.Rest(1) : std::string();
    std::string unread;
    for (const auto& [text, times] : captionTimes) {
        const float share = times.up > 0 ? times.read / times.up : 0;
        driver.Print(Json::Object({{"text", text}, {"up", times.up}, {"readShare", share}}).Dump());
        if (share < least && text != but)
            unread += fmt::format("{}\"{}\" could be read for {:.0f}% of its {:.1f} s", unread.empty() ? "" : "; ",
                                  text, share * 100, times.up);
    }
    if (captionTimes.empty()) throw DriveError("no message showed");
    if (!unread.empty()) throw DriveError(unread);
}

// Since `watch-captions`, each message above the cards that came in sight stayed in sight for SECONDS or more before
// it first went out of it while it still showed. Prints the shortest such stretch, whose and when.
void ExpectCaptionsSettled(Driver& driver, const Arguments& arguments) {
    const float least = arguments.Float(0);
    const bool any = std::isfinite(captionGlimpse);
    driver.Print(Json::Object({{"shortestFirstSight", any ? captionGlimpse : -1.0f},
                               {"text", captionGlimpseText},
                               {"at", any ? captionGlimpseAt : -1.0f}})
                     .Dump());
    if (any && captionGlimpse < least)
        throw DriveError(
            fmt::format("\"{}\" was in sight for {:.2f} s as it came, {:.2f} s after the watch began, "
                        "before it went out of sight",
                        captionGlimpseText, captionGlimpse, captionGlimpseAt));
}

// How far, at the most, a message above the cards has moved on the screen while it stood in sight, unfaded, in pixels,
// since `watch-message-rows`, and which: a line that jumps to another row while it is read is lost to the eye.
struct MessageStand {
    const Node* node = nullptr;
    float up = 0;  // seconds that it has shown
    Vec2 at{0};    // where its text stood as it came in sight, unfaded, once it had come in
    bool placed = false;
    bool stood = false;      // it has stood in a place before
    float placedAt = 0;      // when it came into the place that it stands in
    Vec2 last{0};            // where it stood last, unfaded
    float whole = 0;         // seconds that it has shown whole, to be read
    float wholeAtLeave = 0;  // and by the time that it was last seen unfaded in the place that it stands in
    int moves = 0;           // times that it has gone to another place
};
std::map<std::string, MessageStand, std::less<>> messageStands;
float messageMoved = 0;
std::string messageMovedText;
// The shortest time that a message stood in one place before it faded into another, and which; and how often one did.
float messageHeld = std::numeric_limits<float>::infinity();
std::string messageHeldText;
int messageMoves = 0;
// The most times that one message went to another place, and which.
int messageMostMoves = 0;
std::string messageMostMovesText;
// The shortest time that a message stood in a place that it came into already read before it went to another, and
// which.
float messageHeldRead = std::numeric_limits<float>::infinity();
std::string messageHeldReadText;

void WatchMessageRows(Driver& driver, const Arguments&) {
    constexpr float kUnfaded = 0.9f;
    constexpr float kComeIn = 0.4f;  // seconds that it slides and fades in for
    messageStands.clear();
    messageMoved = 0;
    messageMovedText.clear();
    messageHeld = std::numeric_limits<float>::infinity();
    messageHeldText.clear();
    messageMoves = 0;
    messageMostMoves = 0;
    messageMostMovesText.clear();
    messageHeldRead = std::numeric_limits<float>::infinity();
    messageHeldReadText.clear();
    static bool watching = false;
    if (std::exchange(watching, true)) return;
    driver.WatchFrames([&driver] {
        std::vector<std::string> seen;
        ForEachShownMessage(driver, [&](const Node* shown, const Label& text) {
            std::string words(text.text());
            MessageStand& stand = messageStands[words];
            if (stand.node != shown) stand = {shown};
            seen.push_back(std::move(words));
            stand.up += Time::RealDeltaTime();
            constexpr float kWhole = 0.99f;
            if (stand.up >= kComeIn && text.alpha() >= kWhole) stand.whole += Time::RealDeltaTime();
            // A line that fades out of one place and into another has not jumped; one that moves while in sight has.
            if (stand.up < kComeIn || text.alpha() < kUnfaded) {
                stand.placed = false;
                return;
            }
            const Rect drawn = WorldRect(*text.node(), DrawnRect(text));
            const Vec2 middle = UiSpace::ToPixel((drawn.min + drawn.max) / 2.0f);
            if (!std::exchange(stand.placed, true)) {
                stand.at = middle;
                constexpr float kSamePlace = 8;  // pixels: one that fades back in where it stood has not moved
                if (stand.stood && glm::length(middle - stand.last) > kSamePlace) {
                    ++messageMoves;
                    if (++stand.moves > messageMostMoves) {
                        messageMostMoves = stand.moves;
                        messageMostMovesText = text.text();
                    }
                    // Read by the time that it left, as by the time that it came.
                    const bool read = stand.wholeAtLeave >= Ingame::UI::TimedMsg::ReadingSeconds(text.text());
                    if (read && stand.up - stand.placedAt < messageHeldRead) {
                        messageHeldRead = stand.up - stand.placedAt;
                        messageHeldReadText = text.text();
                    }
                    if (stand.up - stand.placedAt < messageHeld) {
                        messageHeld = stand.up - stand.placedAt;
                        messageHeldText = text.text();
                    }
                }
                if (!stand.stood || glm::length(middle - stand.last) > kSamePlace) stand.placedAt = stand.up;
                stand.stood = true;
            }
            stand.last = middle;
            stand.wholeAtLeave = stand.whole;
            const float moved = glm::length(middle - stand.at);
            if (moved > messageMoved) {
                messageMoved = moved;
                messageMovedText = text.text();
            }
        });
        std::erase_if(messageStands,
                      [&](const auto& stand) { return std::ranges::find(seen, stand.first) == seen.end(); });
    });
}

// Since `watch-message-rows`, no message above the cards has moved more than PIXELS on the screen while in sight, and,
// with HOLD, none has stood in one place for less than HOLD seconds before it faded into another: a line that wanders
// from place to place as the fight comes under it is not read. Prints the most that one moved, how often one went to
// another place, and the shortest time that one stood before it did.
void ExpectMessageRows(Driver& driver, const Arguments& arguments) {
    const float most = arguments.Float(0);
    driver.Print(Json::Object({{"moved", messageMoved},
                               {"text", messageMovedText},
                               {"moves", messageMoves},
                               {"held", std::isfinite(messageHeld) ? messageHeld : -1.0f},
                               {"heldText", messageHeldText}})
                     .Dump());
    if (messageMoved > most)
        throw DriveError(fmt::format("\"{}\" moved {:.0f} pixels while it showed", messageMovedText, messageMoved));
    if (arguments.Count() < 2) return;
    const float hold = arguments.Float(1);
    if (messageHeld < hold)
        throw DriveError(fmt::format("\"{}\" stood in one place for {:.2f} s before it went to another",
                                     messageHeldText, messageHeld));
}

// Since `watch-message-rows`, no message above the cards has gone to another place more than MOST times while it
// showed: one that steps out of the fight's way and back a moment later reads as a jump. Prints the most and which.
void ExpectMessageMoves(Driver& driver, const Arguments& arguments) {
    const int most = arguments.Int(0);
    driver.Print(Json::Object({{"mostMoves", messageMostMoves}, {"text", messageMostMovesText}}).Dump());
    if (messageMostMoves > most)
        throw DriveError(fmt::format("\"{}\" went to another place {} times while it showed", messageMostMovesText,
                                     messageMostMoves));
}

// Since `watch-message-rows`, no message above the cards that came into a place with its words read, having shown
// whole, unfaded, for as long as they take to read, stood there less than SECONDS before it faded into another: a line
// already read that wanders after the fight draws the eye from it. Prints the shortest such stand.
void ExpectMessagesReadHold(Driver& driver, const Arguments& arguments) {
    const float least = arguments.Float(0);
    const bool moved = std::isfinite(messageHeldRead);
    driver.Print(Json::Object({{"heldRead", moved ? messageHeldRead : -1.0f}, {"text", messageHeldReadText}}).Dump());
    if (moved && messageHeldRead < least)
        throw DriveError(fmt::format("\"{}\", already read, stood in one place for {:.2f} s before it went to another",
                                     messageHeldReadText, messageHeldRead));
}

// Every band of a message above the cards that is shown shares no point of the screen with the stick at rest and the
// buttons: the words keep clear of the buttons, and so does the band behind them. None shown passes.
void ExpectCaptionsClear(Driver& driver, const Arguments&) {
    const std::vector<HudRect> hud = HudRects(driver);
    for (const HudRect& band : hud) {
        if (!InHudPart(*band.node, kCaptions)) continue;
        for (const HudRect& control : hud) {
            if (InHudPart(*control.node, kCaptions) || !JudgedAgainst(*control.node, kControls)) continue;
            const Vec2 common = Intersection(band.rect, control.rect).Size();
            if (common.x > 0 && common.y > 0)
                throw DriveError(fmt::format("{} reaches {:.0f} x {:.0f} pixels under {}", band.node->Path(), common.x,
                                             common.y, control.node->Path()));
        }
    }
}

// Where the picture stands about the leader, frame by frame since `watch-camera`: the camera's root less his place.
// While it follows him, a change of framing moves it; the quickest that it moved over any tenth of a second is what
// the eye had to follow, and when.
struct CameraPlace {
    float time = 0;
    Vec3 offset{0};
};
std::deque<CameraPlace> cameraPlaces;
float cameraPace = 0, cameraPaceAt = 0;

void WatchCamera(Driver& driver, const Arguments&) {
    constexpr float kSpan = 0.1f;  // seconds
    cameraPlaces.clear();
    cameraPace = cameraPaceAt = 0;
    static bool watching = false;
    if (std::exchange(watching, true)) return;
    driver.WatchFrames([] {
        const ModelHandlerImpl* model = FindBattle();
        const Unit* leader = model ? FindUnit(*model, &Unit::IsMyLeader) : nullptr;
        const Ingame::View::CamMngr* cam = Ingame::View::CamMngr::instance();
        if (!leader || leader->IsFlagOn(UnitFlag::State_Die) || !cam || !cam->FollowsLeader() || !cam->camRoot()) {
            cameraPlaces.clear();
            return;
        }
        const float now = Time::RealNow();
        const Vec3 offset = FlatXZ(cam->camRoot()->Position() - leader->GetPhy()->GetRootPos());
        cameraPlaces.push_back({now, offset});
        while (cameraPlaces.size() > 2 && now - cameraPlaces[1].time >= kSpan) cameraPlaces.pop_front();
        const CameraPlace& from = cameraPlaces.front();
        if (now - from.time < kSpan) return;
        const float pace = Length(offset - from.offset) / (now - from.time);
        if (pace > cameraPace) {
            cameraPace = pace;
            cameraPaceAt = now;
        }
    });
}

// Since `watch-camera`, the picture never moved about the leader faster than PACE metres a second over a tenth of a
// second. Prints the quickest and when.
void ExpectCameraPace(Driver& driver, const Arguments& arguments) {
    const float most = arguments.Float(0);
    driver.Print(Json::Object({{"pace", cameraPace}, {"at", cameraPaceAt}}).Dump());
    if (cameraPace > most)
        throw DriveError(
            fmt::format("the picture moved {:.0f} m a second about the leader at {:.2f} s", cameraPace, cameraPaceAt));
}

// The bot plays on for SECONDS while the leader is watched: the damage numbers must never hide more than a third of
// his figure for longer than GLANCE seconds (0.3 by default), so that the eye finds him in a crowd at any moment.
// Prints how long he was hidden at most, and for what share of the time.
// What the bot's play over SECONDS did to the leader's figure, as MEASURE (LeaderHidden, HeadHidden) tells the share
// of it hidden in a frame: the longest run of frames hidden more than SHARE and the watched time at its end, the share
// of the time so hidden, the worst frame, and how long the leader was wholly on the screen.
struct LeaderWatch {
    float longest = 0, longestAt = 0, hiddenShare = 0, worst = 0, watched = 0;
};

LeaderWatch WatchLeader(Driver& driver, float seconds, float share,
                        std::optional<float> (*measure)(const Unit&, const Camera&)) {
    LeaderWatch watch;
    float run = 0, hiddenTime = 0;
    FightOptions options;
    options.seconds = seconds;
    options.afterFrame = [&](ModelHandlerImpl& model) {
        const Unit* leader = FindUnit(model, &Unit::IsMyLeader);
        const Camera* camera = Camera::main();
        const std::optional<float> hidden =
            leader && camera && !leader->IsFlagOn(UnitFlag::State_Die) ? measure(*leader, *camera) : std::nullopt;
        if (!hidden) {
            run = 0;
            return;
        }
        const float frame = Time::RealDeltaTime();
        watch.watched += frame;
        watch.worst = std::max(watch.worst, *hidden);
        if (*hidden <= share) {
            run = 0;
            return;
        }
        hiddenTime += frame;
        run += frame;
        if (run > watch.longest) watch.longest = run, watch.longestAt = watch.watched;
    };
    Fight(driver, options);
    watch.hiddenShare = watch.watched > 0 ? hiddenTime / watch.watched : 0.0f;
    if (watch.watched <= 0) throw DriveError("the leader was never wholly on the screen");
    return watch;
}

void ExpectLeaderSeen(Driver& driver, const Arguments& arguments) {
    constexpr float kHiddenShare = 1.0f / 3;
    const float glance = arguments.FloatOr(1, 0.3f);
    const LeaderWatch watch = WatchLeader(driver, arguments.Float(0), kHiddenShare, LeaderHidden);
    driver.Print(Json::Object({{"longestHidden", watch.longest},
                               {"hiddenShare", watch.hiddenShare},
                               {"worst", watch.worst},
                               {"watched", watch.watched}})
                     .Dump());
    if (watch.longest > glance)
        throw DriveError(fmt::format("the damage numbers hid the leader for {:.2f} s on end", watch.longest));
}

// The bot plays on for SECONDS: no two damage numbers drawn at half their strength or more may share a point of the
// screen for longer than GLANCE seconds (0.2 by default) on end, so that each one reads on its own. Prints the longest
// that two stood together, and the two texts.
void ExpectNumbersApart(Driver& driver, const Arguments& arguments) {
    constexpr float kStrong = 0.5f;
    FightOptions options;
    options.seconds = arguments.Float(0);
    const float glance = arguments.FloatOr(1, 0.2f);
    std::map<std::pair<const Label*, const Label*>, float> together;
    float longest = 0;
    int shown = 0;
    std::string texts;
    options.afterFrame = [&](ModelHandlerImpl&) {
        struct Number {
            const Label* label;
            Rect rect;
        };
        std::vector<Number> numbers;
        UiOrder order;
        order.Collect();
        for (const UiOrder::Item& item : order.items()) {
            if (!item.widget || item.alpha < kStrong || !Draws(*item.widget)) continue;
            const auto* label = dynamic_cast<const Label*>(item.widget);
            if (!label || !item.node->GetComponentInParent<Ingame::UI::DamageText>()) continue;
            numbers.push_back({label, WorldRect(*item.node, DrawnRect(*item.widget))});
        }
        shown = std::max(shown, static_cast<int>(numbers.size()));
        std::map<std::pair<const Label*, const Label*>, float> still;
        for (size_t a = 0; a < numbers.size(); ++a) {
            for (size_t b = a + 1; b < numbers.size(); ++b) {
                const Vec2 common = Intersection(numbers[a].rect, numbers[b].rect).Size();
                if (common.x <= 0 || common.y <= 0) continue;
                const auto key = std::minmax(numbers[a].label, numbers[b].label);
                const auto was = together.find(key);
                const float run = (was == together.end() ? 0 : was->second) + Time::RealDeltaTime();
                still[key] = run;
                if (run > longest) {
                    longest = run;
                    texts = fmt::format("\"{}\" and \"{}\"", numbers[a].label->text(), numbers[b].label->text());
                }
            }
        }
        together = std::move(still);
    };
    Fight(driver, options);
    driver.Print(Json::Object({{"longestTogether", longest}, {"numbers", texts}, {"mostShown", shown}}).Dump());
    if (shown < 2) throw DriveError("never were two damage numbers shown at once");
    if (longest > glance)
        throw DriveError(fmt::format("damage numbers {} stood on one another for {:.2f} s on end", texts, longest));
}

// The bot plays on while the blows that kill, among the damage numbers drawn at half their strength or more, never
// stand more than ROWS (three) in a column: numbers that share some of their width, each no more than half a height
// above the next. Blows that kill at one spot at once, as a boss's through a ring of his foes, would otherwise wall the
// figure under them. Prints the most numbers in a column, when, and which.
void ExpectKillsSideBySide(Driver& driver, const Arguments& arguments) {
    constexpr float kStrong = 0.5f;
    FightOptions options;
    options.seconds = arguments.Float(0);
    const int rows = ToInt(arguments.FloatOr(1, 3));
    float highestAt = 0, watched = 0;
    int highest = 0, most = 0;
    std::string texts;
    options.afterFrame = [&](ModelHandlerImpl&) {
        watched += Time::RealDeltaTime();
        std::vector<std::pair<const Label*, Rect>> kills;
        UiOrder order;
        order.Collect();
        for (const UiOrder::Item& item : order.items()) {
            if (!item.widget || item.alpha < kStrong || !Draws(*item.widget)) continue;
            const auto* label = dynamic_cast<const Label*>(item.widget);
            const auto* number = item.node->GetComponentInParent<Ingame::UI::DamageText>();
            if (!label || !number || !number->killing()) continue;
            kills.emplace_back(label, WorldRect(*item.node, DrawnRect(*item.widget)));
        }
        most = std::max(most, static_cast<int>(kills.size()));
        // The columns, as the numbers joined by standing on one another.
        std::vector<std::size_t> column(kills.size());
        std::iota(column.begin(), column.end(), std::size_t{0});
        const auto top = [&](std::size_t a) {
            while (column[a] != a) a = column[a] = column[column[a]];
            return a;
        };
        for (std::size_t a = 0; a < kills.size(); ++a) {
            for (std::size_t b = a + 1; b < kills.size(); ++b) {
                const Rect& lower = kills[a].second.min.y <= kills[b].second.min.y ? kills[a].second : kills[b].second;
                const Rect& upper = &lower == &kills[a].second ? kills[b].second : kills[a].second;
                const bool shareWidth = lower.min.x < upper.max.x && upper.min.x < lower.max.x;
                if (shareWidth && upper.min.y - lower.max.y <= lower.Size().y / 2) column[top(a)] = top(b);
            }
        }
        for (std::size_t a = 0; a < kills.size(); ++a) {
            int count = 0;
            std::string joined;
            for (std::size_t b = 0; b < kills.size(); ++b) {
                if (top(b) != top(a)) continue;
                ++count;
                joined += fmt::format("{}\"{}\"", joined.empty() ? "" : " ", kills[b].first->text());
            }
            if (count > highest) {
                highest = count;
                highestAt = watched;
                texts = joined;
            }
        }
    };
    Fight(driver, options);
    driver.Print(
        Json::Object({{"mostInColumn", highest}, {"at", highestAt}, {"numbers", texts}, {"mostShown", most}}).Dump());
    if (most == 0) throw DriveError("no blow that kills was ever shown");
    if (highest > rows)
        throw DriveError(
            fmt::format("{} blows that kill, {}, stood in a column {:.2f} s in", highest, texts, highestAt));
}

// Puts the figures of units out of the main camera's sight for a picture, and back once it is taken.
class OutOfSight {
public:
    static constexpr int kLayer = 30;  // one that no camera of the battle draws but for this

    OutOfSight() {
        _camera = Camera::main();
        if (_camera) _camera->SetSees(kLayer, false);
    }
    ~OutOfSight() {
        Bring(false);
        if (_camera) _camera->SetSees(kLayer, true);
    }
    OutOfSight(const OutOfSight&) = delete;
    OutOfSight& operator=(const OutOfSight&) = delete;

    void Add(const Unit& unit) {
        const Ingame::View::UnitView* view = unit.GetView();
        if (!view || !view->GetTr()) return;
        for (SkinnedMeshRenderer* figure : view->GetTr()->GetComponentsInChildren<SkinnedMeshRenderer>(true))
            _figures.push_back({figure->node(), figure->node()->Layer()});
    }
    // Hides the figures that were added, or shows them again.
    void Bring(bool away) {
        for (const auto& [node, layer] : _figures) node->SetLayer(away ? kLayer : layer);
    }

private:
    Camera* _camera = nullptr;
    std::vector<std::pair<Node*, int>> _figures;
};

// What of the scene is a unit's own: its body, and the effects of its own that are set in the world, as the slam of
// its skill at its feet, which follow no node of the body.
std::vector<const Node*> OwnNodes(const Unit& unit) {
    std::vector<const Node*> own;
    const Ingame::View::UnitView* view = unit.GetView();
    if (!view || !view->GetTr()) return own;
    own.push_back(view->GetTr());
    if (const Ingame::View::FxCtrl* effects = view->GetFxCtrl())
        effects->ForEachFx([&](const Ingame::View::Fx& fx) {
            if (fx.GetTr()) own.push_back(fx.GetTr());
        });
    return own;
}

bool IsUnderAny(const Node& node, const std::vector<const Node*>& roots) {
    return std::ranges::any_of(roots, [&](const Node* root) { return node.IsUnder(root); });
}

bool IsEffect(Renderer* renderer) {
    return dynamic_cast<ParticleSystem*>(renderer) || dynamic_cast<TrailRenderer*>(renderer) ||
           dynamic_cast<WeaponTrail*>(renderer);
}

// Takes the effects that are not the leader's own, as the flashes of blows and the trails of blades, and the floating
// numbers out of a picture, and puts them back once it is taken.
class WithoutFlashes {
public:
    explicit WithoutFlashes(const std::vector<const Node*>& own) {
        for (Renderer* renderer : Renderer::All()) {
            Node* node = renderer->node();
            // Out of the picture by its layer, which would take a figure on the same node with it.
            if (!IsEffect(renderer) || IsUnderAny(*node, own) || node->GetComponent<SkinnedMeshRenderer>() ||
                node->GetComponent<MeshRenderer>())
                continue;
            _effects.push_back({node, 0});
        }
        for (Ingame::UI::DamageText* number : World::Current().FindComponents<Ingame::UI::DamageText>())
            if (number->text && number->node()->IsActiveInTree()) _numbers.push_back({number->text.get(), 0});
    }
    ~WithoutFlashes() { Bring(false); }
    WithoutFlashes(const WithoutFlashes&) = delete;
    WithoutFlashes& operator=(const WithoutFlashes&) = delete;

    void Bring(bool away) {
        if (away == _away) return;
        _away = away;
        for (auto& [node, layer] : _effects) {
            if (away) layer = node->Layer();
            node->SetLayer(away ? OutOfSight::kLayer : layer);
        }
        for (auto& [label, alpha] : _numbers) {
            if (away) alpha = label->alpha();
            label->SetAlpha(away ? 0 : alpha);
        }
    }

private:
    std::vector<std::pair<Node*, int>> _effects;
    std::vector<std::pair<Label*, float>> _numbers;
    bool _away = false;
};

// Holds back, by their materials' alpha, the effects that a picture of figures alone must not show: the leader's own,
// as the trail of his blade and the slam of his skill, and the trails of every other blade, which share a figure's node
// and so stay in the picture when the flashes leave it by their layer. The eye finds him by his shape, not the sweep of
// the blows about him. Hidden so, a trail or a burst of particles goes on as it was once it is shown again.
class WithoutBladeEffects {
public:
    explicit WithoutBladeEffects(const std::vector<const Node*>& own) {
        for (Renderer* renderer : Renderer::All()) {
            const Node* node = renderer->node();
            if (IsEffect(renderer) && (IsUnderAny(*node, own) || node->GetComponent<SkinnedMeshRenderer>() ||
                                       node->GetComponent<MeshRenderer>()))
                _effects.push_back({renderer, 0});
        }
    }
    ~WithoutBladeEffects() { Bring(false); }
    WithoutBladeEffects(const WithoutBladeEffects&) = delete;
    WithoutBladeEffects& operator=(const WithoutBladeEffects&) = delete;

    void Bring(bool away) {
        if (away == _away) return;
        _away = away;
        for (auto& [renderer, alpha] : _effects) {
            if (away) alpha = renderer->material.color.a;
            renderer->material.color.a = away ? 0 : alpha;
        }
    }

private:
    std::vector<std::pair<Renderer*, float>> _effects;
    bool _away = false;
};

// By how much a pixel of two pictures of one size differs: its most changed channel, out of 255.
int Difference(const Image& one, const Image& other, std::size_t at) {
    int most = 0;
    for (std::size_t channel = 0; channel < 3; ++channel)
        most = std::max(most, std::abs(one.pixels[at + channel] - other.pixels[at + channel]));
    return most;
}

constexpr int kNoise = 3;  // of a channel, out of 255

// Which pixels the leader's figures change, from a picture of them alone and one without them.
std::vector<bool> FigureMask(const Image& alone, const Image& aloneWithoutHim) {
    std::vector<bool> mask(alone.pixels.size() / 4);
    for (std::size_t at = 0; at + 4 <= alone.pixels.size(); at += 4)
        mask[at / 4] = Difference(alone, aloneWithoutHim, at) > kNoise;
    return mask;
}

// How many pixels of two pictures of one size differ, of those that `mask` holds.
int Changed(const Image& one, const Image& other, const std::vector<bool>& mask) {
    int changed = 0;
    for (std::size_t at = 0; at + 4 <= one.pixels.size(); at += 4)
        if (mask[at / 4] && Difference(one, other, at) > kNoise) ++changed;
    return changed;
}

// What share of the pixels that the leader changes in a picture without flashes and numbers keep less than half of that
// change once they are drawn: where a flash washes him out, or a number stands over him.
float Covered(const Image& shown, const Image& withoutHim, const Image& clean, const Image& cleanWithoutHim,
              const std::vector<bool>& figure) {
    constexpr int kKept = 2;  // a pixel keeps at least 1 / kKept of the change that he makes to it
    int his = 0, covered = 0;
    for (std::size_t at = 0; at + 4 <= shown.pixels.size(); at += 4) {
        const int alone = Difference(clean, cleanWithoutHim, at);
        if (!figure[at / 4] || alone <= kNoise) continue;
        ++his;
        if (Difference(shown, withoutHim, at) * kKept < alone) ++covered;
    }
    return his > 0 ? static_cast<float>(covered) / static_cast<float>(his) : 0;
}

// Whether a pixel is of the warm gold that the flashes of blows, the rings under units and the boss's mace share.
bool Gilded(const Image& picture, std::size_t at) {
    const float r = picture.pixels[at] / 255.0f, g = picture.pixels[at + 1] / 255.0f,
                b = picture.pixels[at + 2] / 255.0f;
    const float most = std::max({r, g, b}), least = std::min({r, g, b});
    if (most < 0.55f || most - least < 0.4f * most || r < most) return false;
    const float hue = 60 * (g - b) / (most - least);  // degrees, red at 0
    return hue >= 30 && hue <= 62;
}

// Of the pixels of the leader that something nearer hides, where his shape shows through, the share that reads in that
// gold and so is lost among the hits; judged without the flashes and the numbers, which are judged by what they cover,
// and without his own effects, as the sweep of his blade, which are not his shape. None when too few of him are hidden
// to judge.
std::optional<float> HiddenGilded(const Image& clean, const Image& alone, const std::vector<bool>& figure) {
    constexpr int kHidden = 40, kFewest = 200;
    int hidden = 0, gilded = 0;
    for (std::size_t at = 0; at + 4 <= clean.pixels.size(); at += 4) {
        if (!figure[at / 4] || Difference(clean, alone, at) <= kHidden) continue;
        ++hidden;
        if (Gilded(clean, at)) ++gilded;
    }
    if (hidden < kFewest) return std::nullopt;
    return static_cast<float>(gilded) / static_cast<float>(hidden);
}

// Of the leader's figure, the share that the picture shows in colours the crowd round him hardly wears, so that the eye
// picks him out of it: of the pixels of his figure, those that he still changes and whose colour, near enough, less
// than a thirtieth of the pixels round him share (those outside his figure within half his height of it). A leader
// hidden, or seen through the others in their own blue, does not stand out.
struct StandOut {
    float all;
    float edge;  // of the pixels along the edge of his shape, where it meets what is not his
    std::optional<float> hidden;
};

StandOut StandingOut(const Image& shown, const Image& withoutHim, const Image& bare, const Image& alone,
                     const std::vector<bool>& figure) {
    constexpr int kLevels = 16, kStep = 256 / kLevels;
    constexpr float kShared = 1.0f / 30;
    int left = shown.width, right = -1, top = shown.height, bottom = -1, his = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            if (figure[static_cast<std::size_t>(y) * shown.width + x]) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
                ++his;
            }
    if (his == 0) return {0, 0, std::nullopt};
    const int margin = (bottom - top + 1) / 2;
    std::vector<int> round(kLevels * kLevels * kLevels);
    int around = 0;
    const auto bin = [&](std::size_t at, int dr, int dg, int db) {
        const int r = shown.pixels[at] / kStep + dr, g = shown.pixels[at + 1] / kStep + dg,
                  b = shown.pixels[at + 2] / kStep + db;
        if (std::min({r, g, b}) < 0 || std::max({r, g, b}) >= kLevels) return -1;
        return (r * kLevels + g) * kLevels + b;
    };
    for (int y = std::max(0, top - margin); y <= std::min(shown.height - 1, bottom + margin); ++y)
        for (int x = std::max(0, left - margin); x <= std::min(shown.width - 1, right + margin); ++x) {
            const std::size_t pixel = static_cast<std::size_t>(y) * shown.width + x;
            if (figure[pixel]) continue;
            ++round[bin(pixel * 4, 0, 0, 0)];
            ++around;
        }
    constexpr int kHidden = 40, kFewestHidden = 200;
    const auto onEdge = [&](std::size_t pixel) {
        const int x = static_cast<int>(pixel % shown.width), y = static_cast<int>(pixel / shown.width);
        return x == 0 || y == 0 || x == shown.width - 1 || y == shown.height - 1 || !figure[pixel - 1] ||
               !figure[pixel + 1] || !figure[pixel - shown.width] || !figure[pixel + shown.width];
    };
    int apart = 0, hidden = 0, hiddenApart = 0, edge = 0, edgeApart = 0;
    for (std::size_t pixel = 0; pixel < figure.size(); ++pixel) {
        if (!figure[pixel] || Difference(shown, withoutHim, pixel * 4) <= kNoise) continue;
        int near = 0;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dg = -1; dg <= 1; ++dg)
                for (int db = -1; db <= 1; ++db)
                    if (const int at = bin(pixel * 4, dr, dg, db); at >= 0) near += round[at];
        const bool rare = static_cast<float>(near) < kShared * static_cast<float>(around);
        if (rare) ++apart;
        if (onEdge(pixel)) {
            ++edge;
            if (rare) ++edgeApart;
        }
        if (Difference(bare, alone, pixel * 4) > kHidden) {
            ++hidden;
            if (rare) ++hiddenApart;
        }
    }
    StandOut result{static_cast<float>(apart) / static_cast<float>(his),
                    edge > 0 ? static_cast<float>(edgeApart) / static_cast<float>(edge) : 0, std::nullopt};
    if (hidden >= kFewestHidden) result.hidden = static_cast<float>(hiddenApart) / static_cast<float>(hidden);
    return result;
}

// The pictures that a unit is judged by, taken with him, the other units, the flashes of effects not his own and the
// effects of his blades brought out of sight in turn: `shown` as it is, then without him, without him or the flashes,
// with him but without the flashes, and (with `withBare`) the figures without even the effects of blades, then him
// alone, and the mask of the pixels that his figures change on their own.
struct TakenApart {
    Image withoutHim, cleanWithoutHim, clean, bare, alone;
    std::vector<bool> figure;
};

TakenApart TakeApart(const ModelHandlerImpl& model, const Unit& judged, Image& shown, bool withBare) {
    Offscreen& offscreen = DriveOffscreen();
    OutOfSight him, others;
    const std::vector<const Node*> ownNodes = OwnNodes(judged);
    WithoutFlashes flashes(ownNodes);
    WithoutBladeEffects own(ownNodes);
    him.Add(judged);
    for (const Team* team : model.GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits())
            if (unit && unit != &judged) others.Add(*unit);
    }
    TakenApart taken;
    shown = offscreen.Capture();
    him.Bring(true);
    taken.withoutHim = offscreen.Capture();
    flashes.Bring(true);
    taken.cleanWithoutHim = offscreen.Capture();
    him.Bring(false);
    taken.clean = offscreen.Capture();
    own.Bring(true);
    if (withBare) taken.bare = offscreen.Capture();
    others.Bring(true);
    taken.alone = offscreen.Capture();
    him.Bring(true);
    taken.figure = FigureMask(taken.alone, offscreen.Capture());
    him.Bring(false);
    own.Bring(false);
    others.Bring(false);
    flashes.Bring(false);
    return taken;
}

// How much of the leader the picture shows, from 0 to 1: of the pixels that his figures change with every other unit,
// the effects (his own too) and the numbers out of sight, those that he still changes in the picture as it is; how
// much of him the flashes of effects that are not his own and the numbers cover; and how much of his hidden shape
// reads in the gold of hits. His own effects are not him: the sweep of his blade, hidden behind a crowd, leaves the
// eye his figure to find him by. None when he is not wholly on the screen, or changes too little of it to judge.
// `shown` is the picture as it is.
struct Sight {
    float seen;
    float covered;
    std::optional<float> gilded;
    StandOut standingOut;
};

std::optional<Sight> LeaderInSight(const ModelHandlerImpl& model, const Unit& leader, Image& shown) {
    constexpr int kFewest = 200;  // pixels of the figure alone
    const Camera* camera = Camera::main();
    if (!camera || !LeaderFigure(leader, *camera)) return std::nullopt;
    const TakenApart taken = TakeApart(model, leader, shown, true);
    const std::vector<bool>& figure = taken.figure;
    const auto changed = static_cast<int>(std::ranges::count(figure, true));
    if (changed < kFewest) return std::nullopt;
    return Sight{static_cast<float>(Changed(shown, taken.withoutHim, figure)) / static_cast<float>(changed),
                 Covered(shown, taken.withoutHim, taken.clean, taken.cleanWithoutHim, figure),
                 HiddenGilded(taken.bare, taken.alone, figure),
                 StandingOut(shown, taken.withoutHim, taken.bare, taken.alone, figure)};
}

// What a sight check keeps of its figure through a fight: the least share of it seen and the most of it covered,
// how many seconds in, and the pictures of those moments; how often it was judged, and in how many pictures too little
// of it was seen or too much covered.
struct SightRecord {
    float least = 1, leastAt = 0, most = 0, mostAt = 0;
    int judged = 0, under = 0, over = 0;
    Image leastSeen, mostCovered;

    void Note(float seen, float covered, float at, Image shown) {
        if (covered > most || mostCovered.pixels.empty()) {
            most = std::max(most, covered);
            mostAt = at;
            mostCovered = shown;
        }
        if (seen < least || leastSeen.pixels.empty()) {
            least = std::min(least, seen);
            leastAt = at;
            leastSeen = std::move(shown);
        }
    }

    // The record, followed by what the check counts of its own.
    Json Summary(Json::Members more) const {
        Json::Members members{{"leastSeen", least}, {"leastAt", leastAt}, {"mostCovered", most}, {"mostAt", mostAt},
                              {"judged", judged},   {"under", under},     {"over", over}};
        for (auto& member : more) members.push_back(std::move(member));
        return Json::Object(std::move(members));
    }
};

// FILE with TAG before its extension.
std::string TaggedFile(const std::string& file, std::string_view tag) {
    const std::size_t dot = file.rfind('.');
    const std::string tagText(tag);
    return dot == std::string::npos ? file + tagText : file.substr(0, dot) + tagText + file.substr(dot);
}

// Writes each picture that was taken under its name.
void SavePictures(std::initializer_list<std::pair<const Image*, std::string>> pictures) {
    for (const auto& [picture, name] : pictures)
        if (!picture->pixels.empty() && !picture->SavePng(name)) throw DriveError("cannot write " + name);
}

// The bot plays on for SECONDS, and every half second a picture is judged: the other units, nearer the camera than the
// leader, must never hide more than half of him from the player (or 1 - SHARE of him), and the flashes of blows and the
// floating numbers must never cover more than a quarter of him (or COVER of him), so that the eye finds him at a glance
// in the thickest fight. With `standing` the player stands by, as one who has walked into the thick of it and watches.
// Where a unit hides him, his shape must still be seen; with `apart` it must also stand apart from the gold of hits,
// rings and the boss's mace, no more than a quarter of it in that gold. With `standout` he must read apart from the
// crowd round him: at least three tenths of his figure, of his shape where others hide him, and half the edge of his
// shape, in colours that the picture round him hardly shows. Prints the least share of him seen, the most
// covered and the most of his hidden shape in gold, how many seconds in, and how often he was judged; FILE, when given,
// is the picture in which he was seen least, FILE with "-covered" before its extension the one in which he was covered
// most, and with "-hidden" the one in which his hidden shape was most in gold; with "-blended", "-hidden-blended" and
// "-edge-blended" the ones in which he, his hidden shape and the edge of his shape stood out least.
void ExpectLeaderInSight(Driver& driver, const Arguments& arguments) {
    // Seconds between pictures: a flash lasts a fraction of a second, and one who stands in the thick of the fight
    // is judged more often.
    float every = 0.5f;
    FightOptions options;
    options.seconds = arguments.Float(0);
    std::size_t count = arguments.Count();
    bool apart = false, standOut = false;
    for (bool more = true; more && count > 1;) {
        more = false;
        if (arguments.Text(count - 1) == "standing") {
            options.withBot = false;
            every = 0.1f;
            more = true;
        } else if (arguments.Text(count - 1) == "apart") {
            apart = true;
            more = true;
        } else if (arguments.Text(count - 1) == "standout") {
            standOut = true;
            more = true;
        }
        if (more) --count;
    }
    constexpr float kGilded = 0.25f;      // of his hidden shape, at most, in the gold of hits
    constexpr float kStandingOut = 0.3f;  // of his figure, at least, in colours apart from the crowd's
    constexpr float kEdgeApart = 0.5f;    // of the edge of his shape, at least, in colours apart from the crowd's
    const float share = count > 1 ? arguments.Float(1) : 0.5f;
    const float cover = count > 2 ? arguments.Float(2) : 0.25f;
    const std::string file = count > 3 ? arguments.Text(3) : "";
    float untilNext = 0, watched = 0;
    SightRecord record;
    int hiddenJudged = 0, lost = 0;
    float mostGilded = 0, mostGildedAt = 0, leastApart = 1, leastApartAt = 0, leastHiddenApart = 1,
          leastHiddenApartAt = 0, leastEdgeApart = 1, leastEdgeApartAt = 0;
    int blended = 0, hiddenStandingJudged = 0, hiddenBlended = 0, edgeBlended = 0;
    Image worstGilded, worstApart, worstHiddenApart, worstEdgeApart;
    options.afterFrame = [&](ModelHandlerImpl& model) {
        untilNext -= Time::RealDeltaTime();
        watched += Time::RealDeltaTime();
        const Unit* leader = FindUnit(model, &Unit::IsMyLeader);
        if (untilNext > 0 || !leader || leader->IsFlagOn(UnitFlag::State_Die)) return;
        Image shown;
        const std::optional<Sight> sight = LeaderInSight(model, *leader, shown);
        if (!sight) return;
        untilNext = every;
        ++record.judged;
        if (sight->seen < share) ++record.under;
        if (sight->covered > cover) ++record.over;
        if (sight->gilded) {
            ++hiddenJudged;
            if (*sight->gilded > kGilded) ++lost;
            if (*sight->gilded > mostGilded || worstGilded.pixels.empty()) {
                mostGilded = std::max(mostGilded, *sight->gilded);
                mostGildedAt = watched;
                worstGilded = shown;
            }
        }
        const StandOut& standing = sight->standingOut;
        if (standing.all < kStandingOut) ++blended;
        if (standing.all < leastApart || worstApart.pixels.empty()) {
            leastApart = std::min(leastApart, standing.all);
            leastApartAt = watched;
            worstApart = shown;
        }
        if (standing.edge < kEdgeApart) ++edgeBlended;
        if (standing.edge < leastEdgeApart || worstEdgeApart.pixels.empty()) {
            leastEdgeApart = std::min(leastEdgeApart, standing.edge);
            leastEdgeApartAt = watched;
            worstEdgeApart = shown;
        }
        if (standing.hidden) {
            ++hiddenStandingJudged;
            if (*standing.hidden < kStandingOut) ++hiddenBlended;
            if (*standing.hidden < leastHiddenApart || worstHiddenApart.pixels.empty()) {
                leastHiddenApart = std::min(leastHiddenApart, *standing.hidden);
                leastHiddenApartAt = watched;
                worstHiddenApart = shown;
            }
        }
        record.Note(sight->seen, sight->covered, watched, std::move(shown));
    };
    Fight(driver, options);
    driver.Print(record
                     .Summary({{"hiddenJudged", hiddenJudged},
                               {"mostGilded", mostGilded},
                               {"mostGildedAt", mostGildedAt},
                               {"leastStandingOut", leastApart},
                               {"leastStandingOutAt", leastApartAt},
                               {"blended", blended},
                               {"leastHiddenStandingOut", leastHiddenApart},
                               {"leastHiddenStandingOutAt", leastHiddenApartAt},
                               {"hiddenStandingJudged", hiddenStandingJudged},
                               {"hiddenBlended", hiddenBlended},
                               {"leastEdgeStandingOut", leastEdgeApart},
                               {"leastEdgeStandingOutAt", leastEdgeApartAt},
                               {"edgeBlended", edgeBlended}})
                     .Dump());
    if (!file.empty())
        SavePictures({{&record.leastSeen, file},
                      {&record.mostCovered, TaggedFile(file, "-covered")},
                      {&worstGilded, TaggedFile(file, "-hidden")},
                      {&worstApart, TaggedFile(file, "-blended")},
                      {&worstHiddenApart, TaggedFile(file, "-hidden-blended")},
                      {&worstEdgeApart, TaggedFile(file, "-edge-blended")}});
    if (record.judged == 0) throw DriveError("the leader was never wholly on the screen");
    if (record.under > 0)
        throw DriveError(fmt::format("the units in front of the leader hid all but {:.0f}% of him in {} of {} pictures",
                                     100 * record.least, record.under, record.judged));
    if (record.over > 0)
        throw DriveError(fmt::format("flashes and numbers covered up to {:.0f}% of the leader in {} of {} pictures",
                                     100 * record.most, record.over, record.judged));
    if (standOut && blended > 0)
        throw DriveError(
            fmt::format("the leader stood out from the crowd round him by no more than {:.0f}% of his "
                        "figure in {} of {} pictures",
                        100 * leastApart, blended, record.judged));
    if (standOut && edgeBlended > 0)
        throw DriveError(
            fmt::format("the edge of the leader's shape stood apart from the crowd round him by no more than "
                        "{:.0f}% in {} of {} pictures",
                        100 * leastEdgeApart, edgeBlended, record.judged));
    if (standOut && hiddenBlended > 0)
        throw DriveError(
            fmt::format("where others hid the leader, his shape stood out from the crowd round him by no "
                        "more than {:.0f}% in {} of {} pictures",
                        100 * leastHiddenApart, hiddenBlended, hiddenStandingJudged));
    if (apart && hiddenJudged == 0) throw DriveError("the leader was never behind another unit");
    if (apart && lost > 0)
        throw DriveError(
            fmt::format("up to {:.0f}% of the leader's hidden shape read in the gold of hits in {} of {} "
                        "pictures",
                        100 * mostGilded, lost, hiddenJudged));
}

// How much of the boss the units before him leave seen, from 0 to 1: of the pixels that his figures change with every
// other unit, the effects (his own too) and the numbers out of sight, those that he still changes with the units back
// and the flashes and numbers still out; and, as the leader is judged, how much of him the flashes of effects not his
// own and the numbers cover in the picture as it is. None when he is not
// on the screen from his feet to the top of his head, or changes too little of it to judge.
std::optional<std::pair<float, float>> BossInSight(const ModelHandlerImpl& model, const Unit& boss, Image& shown) {
    constexpr int kFewest = 400;  // pixels of the figure alone
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const Vec3 pos = boss.GetPhy()->GetRootPos();
    const float height = std::max(boss.GetUnitData()->bodyHeight, 1.0f);
    const Vec2 screen(Screen::width(), Screen::height());
    for (const Vec3& point : {camera->WorldToScreenPoint(pos), camera->WorldToScreenPoint(pos + Vec3(0, height, 0))})
        if (point.z <= 0 || point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) return std::nullopt;
    const TakenApart taken = TakeApart(model, boss, shown, false);
    const std::vector<bool>& figure = taken.figure;
    const auto changed = static_cast<int>(std::ranges::count(figure, true));
    if (changed < kFewest) return std::nullopt;
    return std::pair{
        static_cast<float>(Changed(taken.clean, taken.cleanWithoutHim, figure)) / static_cast<float>(changed),
        Covered(shown, taken.withoutHim, taken.clean, taken.cleanWithoutHim, figure)};
}

// The bot plays on for SECONDS, and twice a second, while the army crowds the boss whose death wins the battle (CROWD
// of the player's side, five by default, within 6 m of him) and he stands on the screen, a picture is judged: the units
// before him must never hide more than 1 - SHARE (half) of his figure, and the flashes of blows and the floating
// numbers must never cover more than COVER (a quarter) of it for longer than a glance: in two pictures running. The
// burst of a blow that kills a ring of his foes at once may wash him out for a moment; a wall of numbers stays. Prints
// the least share of him seen and the most covered, how many seconds in, and how often he was judged; FILE, when given,
// is the picture in which he was seen least, and FILE with
// "-covered" before its extension the one in which he was covered most.
void ExpectBossInSight(Driver& driver, const Arguments& arguments) {
    constexpr float kEvery = 0.5f, kNear = 6;
    FightOptions options;
    options.seconds = arguments.Float(0);
    const float share = arguments.FloatOr(1, 0.5f);
    const float cover = arguments.FloatOr(2, 0.25f);
    const std::string file = arguments.Count() > 3 ? arguments.Text(3) : "";
    const int crowd = arguments.Count() > 4 ? ToInt(arguments.Float(4)) : 5;
    float untilNext = 0, watched = 0;
    SightRecord record;
    int mostCrowd = 0, overRunning = 0;
    bool wasOver = false;
    options.afterFrame = [&](ModelHandlerImpl& model) {
        untilNext -= Time::RealDeltaTime();
        watched += Time::RealDeltaTime();
        const Unit* boss = FindUnit(model, &Unit::IsMyBoss);
        if (untilNext > 0 || !boss || !Fights(*boss)) return;
        const Vec3 bossPos = boss->GetPhy()->GetRootPos();
        int near = 0;
        for (const Team* team : model.GetTeams()) {
            if (!team) continue;
            for (const Unit* unit : team->GetUnits())
                if (unit && unit->IsMyTeam() && Fights(*unit) &&
                    LengthXZ(unit->GetPhy()->GetRootPos() - bossPos) <= kNear)
                    ++near;
        }
        if (near < crowd) {
            wasOver = false;
            return;
        }
        Image shown;
        const auto sight = BossInSight(model, *boss, shown);
        if (!sight) {
            wasOver = false;
            return;
        }
        untilNext = kEvery;
        ++record.judged;
        mostCrowd = std::max(mostCrowd, near);
        const auto [seen, covered] = *sight;
        if (seen < share) ++record.under;
        if (covered > cover) ++record.over;
        if (covered > cover && wasOver) ++overRunning;
        wasOver = covered > cover;
        record.Note(seen, covered, watched, std::move(shown));
    };
    Fight(driver, options);
    driver.Print(record.Summary({{"overRunning", overRunning}, {"mostCrowd", mostCrowd}}).Dump());
    if (!file.empty()) SavePictures({{&record.leastSeen, file}, {&record.mostCovered, TaggedFile(file, "-covered")}});
    if (record.judged == 0) throw DriveError("the army never crowded the boss in sight");
    if (record.under > 0)
        throw DriveError(fmt::format("the units in front of the boss hid all but {:.0f}% of him in {} of {} pictures",
                                     100 * record.least, record.under, record.judged));
    if (overRunning > 0)
        throw DriveError(
            fmt::format("flashes and numbers covered up to {:.0f}% of the boss in {} of {} pictures, {} "
                        "of them running on from the one before",
                        100 * record.most, record.over, record.judged, overRunning));
}

// The widgets over the battle that stand on the leader's head at more than half their strength, in pixels: the marker
// of his target and the health bars of other units. His own bar and crown stand above his head and are his.
std::vector<Rect> MarksOverHead(const Unit& leader) {
    constexpr float kSeen = 0.5f;
    std::vector<Rect> rects;
    const Ingame::View::UnitView* view = leader.GetView();
    const Node* his = view ? view->GetTr() : nullptr;
    UiOrder order;
    order.Collect();
    for (const UiOrder::Item& item : order.items()) {
        if (!item.widget || item.alpha <= kSeen || !Draws(*item.widget)) continue;
        const auto* bar = item.node->GetComponentInParent<Ingame::UI::HeadHpBar>();
        const auto* target = item.node->GetComponentInParent<Ingame::UI::Target>();
        const bool marker = target && target->node()->Name() == "Target";
        const bool othersBar = bar && bar->anchor() && !(his && bar->anchor()->node()->IsUnder(his));
        if (!marker && !othersBar) continue;
        const Rect rect = WorldRect(*item.node, DrawnRect(*item.widget));
        rects.push_back({UiSpace::ToPixel(rect.min), UiSpace::ToPixel(rect.max)});
    }
    return rects;
}

// How much of the leader's head, the top two fifths of his figure where his face and crown are, the marks over it hide:
// the share of a grid of points over it that stand under one. None while he is not wholly on the screen.
std::optional<float> HeadHidden(const Unit& leader, const Camera& camera) {
    constexpr float kHeadWidth = 0.5f, kHeadFrom = 0.6f;  // of his height on the screen
    constexpr int kColumns = 7, kRows = 5;
    const std::optional<Figure> figure = LeaderFigure(leader, camera);
    if (!figure) return std::nullopt;
    return ShareUnder(MarksOverHead(leader), Vec2(figure->feet), Vec2(figure->head), {kHeadFrom, kHeadWidth}, kColumns,
                      kRows);
}

// The bot plays on for the SECONDS of `arguments` while MEASURE tells how much of the leader is hidden, a frame
// counting as hidden past their SHARE (`share` where none is given); prints how long he was hidden at most, and when,
// and gives the watch back where that was longer than their GLANCE seconds (0.3).
std::optional<LeaderWatch> WatchLeaderPast(Driver& driver, const Arguments& arguments, float share,
                                           std::optional<float> (*measure)(const Unit&, const Camera&)) {
    const float glance = arguments.FloatOr(2, 0.3f);
    const LeaderWatch watch = WatchLeader(driver, arguments.Float(0), arguments.FloatOr(1, share), measure);
    driver.Print(Json::Object({{"longestHidden", watch.longest},
                               {"longestAt", watch.longestAt},
                               {"hiddenShare", watch.hiddenShare},
                               {"worst", watch.worst},
                               {"watched", watch.watched}})
                     .Dump());
    return watch.longest > glance ? std::optional(watch) : std::nullopt;
}

// The bot plays on for SECONDS while the target marker and the bars of other units never stand on more than SHARE (a
// fifth) of the leader's head at more than half their strength for longer than GLANCE seconds (0.3): a foe marked in
// front of him, or a crowd about him, does not hide his face. Prints how long they hid it at most.
void ExpectHeadClear(Driver& driver, const Arguments& arguments) {
    if (const auto watch = WatchLeaderPast(driver, arguments, 0.2f, HeadHidden))
        throw DriveError(fmt::format("the target marker and the bars over the leader hid his head for {:.2f} s on end",
                                     watch->longest));
}

// How much of the leader's bar with its crown, the mark by which the eye finds him in a crowd, the damage numbers drawn
// at half their strength or more stand on: the share of a grid of points over it that stand under one. None while the
// bar is not shown, or not wholly on the screen.
std::optional<float> CrownHidden(const Unit&, const Camera&) {
    constexpr float kStrong = 0.5f;
    constexpr int kColumns = 9, kRows = 3;
    for (const Ingame::UI::KeepClear* keep : Ingame::UI::KeepClear::All()) {
        const Node* bar = keep->node();
        if (!bar->GetComponent<Ingame::UI::HeadHpBar>() || !bar->IsActiveInTree()) continue;
        const std::optional<Rect> drawn = RelativeBounds(nullptr, *bar);
        if (!drawn) continue;
        const Vec2 low = UiSpace::ToPixel(drawn->min), high = UiSpace::ToPixel(drawn->max);
        const Vec2 screen(Screen::width(), Screen::height());
        if (low.x < 0 || low.y < 0 || high.x > screen.x || high.y > screen.y) return std::nullopt;
        const std::vector<Rect> numbers = NumberRects(kStrong);
        int hidden = 0;
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                const Vec2 at = glm::mix(
                    low, high,
                    Vec2((static_cast<float>(column) + 0.5f) / kColumns, (static_cast<float>(row) + 0.5f) / kRows));
                if (std::ranges::any_of(numbers, [&](const Rect& rect) {
                        return at.x >= rect.min.x && at.x <= rect.max.x && at.y >= rect.min.y && at.y <= rect.max.y;
                    }))
                    ++hidden;
            }
        return static_cast<float>(hidden) / (kColumns * kRows);
    }
    return std::nullopt;
}

// The bot plays on for SECONDS while the damage numbers drawn at half their strength or more never stand on more than
// SHARE (a quarter) of the leader's bar and crown for longer than GLANCE seconds (0.3): his own heals and the crowd's
// numbers about him leave the mark that finds him readable. Prints how long they hid it at most, and when.
void ExpectCrownClear(Driver& driver, const Arguments& arguments) {
    if (const auto watch = WatchLeaderPast(driver, arguments, 0.25f, CrownHidden))
        throw DriveError(
            fmt::format("the numbers hid the leader's bar and crown for {:.2f} s on end, {:.1f} s into the watch",
                        watch->longest, watch->longestAt));
}

// How much of the boss's figure, from his feet to the top of his head and as wide as the game keeps it clear, the
// damage numbers drawn at `seen` of their strength or more stand on: the share of a grid of points over it that stand
// under one. None while he is not on the screen from his feet to the top of his head.
std::optional<float> BossFigureHidden(const Unit& boss, const Camera& camera, float seen) {
    constexpr float kWidth = 0.8f;  // of his height on the screen
    constexpr int kColumns = 9, kRows = 11;
    const Vec3 pos = boss.GetPhy()->GetRootPos();
    const float tall = std::max(boss.GetUnitData()->bodyHeight, 1.0f);
    const Vec3 feet = camera.WorldToScreenPoint(pos), head = camera.WorldToScreenPoint(pos + Vec3(0, tall, 0));
    const Vec2 screen(Screen::width(), Screen::height());
    for (const Vec3& point : {feet, head})
        if (point.z <= 0 || point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) return std::nullopt;
    const float height = head.y - feet.y;
    if (height <= 0) return std::nullopt;
    return ShareUnder(NumberRects(seen), Vec2(feet), Vec2(head), {0, kWidth}, kColumns, kRows);
}

// The bot plays on for SECONDS while the damage numbers drawn at SEEN of their strength or more (a half) never stand on
// more than SHARE (a tenth) of the figure of the boss whose death wins the battle, while he fights, for longer than
// GLANCE seconds (0.3): the blows that kill the army crowding him, and the rest, leave him readable. His own numbers
// rise above him. Prints how long they stood on him at most, and when, and the most of him that they covered.
void ExpectBossSeen(Driver& driver, const Arguments& arguments) {
    const float share = arguments.FloatOr(1, 0.1f);
    const float glance = arguments.FloatOr(2, 0.3f);
    const float seen = arguments.FloatOr(3, 0.5f);
    float run = 0, longest = 0, longestAt = 0, worst = 0, watched = 0;
    FightOptions options;
    options.seconds = arguments.Float(0);
    options.afterFrame = [&](ModelHandlerImpl& model) {
        const Unit* boss = FindUnit(model, &Unit::IsMyBoss);
        const Camera* camera = Camera::main();
        const std::optional<float> hidden =
            boss && camera && Fights(*boss) ? BossFigureHidden(*boss, *camera, seen) : std::nullopt;
        if (!hidden) {
            run = 0;
            return;
        }
        watched += Time::RealDeltaTime();
        worst = std::max(worst, *hidden);
        if (*hidden <= share) {
            run = 0;
            return;
        }
        run += Time::RealDeltaTime();
        if (run > longest) longest = run, longestAt = watched;
    };
    Fight(driver, options);
    driver.Print(
        Json::Object({{"longestHidden", longest}, {"longestAt", longestAt}, {"worst", worst}, {"watched", watched}})
            .Dump());
    if (watched <= 0) throw DriveError("the boss was never wholly on the screen");
    if (longest > glance)
        throw DriveError(fmt::format("the damage numbers stood on the boss for {:.2f} s on end", longest));
}

// The bot plays on for SECONDS, and every blow that kills a unit standing in front of the leader's figure is seen: its
// number stands out at some time of its life, however faint the others that cross him are. Prints how many such blows
// there were; it fails when there were none, as it then saw nothing.
void ExpectKillsSeen(Driver& driver, const Arguments& arguments) {
    constexpr float kSeen = 0.5f;   // the dealt numbers, which are quieter than the others, peak at 0.7
    constexpr float kReach = 0.3f;  // of his height on the screen, to either side of him
    FightOptions options;
    options.seconds = arguments.Float(0);
    struct Life {
        float brightest = 0;
        bool overHim = false;
        int lastFrame = 0;
    };
    std::map<const Ingame::UI::DamageText*, Life> lives;
    int judged = 0, unseen = 0;
    const auto end = [&](const Life& life) {
        if (!life.overHim) return;
        ++judged;
        if (life.brightest < kSeen) ++unseen;
    };
    options.afterFrame = [&](ModelHandlerImpl& model) {
        const Unit* leader = FindUnit(model, &Unit::IsMyLeader);
        const Camera* camera = Camera::main();
        const std::optional<Figure> figure = leader && camera ? LeaderFigure(*leader, *camera) : std::nullopt;
        const int frame = Time::FrameCount();
        for (const Ingame::UI::DamageText* number : World::Current().FindComponents<Ingame::UI::DamageText>()) {
            if (!number->killing() || !number->node()->IsActiveInTree() || !number->text || !number->anchor()) continue;
            Life& life = lives[number];
            life.lastFrame = frame;
            if (number->text->IsEnabled()) life.brightest = std::max(life.brightest, number->text->alpha());
            if (!figure || life.overHim) continue;
            const Vec3 victim = camera->WorldToScreenPoint(number->anchor()->node()->Position());
            const float reach = figure->height * kReach;
            life.overHim = victim.z > 0 && victim.x >= std::min(figure->feet.x, figure->head.x) - reach &&
                           victim.x <= std::max(figure->feet.x, figure->head.x) + reach && victim.y >= figure->feet.y &&
                           victim.y <= figure->head.y + reach;
        }
        std::erase_if(lives, [&](const auto& entry) {
            if (entry.second.lastFrame == frame) return false;
            end(entry.second);
            return true;
        });
    };
    Fight(driver, options);
    for (const auto& [number, life] : lives) end(life);
    driver.Print(Json::Object({{"killsOverHim", judged}, {"unseen", unseen}}).Dump());
    if (judged == 0) throw DriveError("no blow killed a unit in front of the leader");
    if (unseen > 0)
        throw DriveError(fmt::format("{} of {} killing blows in front of the leader were faint", unseen, judged));
}

// The gold box nearest a point within `reach`, not yet opened.
const Unit* NearestGoldBox(const ModelHandlerImpl& model, const Vec3& at, float reach) {
    const Unit* found = nullptr;
    for (const Team* team : model.GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits()) {
            if (!unit || !unit->GetUnitData()->IsGoldBox() || unit->IsFlagOn(UnitFlag::State_Die) ||
                unit->GetStat()->GetHp() <= 0)
                continue;
            const float dist = LengthXZ(unit->GetPhy()->GetRootPos() - at);
            if (dist < reach) {
                reach = dist;
                found = unit;
            }
        }
    }
    return found;
}

// The box around a unit's figures as they stand at rest, in the world: where a flyer hovers, well over its feet. None
// while it draws nothing.
std::optional<Bounds> FigureBounds(const Unit& unit) {
    const Ingame::View::UnitView* view = unit.GetView();
    if (!view || !view->GetTr()) return std::nullopt;
    FigureSearch search;
    return DrawnBounds(*view->GetTr(), search);
}

// The box around a unit's body as it is posed now, in the world: its skinned figures' corners, each where its bone
// holds it, without the ring and shadow at its feet. A flyer's body hovers well over its feet, and the box around its
// figure at rest reaches down to them. The box at rest where it has no skinned figure.
std::optional<Bounds> PosedBounds(const Unit& unit) {
    const Ingame::View::UnitView* view = unit.GetView();
    if (!view || !view->GetTr()) return std::nullopt;
    std::optional<Bounds> bounds;
    for (SkinnedMeshRenderer* figure : view->GetTr()->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
        const Mesh* mesh = figure->mesh.get();
        if (!mesh || !figure->node()->IsActiveInTree() || mesh->vertices.empty()) continue;
        const Mat4 world = figure->node()->WorldMatrix();
        std::vector<Mat4> bones;
        for (const Vertex& vertex : mesh->vertices) {
            while (bones.size() <= vertex.bone)
                bones.push_back(world * figure->BoneToLocal(static_cast<int>(bones.size())));
            const Vec3 at(bones[vertex.bone] * Vec4(vertex.position, 1));
            if (!bounds) bounds = Bounds{at, at};
            bounds->Include(at);
        }
    }
    return bounds ? bounds : FigureBounds(unit);
}

// Where a unit is drawn on the screen, in pixels from the bottom left: a grid of points through the box around its
// figures' bounds as they stand at rest, projected, of those on the screen, or with `offScreen` of all. Points through
// the box, rather than the rectangle around its projection, leave out the empty corners about a chest's lid and feet.
// None while it draws nothing, or stands behind the camera.
std::vector<Vec2> DrawnPoints(const Unit& unit, const Camera& camera, bool offScreen = false) {
    constexpr int kSteps = 5;  // along each side of the box
    std::vector<Vec2> points;
    const std::optional<Bounds> bounds = FigureBounds(unit);
    if (!bounds) return points;
    const Vec2 screen(Screen::width(), Screen::height());
    for (int x = 0; x < kSteps; ++x) {
        for (int y = 0; y < kSteps; ++y) {
            for (int z = 0; z < kSteps; ++z) {
                const Vec3 share = Vec3(x, y, z) / static_cast<float>(kSteps - 1);
                const Vec3 seen = camera.WorldToScreenPoint(glm::mix(bounds->min, bounds->max, share));
                if (seen.z <= 0) return {};
                if (offScreen || (seen.x >= 0 && seen.y >= 0 && seen.x <= screen.x && seen.y <= screen.y))
                    points.emplace_back(seen);
            }
        }
    }
    return points;
}

// Who is framed, and why.
struct Framed {
    const Unit* unit;
    const char* who;
    bool byMiddle;              // judged at his middle alone
    std::string_view hud = {};  // the part of the HUD that he is judged against, as "Status"; all of it where empty
    std::optional<float> middle = {};  // the height over his feet judged as his middle, where it is not the usual
    bool byFigure = false;  // judged by what he draws, as a gold box is, and not at his middle or his feet and top
};

// The player's army that fights, less the leader, and the foes of the leader that `isFoe` takes, in the teams' order.
template <class IsFoe>
void SortFighters(const ModelHandlerImpl& model, const Unit& leader, IsFoe isFoe, std::vector<const Unit*>& army,
                  std::vector<const Unit*>& foes) {
    for (const Team* team : model.GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits()) {
            if (!unit || unit == &leader) continue;
            if (unit->IsMyTeam() && Fights(*unit))
                army.push_back(unit);
            else if (!unit->IsMyTeam() && unit->GetAllianceId() != leader.GetAllianceId() && isFoe(*unit))
                foes.push_back(unit);
        }
    }
}

// One of the army who fights a turret near the leader, and the turret: a fight the player watches as any other.
std::vector<Framed> FindTurretFights(const ModelHandlerImpl& model, const Unit& leader) {
    constexpr float kEngaged = 4;  // metres between a turret and the one who strikes it
    constexpr float kShared = 12;  // how far from the leader a fight shares his screen
    std::vector<const Unit*> army, turrets;
    SortFighters(model, leader, IsTurret, army, turrets);
    // The one of the army nearest the leader who strikes a turret, as with the army's fight with any foe.
    const Vec3 leaderPos = leader.GetPhy()->GetRootPos();
    float nearest = kShared;
    std::vector<Framed> framed;
    for (const Unit* side : army) {
        const Vec3 sidePos = side->GetPhy()->GetRootPos();
        const float dist = LengthXZ(sidePos - leaderPos);
        if (dist >= nearest) continue;
        for (const Unit* turret : turrets) {
            if (LengthXZ(turret->GetPhy()->GetRootPos() - sidePos) > kEngaged) continue;
            nearest = dist;
            framed = {{side, "the army's fight with a turret", true}, {turret, "the army's fight with a turret", true}};
            break;
        }
    }
    return framed;
}

// The fight is where a foe stands within a few metres of the leader or one of his army: about to strike or be struck.
// A foe farther off, as one walking in at the screen's edge, is not in it yet. Framed are the foe in the fight nearest
// the place that the camera shows, and the army's own fight nearest the leader, both its sides, while they are near
// enough him to share his screen. While the camera looks at a place, so is the foe nearest it, fighting or not, once
// he is wholly on the screen and the camera has come to the place, since he is what the look shows: while it glides
// there and draws back for it, the picture is on its way. These are judged at their middles alone, and a little in
// from the HUD's edges: in a crowd, one whose feet or head are under a counter's edge for a moment, while the camera
// moves, is still seen.
std::vector<Framed> FindFight(const ModelHandlerImpl& model, const Unit& leader,
                              const std::function<bool(const Unit&)>& wholly, bool watched) {
    constexpr float kEngaged = 4;     // metres between a foe and the one he fights
    constexpr float kShared = 12;     // how far from the leader a fight shares his screen
    constexpr float kLookReach = 24;  // how far from the place looked at a foe is shown by the look
    constexpr float kInSight = 24;    // how far from the leader a foe is one that the player watches come
    constexpr float kBoxReach = 12;   // how near the leader a gold box is the one that he goes to open
    constexpr float kBossFight = 14;  // how near the leader the boss is in a fight with him
    std::vector<const Unit*> army, foes;
    for (const Team* team : model.GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits())
            if (unit && Fights(*unit)) (unit->IsMyTeam() ? army : foes).push_back(unit);
    }
    const Vec3 leaderPos = leader.GetPhy()->GetRootPos();
    const auto engaged = [&](const Unit& foe, const Unit& side) {
        return LengthXZ(foe.GetPhy()->GetRootPos() - side.GetPhy()->GetRootPos()) <= kEngaged;
    };
    const auto nearest = [](const auto& units, const Vec3& to, float reach, const auto& allowed) {
        const Unit* found = nullptr;
        for (const Unit* unit : units) {
            const float dist = LengthXZ(unit->GetPhy()->GetRootPos() - to);
            if (dist < reach && allowed(*unit)) {
                reach = dist;
                found = unit;
            }
        }
        return found;
    };
    std::vector<Framed> framed;
    const Ingame::View::CamMngr* cam = Ingame::View::CamMngr::instance();
    const std::optional<Vec3> look = cam ? cam->LookPoint() : std::nullopt;
    // The foe in the fight nearest the place that the camera shows: the leader's own fight, as a rule.
    const auto inFight = [&](const Unit& foe) {
        return std::ranges::any_of(army, [&](const Unit* side) { return engaged(foe, *side); });
    };
    if (const Unit* foe = nearest(foes, look.value_or(leaderPos), kShared, inFight))
        framed.push_back({foe, "the fight", true});
    // The army's own fight nearest the leader, both sides of it.
    const auto fighting = [&](const Unit& side) {
        return &side != &leader && std::ranges::any_of(foes, [&](const Unit* foe) { return engaged(*foe, side); });
    };
    if (const Unit* side = nearest(army, leaderPos, kShared, fighting)) {
        framed.push_back({side, "the army's fight", true});
        const Vec3 sidePos = side->GetPhy()->GetRootPos();
        const auto against = [&](const Unit& foe) { return engaged(foe, *side); };
        if (const Unit* foe = nearest(foes, sidePos, kEngaged + 1, against))
            framed.push_back({foe, "the army's fight", true});
    }
    if (look) {
        if (const Unit* foe = nearest(foes, *look, kLookReach, wholly))
            framed.push_back({foe, "the foe that the camera looks at", true});
    }
    if (!watched) return framed;
    // What the player watches besides: the foes who are to come at him, once wholly on the screen, clear of the
    // counters at the top; the army about him and the gold box that he walks to, not yet opened, clear of the stick at
    // rest and the buttons. One who passes behind a card or a hint for a moment, trailing the leader, is no loss; nor
    // is one under the stick as it is held, which the thumb hides whatever the camera does, nor while the camera looks
    // at a place, which is what it shows then, nor while the leader fights the boss, whom the player watches then.
    for (const Unit* foe : foes)
        if (LengthXZ(foe->GetPhy()->GetRootPos() - leaderPos) <= kInSight && wholly(*foe))
            framed.push_back({foe, "a foe in sight", true, kCounters});
    const auto bossNear = [&](const Unit* foe) {
        return foe->IsBoss() && LengthXZ(foe->GetPhy()->GetRootPos() - leaderPos) <= kBossFight;
    };
    if (!cam || !cam->FollowsLeader() || std::ranges::any_of(foes, bossNear)) return framed;
    for (const Unit* side : army)
        if (side != &leader && LengthXZ(side->GetPhy()->GetRootPos() - leaderPos) <= kShared && wholly(*side))
            framed.push_back({side, "the army", true, kControls});
    if (const Unit* box = NearestGoldBox(model, leaderPos, kBoxReach); box && wholly(*box))
        framed.push_back({box, "the gold box", true, kControls});
    return framed;
}

// Each unit in the fight but the leader, with its distance from him, while the camera follows him; false where the
// boss is in a fight with him, whom the player watches then, and nothing about the leader is judged.
bool VisitFightersAbout(const ModelHandlerImpl& model, const Unit& leader,
                        const std::function<void(const Unit&, float)>& visit) {
    constexpr float kBossFight = 14;  // how near the leader the boss is in a fight with him
    const Ingame::View::CamMngr* cam = Ingame::View::CamMngr::instance();
    if (!cam || !cam->FollowsLeader()) return true;
    const Vec3 leaderPos = leader.GetPhy()->GetRootPos();
    for (const Team* team : model.GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits()) {
            if (!unit || unit == &leader || !Fights(*unit)) continue;
            const float dist = LengthXZ(unit->GetPhy()->GetRootPos() - leaderPos);
            if (!unit->IsMyTeam() && unit->IsBoss() && dist <= kBossFight) return false;
            visit(*unit, dist);
        }
    }
    return true;
}

// What the player watches along the bottom edge while the camera follows the leader: the foes near enough him to come
// at him soon, and the gold box that he walks to, once wholly on the screen, clear of the stick at rest, the buttons,
// the cards and the blue bar, and clear of the captions above the bar too, while one shows: a caption that hides the
// box he goes to open hides where he is going, and one that hides a foe about to strike hides the fight. With `far`, so
// are the foes a little further off, as on a ledge below his, who come at him soon after. Not while he fights the boss,
// whom the player watches then.
std::vector<Framed> FindLow(const ModelHandlerImpl& model, const Unit& leader,
                            const std::function<bool(const Unit&)>& wholly, bool far) {
    constexpr float kFoeReach = 16;  // the army's reach and a foe's stride into a fight with it
    constexpr float kFarFoeReach = 20;
    constexpr float kBoxReach = 12;  // how near the leader a gold box is the one that he goes to open
    const float foeReach = far ? kFarFoeReach : kFoeReach;
    std::vector<Framed> found;
    if (!VisitFightersAbout(model, leader, [&](const Unit& unit, float dist) {
            if (!unit.IsMyTeam() && dist <= foeReach && wholly(unit))
                found.push_back({&unit, "a foe near the leader", true, kBottomAndCaptions});
        }))
        return {};
    const Ingame::View::CamMngr* cam = Ingame::View::CamMngr::instance();
    if (!cam || !cam->FollowsLeader()) return found;
    const Vec3 leaderPos = leader.GetPhy()->GetRootPos();
    if (const Unit* box = NearestGoldBox(model, leaderPos, kBoxReach); box && wholly(*box))
        found.push_back({box, "the gold box", true, kBottomAndCaptions});
    return found;
}

// Whether the leader fights the boss while the camera follows him: a boss who fights stands as near him as 14 m.
bool InBossFight(const ModelHandlerImpl& model, const Unit& leader) {
    constexpr float kBossFight = 14;
    const Ingame::View::CamMngr* cam = Ingame::View::CamMngr::instance();
    if (!cam || !cam->FollowsLeader()) return false;
    const Vec3 leaderPos = leader.GetPhy()->GetRootPos();
    for (const Team* team : model.GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits())
            if (unit && !unit->IsMyTeam() && unit->IsBoss() && Fights(*unit) &&
                LengthXZ(unit->GetPhy()->GetRootPos() - leaderPos) <= kBossFight)
                return true;
    }
    return false;
}

// While the leader fights the boss, the units that fight within REACH of him and that `judged` takes, judged at their
// middles against the bottom of the HUD; nothing when no boss is near.
std::vector<Framed> FramedInBossFight(const ModelHandlerImpl& model, const Unit& leader, float reach, const char* who,
                                      const std::function<bool(const Unit&)>& judged) {
    std::vector<Framed> found;
    if (!InBossFight(model, leader)) return found;
    const Vec3 leaderPos = leader.GetPhy()->GetRootPos();
    for (const Team* team : model.GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits())
            if (unit && Fights(*unit) && LengthXZ(unit->GetPhy()->GetRootPos() - leaderPos) <= reach && judged(*unit))
                found.push_back({unit, who, true, kBottomOfHud});
    }
    return found;
}

// While the leader fights the boss, the other foes near him, as goblin archers shooting at one of his army who stands
// back, or a slime that walks after him into the ring: the player watches the boss, but a fight behind the cards or the
// blue bar is one that he does not see. Judged once wholly on the screen, against the stick at rest, the buttons, the
// cards and the blue bar, while the camera follows him; nothing when no boss is near.
std::vector<Framed> FindByBoss(const ModelHandlerImpl& model, const Unit& leader,
                               const std::function<bool(const Unit&)>& wholly) {
    constexpr float kFoeReach = 16;  // as for `low`
    return FramedInBossFight(model, leader, kFoeReach, "a foe about the boss's fight",
                             [&](const Unit& unit) { return !unit.IsMyTeam() && !unit.IsBoss() && wholly(unit); });
}

// While the leader fights the boss, his army about him, as the squads summoned at the door of the boss's room who walk
// in after him: the player watches the boss, but his army behind the stick or the cards is an army that he does not
// see. Judged as the army that trails him is, once wholly on the screen with its feet above the bottom edge, against
// the stick at rest, the buttons, the cards and the blue bar with its drop of mana, while the camera follows him;
// nothing when no boss is near.
std::vector<Framed> FindArmyByBoss(const ModelHandlerImpl& model, const Unit& leader,
                                   const std::function<bool(const Unit&)>& wholly,
                                   const std::function<bool(const Unit&)>& atBottomEdge) {
    constexpr float kShared = 12;  // as for `own`
    return FramedInBossFight(model, leader, kShared, "the army by the boss", [&](const Unit& unit) {
        return &unit != &leader && unit.IsMyTeam() && wholly(unit) && !atBottomEdge(unit);
    });
}

// The foes near the leader while the camera follows him, each where it is drawn: a bat hovers a metre over its ring,
// and one whose ring stands clear of a button may still flap behind it. Judged once the box around its figure stands
// wholly on the screen, at the middle of that box, against the stick at rest, the buttons at the right and the
// counters at the top. Not while he fights the boss, whom the player watches then.
std::vector<Framed> FindAloft(const ModelHandlerImpl& model, const Unit& leader, const Camera& camera) {
    constexpr float kFoeReach = 16;  // as for `low`
    const Vec2 screen(Screen::width(), Screen::height());
    const auto onScreen = [&](const Vec3& point) {
        const Vec3 seen = camera.WorldToScreenPoint(point);
        return seen.z > 0 && seen.x >= 0 && seen.y >= 0 && seen.x <= screen.x && seen.y <= screen.y;
    };
    std::vector<Framed> found;
    if (!VisitFightersAbout(model, leader, [&](const Unit& unit, float dist) {
            if (unit.IsMyTeam() || dist > kFoeReach) return;
            const std::optional<Bounds> bounds = PosedBounds(unit);
            if (!bounds) return;
            const Vec3 pos = unit.GetPhy()->GetRootPos();
            const Vec3 low(pos.x, bounds->min.y, pos.z), high(pos.x, bounds->max.y, pos.z);
            if (!onScreen(low) || !onScreen(high)) return;
            found.push_back({&unit, "a foe near the leader", true, kControlsAndTop, (low.y + high.y) / 2 - pos.y});
        }))
        return {};
    return found;
}

// The army about the leader while the camera follows him, as it trails him on his way, once wholly on the screen:
// clear of the stick at rest, the buttons, the cards and the blue bar with its drop of mana. One whose feet stand at
// the bottom edge is walking into the picture or out of it, as a foe at the screen's edge is, and is not judged yet.
// Nor is any while he fights the boss, whom the player watches then.
std::vector<Framed> FindTrailing(const ModelHandlerImpl& model, const Unit& leader,
                                 const std::function<bool(const Unit&)>& wholly,
                                 const std::function<bool(const Unit&)>& atBottomEdge) {
    constexpr float kShared = 12;  // how far from the leader one of his army shares his screen
    std::vector<Framed> found;
    if (!VisitFightersAbout(model, leader, [&](const Unit& unit, float dist) {
            if (unit.IsMyTeam() && dist <= kShared && wholly(unit) && !atBottomEdge(unit))
                found.push_back({&unit, "the army near the leader", true, kBottomOfHud});
        }))
        return {};
    return found;
}

// Which of the army have lost health within the last second of the battle, as the checks have seen it: one struck by a
// trap in the floor, or shot at from afar, is in a fight as plainly as one who trades blows with a foe beside him, his
// health falling under the numbers that rise over him. Each check reads every one's health and keeps, for each, the
// step at which it was last seen to fall; a new battle, or one begun again, starts the record afresh.
class HurtWatch {
public:
    void Update(const ModelHandlerImpl& model) {
        const int step = model.GetStepCount();
        if (&model != _model || step < _step) _seen.clear();
        _model = &model;
        _step = step;
        for (const Team* team : model.GetTeams()) {
            if (!team) continue;
            for (const Unit* unit : team->GetUnits()) {
                if (!unit || !unit->IsMyTeam()) continue;
                const float hp = unit->GetStat()->GetHp();
                auto [seen, added] = _seen.try_emplace(unit, Seen{hp, kNever});
                if (!added && hp < seen->second.hp) seen->second.fellAt = step;
                seen->second.hp = hp;
            }
        }
    }
    bool Hurt(const Unit& unit) const {
        constexpr int kHurtSteps = 30;  // a second of steps: as long as the numbers of a blow rise over him
        const auto seen = _seen.find(&unit);
        return seen != _seen.end() && seen->second.fellAt != kNever && _step - seen->second.fellAt <= kHurtSteps;
    }

private:
    static constexpr int kNever = std::numeric_limits<int>::min();
    struct Seen {
        float hp;
        int fellAt;
    };
    const ModelHandlerImpl* _model = nullptr;
    int _step = 0;
    std::map<const Unit*, Seen> _seen;
};

HurtWatch& Hurts() {
    static HurtWatch watch;
    return watch;
}

// Every fight of the army about the leader while the camera follows him, not the nearest alone: each of the army
// within 16 m of him who stands within 4 m of a foe or a turret in the wall, or within 10 m of a boss, as an archer
// whom the boss charges, and that foe, once both stand wholly on the screen, clear of the stick at rest, the buttons,
// the cards and the blue bar with its drop of mana. So, once wholly on the screen, is each of the army within 16 m of
// him who has lost health within the last second, whatever struck him: a trap, or a foe too far off to count, whom
// the player need not see, while the army taking the blows is the fight that he watches. A second fight a little way
// back, left behind the drop while the camera frames the nearest, is one that the player does not see. With
// `drawnAbove` and `below`, which tell whether a unit is drawn on the screen in part and whether he stands in part
// below its bottom edge, a fight of which either is drawn and either stands below fails: it is cut by the edge under
// the cards.
std::vector<Framed> FindArmyFights(const ModelHandlerImpl& model, const Unit& leader,
                                   const std::function<bool(const Unit&)>& wholly,
                                   const std::function<bool(const Unit&)>& drawnAbove = {},
                                   const std::function<bool(const Unit&)>& below = {}) {
    constexpr float kEngaged = 4;       // metres between a foe and the one who fights him
    constexpr float kBossEngaged = 10;  // and a boss, who is broad and charges in from further off
    constexpr float kArmyReach = 16;    // how far from the leader his army fights with him
    std::vector<Framed> found;
    const Ingame::View::CamMngr* cam = Ingame::View::CamMngr::instance();
    if (!cam || !cam->FollowsLeader()) return found;
    std::vector<const Unit*> army, foes;
    SortFighters(
        model, leader,
        [](const Unit& unit) { return (Fights(unit) || IsTurret(unit)) && !unit.GetUnitData()->IsGoldBox(); }, army,
        foes);
    const Vec3 leaderPos = leader.GetPhy()->GetRootPos();
    for (const Unit* side : army) {
        const Vec3 sidePos = side->GetPhy()->GetRootPos();
        const float dist = LengthXZ(sidePos - leaderPos);
        if (dist > kArmyReach) continue;
        for (const Unit* foe : foes) {
            const float apart = LengthXZ(foe->GetPhy()->GetRootPos() - sidePos);
            const bool engaged = apart <= (foe->IsBoss() ? kBossEngaged : kEngaged);
            if (engaged && drawnAbove && (drawnAbove(*side) || drawnAbove(*foe)))
                for (const Unit* unit : {side, foe})
                    if (below(*unit))
                        throw DriveError(fmt::format(
                            "the army's fight {:.0f} m off ({} against {}) is cut by the screen's bottom edge: {}",
                            dist, side->GetUnitData()->id, foe->GetUnitData()->id, unit->GetUnitData()->id));
            if (!engaged || !wholly(*side) || !wholly(*foe)) continue;
            found.push_back({side, "one of the army's fights", true, kBottomOfHud});
            found.push_back({foe, "one of the army's fights", true, kBottomOfHud});
        }
        if (Hurts().Hurt(*side) && wholly(*side))
            found.push_back({side, "one of the army under attack", true, kBottomOfHud});
    }
    return found;
}

// Every foe and every gold box not yet opened that is drawn on the screen, however far off: the player sees them come,
// and one behind the counters or the portrait along the top is one that he does not see. Judged at their middles.
std::vector<Framed> FindDrawn(const ModelHandlerImpl& model, const Unit& leader,
                              const std::function<bool(const Unit&)>& drawn) {
    std::vector<Framed> found;
    for (const Team* team : model.GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits()) {
            if (!unit || unit == &leader || unit->IsMyTeam() || !drawn(*unit)) continue;
            if (unit->GetUnitData()->IsGoldBox() && !unit->IsFlagOn(UnitFlag::State_Die) &&
                unit->GetStat()->GetHp() > 0)
                found.push_back({unit, "a gold box", true, kTopOfHud});
            else if (Fights(*unit))
                found.push_back({unit, "a foe", true, kTopOfHud});
        }
    }
    return found;
}

// The bosses in a fight with the leader: near enough him to strike or be struck.
std::vector<const Unit*> FindBossesInFight(const ModelHandlerImpl& model, const Unit& leader) {
    constexpr float kBossFight = 14;
    std::vector<const Unit*> found;
    const Vec3 leaderPos = leader.GetPhy()->GetRootPos();
    for (const Team* team : model.GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits())
            if (unit && unit->IsBoss() && Fights(*unit) &&
                LengthXZ(unit->GetPhy()->GetRootPos() - leaderPos) <= kBossFight)
                found.push_back(unit);
    }
    return found;
}

// The bosses in a fight: within the reach of the leader's army about him, with one of it, or the leader, near enough
// to strike or be struck. The army reaches `armyReach` metres from the leader.
std::vector<const Unit*> FindBossesFighting(const ModelHandlerImpl& model, const Unit& leader, float armyReach) {
    constexpr float kEngaged = 6;  // metres between a boss, who is broad, and one who fights him
    std::vector<const Unit*> army, bosses;
    const Vec3 leaderPos = leader.GetPhy()->GetRootPos();
    for (const Team* team : model.GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits()) {
            if (!unit || !Fights(*unit)) continue;
            if (unit->IsMyTeam() && LengthXZ(unit->GetPhy()->GetRootPos() - leaderPos) <= armyReach)
                army.push_back(unit);
            else if (unit->IsBoss())
                bosses.push_back(unit);
        }
    }
    std::erase_if(bosses, [&](const Unit* boss) {
        return std::ranges::none_of(army, [&](const Unit* side) {
            return LengthXZ(side->GetPhy()->GetRootPos() - boss->GetPhy()->GetRootPos()) <= kEngaged;
        });
    });
    return bosses;
}

// The bosses who wait for the leader further off, beyond the reach of his ring and within that of sight, fought by
// none of his army, while the camera follows him: the camera keeps each of them whole on the screen or wholly off it.
std::vector<const Unit*> FindWaitingBosses(ModelHandlerImpl& model, const Unit& leader) {
    constexpr float kRingReach = 22;
    constexpr float kSightReach = 50;
    constexpr float kFarArmyReach = 24;
    const Ingame::View::CamMngr* cam = Ingame::View::CamMngr::instance();
    if (model.IsDefenseMode() || !cam || !cam->FollowsLeader()) return {};
    const std::vector<const Unit*> fought = FindBossesFighting(model, leader, kFarArmyReach);
    const Vec3 leaderPos = leader.GetPhy()->GetRootPos();
    std::vector<const Unit*> waiting;
    for (const Team* team : model.GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits()) {
            if (!unit || !unit->IsBoss() || !Fights(*unit)) continue;
            const float dist = LengthXZ(unit->GetPhy()->GetRootPos() - leaderPos);
            if (dist > kRingReach && dist <= kSightReach && std::ranges::find(fought, unit) == fought.end())
                waiting.push_back(unit);
        }
    }
    return waiting;
}

// Where a boss whose feet are on the screen is cut off by its top or a side, at a quarter of his height, his head or
// the top of his figure, his crown or horns: what is wrong, or none where he stands whole or his feet are off it.
std::optional<std::string> WaitingBossCut(const Unit& boss, const Vec3& leaderPos, const Camera& camera,
                                          const Vec2& screen) {
    const auto onScreen = [&](const Vec3& point) {
        return point.z > 0 && point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y;
    };
    const Vec3 pos = boss.GetPhy()->GetRootPos();
    if (!onScreen(camera.WorldToScreenPoint(pos))) return std::nullopt;
    const float height = std::max(boss.GetUnitData()->bodyHeight, 1.0f);
    const std::optional<Bounds> figure = FigureBounds(boss);
    const float top = figure ? std::max(figure->max.y - pos.y, height) : height;
    for (const float up : {height / 4, height / 2, height * 3 / 4, height, top}) {
        const Vec3 seen = camera.WorldToScreenPoint(pos + Vec3(0, up, 0));
        if (!onScreen(seen))
            return fmt::format("the boss, {:.0f} m off, is cut off by the screen's edge at {:.0f} {:.0f}",
                               LengthXZ(pos - leaderPos), seen.x, seen.y);
    }
    return std::nullopt;
}

// The bot plays on for SECONDS, and after every frame each boss who waits in sight is judged as `expect-clear sighted`
// judges him: he may stand cut off by the screen's edge for no longer than GLANCE seconds (0.2) on end, as while he
// comes in over the top, and the camera must show him whole soon after. Prints how long he stood cut off at most, and
// when that began.
void ExpectBossSighted(Driver& driver, const Arguments& arguments) {
    FightOptions options;
    options.seconds = arguments.Float(0);
    const float glance = arguments.FloatOr(1, 0.2f);
    float run = 0, longest = 0, clock = 0, longestAt = 0;
    std::string worst;
    options.afterFrame = [&](ModelHandlerImpl& model) {
        const float frame = Time::RealDeltaTime();
        clock += frame;
        const Unit* leader = FindUnit(model, &Unit::IsMyLeader);
        const Camera* camera = Camera::main();
        std::optional<std::string> cut;
        if (leader && camera && !leader->IsFlagOn(UnitFlag::State_Die)) {
            const Vec2 screen(Screen::width(), Screen::height());
            const Vec3 leaderPos = leader->GetPhy()->GetRootPos();
            for (const Unit* boss : FindWaitingBosses(model, *leader))
                if (!cut) cut = WaitingBossCut(*boss, leaderPos, *camera, screen);
        }
        if (!cut) {
            run = 0;
            return;
        }
        run += frame;
        if (run > longest) {
            longest = run;
            longestAt = clock - run;
            worst = *cut;
        }
    };
    Fight(driver, options);
    driver.Print(Json::Object({{"longestCut", longest}, {"at", longestAt}}).Dump());
    if (longest > glance)
        throw DriveError(fmt::format("for {:.2f} s on end from {:.2f} s: {}", longest, longestAt, worst));
}

// The fights of the army about the leader that `expect-clear sides` judges: each of it within `armyReach` of him (16 m,
// or 22 m with `trailing`) who stands within 4 m of a foe, or within 24 m of him and 10 m of a boss, whom the army
// strikes from further off, with that foe. Where any of the two is drawn on the screen, both stand within its left and
// right edges wholly. So does one of it who shoots at his foe from as far as an archer's shot goes, himself: the foe
// may stand further off the screen. With
// `shooters`, so does one who shoots at a boss from as far as his own shot reaches the boss's edge, and each of the
// army is judged as wide as his ring and his figure, at his feet and his top.
void ExpectFightsWithinSides(const ModelHandlerImpl& model, const Unit& leader, const Camera& camera,
                             const Vec2& screen, bool shooters, float armyReach) {
    constexpr float kEngaged = 4;
    constexpr float kBossEngaged = 10;
    constexpr float kShotReach = 8;   // metres from which one of the army shoots at the foe he has taken on
    constexpr float kShotMargin = 1;  // metres past his reach and the boss's girth, as the places lag the figures
    constexpr float kBossArmyReach = 24;
    constexpr float kBossHalfWidth = 1;       // metres, either side of a boss's middle
    constexpr float kFigureHalfWidth = 0.6f;  // metres, either side of one of the army, his ring and his figure
    std::vector<const Unit*> army, foes;
    for (const Team* team : model.GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits()) {
            if (!unit || unit == &leader || !Fights(*unit) || unit->GetUnitData()->IsGoldBox()) continue;
            if (unit->IsMyTeam())
                army.push_back(unit);
            else if (unit->GetAllianceId() != leader.GetAllianceId())
                foes.push_back(unit);
        }
    }
    const Vec3 leaderPos = leader.GetPhy()->GetRootPos();
    const Vec3 across = Normalized(FlatXZ(camera.node()->Right())) * kBossHalfWidth;
    const auto pointsOf = [&](const Unit& unit) {
        const Vec3 pos = unit.GetPhy()->GetRootPos();
        std::vector<Vec3> points;
        if (!unit.IsBoss()) {
            for (const float up : {0.0f, 1.0f}) {
                points.push_back(camera.WorldToScreenPoint(pos + Vec3(0, up, 0)));
                if (!shooters || !unit.IsMyTeam()) continue;
                for (const float side : {-kFigureHalfWidth, kFigureHalfWidth})
                    points.push_back(
                        camera.WorldToScreenPoint(pos + across * (side / kBossHalfWidth) + Vec3(0, up, 0)));
            }
            return points;
        }
        const float height = std::max(unit.GetUnitData()->bodyHeight, 1.0f);
        for (int quarter = 0; quarter <= 4; ++quarter)
            for (const Vec3& side : {across, -across})
                points.push_back(camera.WorldToScreenPoint(pos + side + Vec3(0, height * quarter / 4, 0)));
        return points;
    };
    const auto drawn = [&](const Vec3& seen) {
        return seen.z > 0 && seen.x >= 0 && seen.x <= screen.x && seen.y >= 0 && seen.y <= screen.y;
    };
    const auto outside = [&](const Vec3& seen) { return seen.z <= 0 || seen.x < 0 || seen.x > screen.x; };
    for (const Unit* side : army) {
        const Vec3 sidePos = side->GetPhy()->GetRootPos();
        const float dist = LengthXZ(sidePos - leaderPos);
        if (dist > kBossArmyReach) continue;
        for (const Unit* foe : foes) {
            const float apart = LengthXZ(foe->GetPhy()->GetRootPos() - sidePos);
            const Ingame::Model::SkillSummary* skills = side->GetSkillSummary();
            // With `shooters`, one who shoots at the boss too, from as far as his shot reaches the boss's edge.
            const float shotReach = shooters && foe->IsBoss() && skills
                                        ? skills->minNormalAtkDistEnd + foe->GetUnitData()->bodyRadius + kShotMargin
                                        : kShotReach;
            const bool shoots =
                skills && skills->minNormalAtkDistEnd > kEngaged && side->GetTarget() == foe && apart <= shotReach;
            const bool engaged = apart <= (foe->IsBoss() ? kBossEngaged : kEngaged);
            if ((!engaged && !shoots) || (!foe->IsBoss() && dist > armyReach)) continue;
            const std::vector<Vec3> sidePoints = pointsOf(*side),
                                    foePoints = engaged ? pointsOf(*foe) : std::vector<Vec3>{};
            if (std::ranges::none_of(sidePoints, drawn) && std::ranges::none_of(foePoints, drawn)) continue;
            for (const auto& [unit, points] : {std::pair{side, &sidePoints}, std::pair{foe, &foePoints}}) {
                const auto cut = std::ranges::find_if(*points, outside);
                if (cut == points->end()) continue;
                throw DriveError(fmt::format(
                    "the army's fight {:.0f} m off ({} against {}) is cut by the screen's "
                    "side: {} at {:.0f} {:.0f}",
                    dist, side->GetUnitData()->id, foe->GetUnitData()->id, unit->GetUnitData()->id, cut->x, cut->y));
            }
        }
    }
}

// In a defence battle, the count over each barracks of the squad it has out, where any of it is drawn, stands wholly
// on the screen and clear of the defence's buttons, lists and portrait: the player reads it to know when to send more.
void ExpectBarracksCountsClear(const std::vector<HudRect>& hud) {
    std::vector<std::pair<const Ingame::UI::TimerBar*, Rect>> counts;
    UiOrder order;
    order.Collect();
    for (const UiOrder::Item& item : order.items()) {
        if (!item.widget || item.alpha < 0.05f || !Draws(*item.widget)) continue;
        const auto* timer = item.node->GetComponentInParent<Ingame::UI::TimerBar>();
        if (!timer || !timer->label) continue;
        const Rect world = WorldRect(*item.node, DrawnRect(*item.widget));
        const Rect rect{UiSpace::ToPixel(world.min), UiSpace::ToPixel(world.max)};
        const auto shown = std::ranges::find_if(counts, [&](const auto& count) { return count.first == timer; });
        if (shown == counts.end())
            counts.emplace_back(timer, rect);
        else
            shown->second = {glm::min(shown->second.min, rect.min), glm::max(shown->second.max, rect.max)};
    }
    const Rect screen{Vec2(0), Vec2(Screen::width(), Screen::height())};
    for (const auto& [timer, rect] : counts) {
        const Vec2 seen = Intersection(rect, screen).Size();
        if (seen.x <= 0 || seen.y <= 0) continue;
        const std::string what = timer->label->text().empty() ? std::string("a barracks' count")
                                                              : "the barracks' count " + timer->label->text();
        if (rect.min.x < 0 || rect.min.y < 0 || rect.max.x > screen.max.x || rect.max.y > screen.max.y)
            throw DriveError(fmt::format("{} at ({:.0f}, {:.0f}) is cut by the screen's edge", what, rect.Center().x,
                                         rect.Center().y));
        for (const HudRect& part : hud) {
            if (!JudgedAgainst(*part.node, kDefensePanel)) continue;
            const Vec2 common = Intersection(part.rect, rect).Size();
            if (common.x > 0 && common.y > 0)
                throw DriveError(fmt::format("{} at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) stands under {}", what,
                                             rect.min.x, rect.min.y, rect.max.x, rect.max.y, part.node->Path()));
        }
    }
}

// The leader stands on the screen, and he and a boss that he is fighting stand clear of the HUD: their middles and
// their feet. A boss farther off is in no fight yet and may stand anywhere; with `all`, every boss wholly on the
// screen is judged, however far off. So does the fight, as `FindFight` tells it, and with `watched`, what the player
// watches about the leader besides it. In a defence battle the leader is the castle, and the fight is where the enemy
// nearest it stands, judged once he has come to its defences, and so are the fights of its army on the screen; with
// `army`, so is all of its army wholly on the screen but its buildings, against the defence's buttons, lists and
// portrait; `barracks` judges the squad counts over its barracks alone. The dying are not judged, and nothing is while
// the leader is dying or once the result is shown.
void ExpectClear(Driver& driver, const Arguments& arguments) {
    constexpr float kFightReach = 12;
    constexpr float kCastleReach = 16;  // how near the castle an enemy comes to fight at its defences
    constexpr float kRingReach = 22;    // how near the leader a boss is, with him at the edge of the boss's ring
    constexpr float kEngaged = 4;       // metres between a foe and the one he fights
    constexpr float kMiddle = 0.5f;
    // How far in from a widget's edge, in screen heights, the middle of one in the fight must be to count as under it:
    // nearer the edge he is half seen, and the round stick does not fill its corners. A small one, as a counter's icon,
    // hides him nearer its edge.
    constexpr float kFightEdge = 0.04f;
    constexpr float kFightEdgeMost = 0.15f;  // of a small widget's side
    // Of what a gold box draws on the screen, the most that may stand under the HUD: one that brushes a bar's end
    // is in plain sight.
    constexpr float kBoxHidden = 0.25f;
    constexpr float kBossHidden = 0.2f;    // and of a boss in the fight
    constexpr float kFigureHidden = 0.2f;  // and of one of the army who trails the leader
    constexpr float kCastleHidden = 0.1f;  // and of the castle, which the player must see is standing
    constexpr float kArmyReach = 16;       // how far from the leader his army fights with him
    constexpr float kFarArmyReach = 24;    // and how far one of it who stands back, as an archer, still does
    // And how far behind him, with `trailing`, the army that he walks away from still fights in the player's sight.
    constexpr float kTrailingArmyReach = 22;
    constexpr float kCrownAbove = 0.9f;  // metres over the leader's head, where his bar and crown are drawn
    bool everyBoss = false, watched = false, drawn = false, wholeArmy = false, whole = false, low = false, tall = false,
         far = false, bossSeen = false, farBoss = false, controls = false, fieldBoxes = false, captions = false,
         own = false, byBoss = false, buttons = false, turrets = false, sighted = false, castle = false, fights = false,
         sides = false, head = false, figure = false, shooters = false, bottom = false, waves = false, aloft = false,
         ring = false, trailing = false, armyByBoss = false, numbers = false, barracks = false, ownFigures = false;
    // Each word and the checks it turns on: some take others with them.
    const std::pair<const char*, std::vector<bool*>> words[]{
        {"all", {&everyBoss}},
        {"watched", {&watched}},
        {"drawn", {&drawn}},
        {"army", {&wholeArmy}},
        {"boxes", {&fieldBoxes}},
        {"whole", {&whole}},
        {"low", {&low}},
        {"tall", {&tall}},
        {"far", {&low, &far}},
        {"boss", {&bossSeen}},
        {"farboss", {&bossSeen, &farBoss}},
        {"controls", {&low, &controls}},
        {"captions", {&low, &captions}},
        {"own", {&own}},
        {"ownfigures", {&own, &ownFigures}},
        {"byboss", {&byBoss}},
        {"armybyboss", {&armyByBoss}},
        {"buttons", {&buttons}},
        {"turrets", {&turrets}},
        {"sighted", {&sighted}},
        {"castle", {&castle}},
        {"fights", {&fights}},
        {"sides", {&sides}},
        {"shooters", {&sides, &shooters}},
        {"bottom", {&fights, &bottom}},
        {"head", {&head}},
        {"figure", {&figure}},
        {"waves", {&waves}},
        {"aloft", {&aloft}},
        {"ring", {&ring}},
        {"trailing", {&sides, &trailing}},
        {"numbers", {&numbers}},
        {"barracks", {&barracks}},
    };
    for (size_t index = 0; index < arguments.Count(); ++index) {
        const std::string& word = arguments.Text(index);
        const auto* found =
            std::find_if(std::begin(words), std::end(words), [&](const auto& entry) { return word == entry.first; });
        if (found == std::end(words)) {
            std::string known;
            for (const auto& [name, flags] : words) known += std::string(name) + ", ";
            throw DriveError("expect-clear takes " + known.substr(0, known.size() - 2) + " or nothing");
        }
        for (bool* flag : found->second) *flag = true;
    }
    ModelHandlerImpl* model = FindBattle();
    const Camera* camera = Camera::main();
    const Unit* leader = model ? FindUnit(*model, &Unit::IsMyLeader) : nullptr;
    if (!leader || !camera) throw DriveError("there is no battle with a leader");
    // While the leader falls, the camera follows him down and the fight waits on him: there is nothing to frame.
    if (leader->IsFlagOn(UnitFlag::State_Die)) return;
    // Once the result is shown the battle is over, and its screen stands over the field: there is no fight to see.
    if (!driver.FindNodes("StageResult/Result").empty()) return;
    const Vec3 leaderPos = leader->GetPhy()->GetRootPos();
    const auto hud = HudRects(driver);
    if (numbers) return ExpectNumbersOffCounters(hud);
    if (barracks) {
        if (model->IsDefenseMode()) ExpectBarracksCountsClear(hud);
        return;
    }
    const Vec2 screen(Screen::width(), Screen::height());
    const auto onScreen = [&](const Vec3& point) {
        return point.z > 0 && point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y;
    };
    // With `sides`, that alone: no fight of the army about the leader is cut by the screen's left or right edge while
    // the camera follows him. Half a fight at the edge is one that the player does not see.
    if (sides) {
        const Ingame::View::CamMngr* cam = Ingame::View::CamMngr::instance();
        if (!model->IsDefenseMode() && cam && cam->FollowsLeader())
            ExpectFightsWithinSides(*model, *leader, *camera, screen, shooters,
                                    trailing ? kTrailingArmyReach : kArmyReach);
        return;
    }
    // With `whole`, a boss is judged up to the top of his head, at every quarter of his height: a tall one whose head
    // stands under the clock or past the top edge is cut off, though his middle is clear. One far off is judged once he
    // is wholly on the screen, head and all; one in the fight always.
    const auto pointsOf = [&](const Unit& unit, bool byMiddle) {
        const Vec3 pos = unit.GetPhy()->GetRootPos();
        std::vector<float> heights = byMiddle ? std::vector{kMiddle} : std::vector{0.0f, 1.0f};
        // A flyer is judged where his body hangs in the air, a metre over his ring: at its middle, or its foot and top.
        if (unit.IsFlagOn(UnitFlag::Inborn_AirUnit) && !unit.IsBoss()) {
            if (const std::optional<Bounds> body = PosedBounds(unit)) {
                const float low = body->min.y - pos.y, high = body->max.y - pos.y;
                heights = byMiddle ? std::vector{(low + high) / 2} : std::vector{low, high};
            }
        }
        if (whole && !byMiddle && unit.IsBoss()) {
            const float height = std::max(unit.GetUnitData()->bodyHeight, 1.0f);
            heights = {0, height / 4, height / 2, height * 3 / 4, height};
        }
        // With `head`, the leader up to his bar and crown over his head as well: a crown under a counter is a leader
        // half hid.
        if (head && !byMiddle && &unit == leader) heights.push_back(unit.GetUnitData()->bodyHeight + kCrownAbove);
        std::vector<Vec3> points;
        for (const float height : heights) points.push_back(camera->WorldToScreenPoint(pos + Vec3(0, height, 0)));
        return points;
    };
    const auto wholly = [&](const Unit& unit) { return std::ranges::all_of(pointsOf(unit, false), onScreen); };

    std::vector<Framed> framed;
    if (model->IsDefenseMode()) {
        const Unit* front = FindForemostEnemy(*model, leaderPos);
        if (front && Fights(*front) &&
            (front->IsBoss() ||
             (wholly(*front) && LengthXZ(front->GetPhy()->GetRootPos() - leaderPos) <= kCastleReach)))
            framed.push_back({front, front->IsBoss() ? "the boss" : "the fight", false});
        // The fights of the castle's army away from it, as the hero's up the road, once wholly on the screen: the
        // player watches them, and the numbers that rise over them.
        std::vector<const Unit*> army, foes;
        for (const Team* team : model->GetTeams()) {
            if (!team) continue;
            for (const Unit* unit : team->GetUnits())
                if (unit && unit != leader && Fights(*unit)) (unit->IsMyTeam() ? army : foes).push_back(unit);
        }
        // With `army`, the castle's army on the screen besides, as the hero and the squads of its barracks standing
        // guard, against the buttons of the defence: the player watches over them, and one behind a button is one that
        // he does not see. Its buildings stand where he placed them.
        if (wholeArmy) {
            for (const Unit* side : army)
                if (!side->GetBldgGroup() && wholly(*side)) framed.push_back({side, "the army", true, kDefensePanel});
        }
        // With `boxes`, the gold boxes not yet opened whose middles are drawn, which the hero goes to: one behind the
        // buttons in a corner is treasure that the player does not know of.
        if (fieldBoxes) {
            for (const Team* team : model->GetTeams()) {
                if (!team) continue;
                for (const Unit* box : team->GetUnits())
                    if (box && box->GetUnitData()->IsGoldBox() && !box->IsFlagOn(UnitFlag::State_Die) &&
                        box->GetStat()->GetHp() > 0 && onScreen(pointsOf(*box, true).front()))
                        framed.push_back({box, "a gold box", true, kDefensePanel});
            }
        }
        for (const Unit* side : army) {
            for (const Unit* foe : foes) {
                if (LengthXZ(foe->GetPhy()->GetRootPos() - side->GetPhy()->GetRootPos()) > kEngaged || !wholly(*side) ||
                    !wholly(*foe))
                    continue;
                framed.push_back({side, "the army's fight", true});
                framed.push_back({foe, "the army's fight", true});
            }
        }
    } else {
        framed = FindFight(*model, *leader, wholly, watched);
    }
    if (leader->GetStat()->GetHp() > 0) framed.push_back({leader, "the leader", false});
    // A boss beyond his ring's reach, fought by none of the army, waits; the camera keeps him in sight while it
    // follows the leader.
    const std::vector<const Unit*> waiting =
        sighted || figure ? FindWaitingBosses(*model, *leader) : std::vector<const Unit*>{};
    const auto waitingBoss = [&](const Unit& boss) { return std::ranges::find(waiting, &boss) != waiting.end(); };
    for (const Team* team : model->GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits()) {
            // One who is dying, as in a fall from the map, is no longer in the fight.
            if (!unit || !unit->IsBoss() || !Fights(*unit)) continue;
            const bool near = glm::distance(unit->GetPhy()->GetRootPos(), leaderPos) <= kFightReach;
            if (everyBoss ? wholly(*unit) : near) framed.push_back({unit, "the boss", false});
            // With `tall`, a boss within the reach of his ring whose feet are on the screen has his head on it too:
            // one who stands with his head past the top edge is a boss cut off. One farther off is still coming into
            // sight over the top, as all that lies ahead does.
            const Vec3 pos = unit->GetPhy()->GetRootPos();
            const float height = std::max(unit->GetUnitData()->bodyHeight, 1.0f);
            const Vec3 head = camera->WorldToScreenPoint(pos + Vec3(0, height, 0));
            if (tall && LengthXZ(pos - leaderPos) <= kRingReach && onScreen(camera->WorldToScreenPoint(pos)) &&
                !onScreen(head))
                throw DriveError(fmt::format("the boss, {:.0f} m off, has his head off the screen at {:.0f} {:.0f}",
                                             LengthXZ(pos - leaderPos), head.x, head.y));
            // With `sighted`, a boss who waits for the leader further off, whose feet are on the screen while the
            // camera follows him, stands wholly on it: one cut off at the top or at a side is a boss that the player
            // sees only in part.
            if (sighted && waitingBoss(*unit))
                if (const std::optional<std::string> cut = WaitingBossCut(*unit, leaderPos, *camera, screen))
                    throw DriveError(*cut);
        }
    }
    if (low && !model->IsDefenseMode())
        for (const Framed& near : FindLow(*model, *leader, wholly, far)) framed.push_back(near);
    if (byBoss && !model->IsDefenseMode())
        for (const Framed& near : FindByBoss(*model, *leader, wholly)) framed.push_back(near);
    if (turrets && !model->IsDefenseMode())
        for (const Framed& side : FindTurretFights(*model, *leader)) framed.push_back(side);
    if (aloft && !model->IsDefenseMode())
        for (const Framed& near : FindAloft(*model, *leader, *camera)) framed.push_back(near);
    // With `fights`, the army's fights about the leader alone, each of them, whatever else stands where.
    // With `bottom`, whether one is drawn in part, at his feet or his top, and whether either stands below the bottom
    // edge, within the screen's sides.
    using Judge = std::function<bool(const Unit&)>;
    const Judge drawnAbove = [&](const Unit& unit) { return std::ranges::any_of(pointsOf(unit, false), onScreen); };
    const Judge below = [&](const Unit& unit) {
        return std::ranges::any_of(pointsOf(unit, false), [&](const Vec3& point) {
            return point.z > 0 && point.x >= 0 && point.x <= screen.x && point.y < 0;
        });
    };
    Hurts().Update(*model);
    if (fights)
        framed = model->IsDefenseMode()
                     ? std::vector<Framed>{}
                     : FindArmyFights(*model, *leader, wholly, bottom ? drawnAbove : Judge{}, bottom ? below : Judge{});
    constexpr float kBottomEdge = 0.08f;  // of the screen's height, where one at the bottom edge walks in or out
    const auto atBottomEdge = [&](const Unit& unit) {
        return pointsOf(unit, false).front().y < kBottomEdge * screen.y;
    };
    // With `ownfigures`, each of them by what he draws as well, against the buttons, the cards and the blue bar: a
    // swordsman whose middle stands just beside a button, half of him behind it, is as lost to the player as a chest
    // there. The stick at rest, drawn see-through and round in its square, is left to his middle. One at the bottom
    // edge is judged too: he stands behind the drop of mana and the first card there, walking or not.
    const auto walkingIn = [&](const Unit& unit) { return !ownFigures && atBottomEdge(unit); };
    if (own && !model->IsDefenseMode())
        for (const Framed& side : FindTrailing(*model, *leader, wholly, walkingIn)) {
            framed.push_back(side);
            if (!ownFigures) continue;
            Framed figure = side;
            figure.hud = kButtonsAndDeck;
            figure.byFigure = true;
            framed.push_back(figure);
        }
    if (armyByBoss && !model->IsDefenseMode())
        for (const Framed& side : FindArmyByBoss(*model, *leader, wholly, atBottomEdge)) framed.push_back(side);
    // With `controls`, all of them are judged against the stick, as drawn at rest or held down by a key, and the
    // buttons alone.
    if (controls) {
        std::erase_if(framed, [](const Framed& one) {
            return one.hud == kCounters || one.hud == kTopOfHud || one.hud == kDefensePanel;
        });
        for (Framed& one : framed) one.hud = kControls;
    }
    // With `captions`, against the bands of the messages and captions that show over the cards alone, wherever they
    // stand on the screen: one off it is the camera's, not the bands'.
    if (captions) {
        std::erase_if(framed, [](const Framed& one) {
            return one.hud == kCounters || one.hud == kTopOfHud || one.hud == kDefensePanel;
        });
        for (Framed& one : framed) one.hud = kCaptions;
    }
    if (drawn) {
        const auto drawnAt = [&](const Unit& unit) { return onScreen(pointsOf(unit, true).front()); };
        for (const Framed& distant : FindDrawn(*model, *leader, drawnAt)) framed.push_back(distant);
        for (const Unit* boss : FindBossesInFight(*model, *leader)) {
            const float height = std::max(boss->GetUnitData()->bodyHeight, 1.0f);
            const Vec3 head = camera->WorldToScreenPoint(boss->GetPhy()->GetRootPos() + Vec3(0, height, 0));
            if (!onScreen(head))
                throw DriveError(fmt::format("the boss's head is off the screen at {:.0f} {:.0f}", head.x, head.y));
        }
    }
    // With `buttons`, every gold box not yet opened whose middle is drawn, however far off, against the stick and the
    // buttons: one behind the eye button at the right is treasure that the player does not know of. Not while the
    // camera looks at a place, which is what it shows then.
    const Ingame::View::CamMngr* cam = Ingame::View::CamMngr::instance();
    if (buttons && !model->IsDefenseMode() && cam && cam->FollowsLeader()) {
        const auto drawnAt = [&](const Unit& unit) { return onScreen(pointsOf(unit, true).front()); };
        for (Framed& distant : FindDrawn(*model, *leader, drawnAt)) {
            if (!distant.unit->GetUnitData()->IsGoldBox()) continue;
            distant.hud = kControls;
            framed.push_back(distant);
        }
    }
    // Whether a point on the screen stands under a part of the HUD, by so many pixels in from its edges.
    const auto under = [](const Vec2& seen, const HudRect& hudRect, float inset) {
        const auto& [rect, node, own, slide] = hudRect;
        // Where the part comes to rest, the point stands as far the other way from it.
        const Vec2 point = seen - slide;
        if (point.x < rect.min.x + inset || point.x > rect.max.x - inset || point.y < rect.min.y + inset ||
            point.y > rect.max.y - inset)
            return false;
        // Within what the widget draws, in its own space, where the inset is as many of its units.
        const Vec2 at(node->InverseTransformPoint(Vec3(UiSpace::FromPixel(point), 0)));
        const float ownInset =
            inset * UiSpace::UnitsPerPixel() /
            std::max(Length(node->TransformPoint(Vec3(1, 0, 0)) - node->TransformPoint(Vec3(0))), 1e-6f);
        return at.x >= own.min.x + ownInset && at.x <= own.max.x - ownInset && at.y >= own.min.y + ownInset &&
               at.y <= own.max.y - ownInset;
    };
    // Of the points a figure draws on the screen, the share under the HUD that `part` judges, and the widget that
    // last hid one.
    const auto hiddenShare = [&](const std::vector<Vec2>& drawnAt, std::string_view part) {
        const HudRect* worst = nullptr;
        int hidden = 0;
        for (const Vec2& at : drawnAt) {
            for (const HudRect& hudRect : hud) {
                if (!JudgedAgainst(*hudRect.node, part) || !under(at, hudRect, 0)) continue;
                ++hidden;
                worst = &hudRect;
                break;
            }
        }
        const float share = drawnAt.empty() ? 0 : static_cast<float>(hidden) / static_cast<float>(drawnAt.size());
        return std::pair{share, worst};
    };
    for (const auto& [unit, who, byMiddle, part, middle, byFigure] : framed) {
        if (byFigure) {
            const auto [share, worst] = hiddenShare(DrawnPoints(*unit, *camera), part);
            if (share > kFigureHidden)
                throw DriveError(fmt::format("{} ({}) is drawn {:.0f}% under {}", who, unit->GetUnitData()->id,
                                             100 * share, worst->node->Path()));
            continue;
        }
        const std::vector<Vec3> points =
            middle ? std::vector{camera->WorldToScreenPoint(unit->GetPhy()->GetRootPos() + Vec3(0, *middle, 0))}
                   : pointsOf(*unit, byMiddle);
        for (const Vec3& seen : points) {
            if (!onScreen(seen) && captions) continue;
            if (!onScreen(seen))
                throw DriveError(fmt::format("{} is off the screen at {:.0f} {:.0f}", who, seen.x, seen.y));
            // A gold box is a broad, low thing whose middle may stand just beside a button while half of it is behind:
            // it is judged by what of it is drawn, below.
            if (byMiddle && unit->GetUnitData()->IsGoldBox()) continue;
            for (const HudRect& hudRect : hud) {
                if (!JudgedAgainst(*hudRect.node, part)) continue;
                const Vec2 size = hudRect.rect.Size();
                const float inset =
                    byMiddle ? std::min(kFightEdge * screen.y, kFightEdgeMost * std::min(size.x, size.y)) : 0;
                if (!under(Vec2(seen), hudRect, inset)) continue;
                throw DriveError(fmt::format("{} ({}) stands under {} at {:.0f} {:.0f}", who, unit->GetUnitData()->id,
                                             hudRect.node->Path(), seen.x, seen.y));
            }
        }
        if (!byMiddle || !unit->GetUnitData()->IsGoldBox()) continue;
        // The box is hidden where more than a share of what it draws on the screen stands under the HUD.
        const std::vector<Vec2> drawnAt = DrawnPoints(*unit, *camera);
        if (drawnAt.empty()) continue;
        const auto [share, worst] = hiddenShare(drawnAt, part);
        if (share > kBoxHidden)
            throw DriveError(fmt::format("{} ({}) is drawn {:.0f}% under {} about {:.0f} {:.0f}", who,
                                         unit->GetUnitData()->id, 100 * share, worst->node->Path(),
                                         drawnAt[drawnAt.size() / 2].x, drawnAt[drawnAt.size() / 2].y));
    }
    // Fails where more than a quarter of the points through the box around a unit's figure, of those between the top
    // and bottom edges, stand on the one side of the screen's left or right edge and more than a quarter on the other.
    const auto failWhereCutBySide = [&](const Unit& unit, std::string_view what) {
        std::vector<Vec2> drawnAt = DrawnPoints(unit, *camera, true);
        std::erase_if(drawnAt, [&](const Vec2& at) { return at.y < 0 || at.y > screen.y; });
        const auto off = [&](const Vec2& at) { return at.x < 0 || at.x > screen.x; };
        const float share = drawnAt.empty() ? 0
                                            : static_cast<float>(std::ranges::count_if(drawnAt, off)) /
                                                  static_cast<float>(drawnAt.size());
        if (share > kBoxHidden && share < 1 - kBoxHidden)
            throw DriveError(fmt::format("{} ({}) is cut by the screen's side, {:.0f}% off it about {:.0f} {:.0f}",
                                         what, unit.GetUnitData()->id, 100 * share, drawnAt[drawnAt.size() / 2].x,
                                         drawnAt[drawnAt.size() / 2].y));
    };
    // With `boxes`, in a defence battle, a gold box not yet opened is not cut by the screen's side either: half a chest
    // beside the buttons there reads as part of the HUD. It stands wholly on the screen or out of it, no more than a
    // quarter of the points through the box around its figure, of those between its top and bottom edges, on the one
    // side of the screen's left or right edge or the other.
    if (fieldBoxes && model->IsDefenseMode()) {
        for (const Team* team : model->GetTeams()) {
            if (!team) continue;
            for (const Unit* box : team->GetUnits()) {
                if (!box || !box->GetUnitData()->IsGoldBox() || box->IsFlagOn(UnitFlag::State_Die) ||
                    box->GetStat()->GetHp() <= 0)
                    continue;
                failWhereCutBySide(*box, "a gold box");
            }
        }
    }
    // With `waves`, in a defence battle, no enemy of a wave is cut by the screen's side as he comes in at the field's
    // edge: judged as a gold box is, he stands wholly on the screen or out of it, to a quarter of his figure.
    if (waves && model->IsDefenseMode()) {
        for (const Team* team : model->GetTeams()) {
            if (!team) continue;
            for (const Unit* foe : team->GetUnits()) {
                if (!foe || foe->IsMyTeam() || foe->GetAllianceId() == leader->GetAllianceId() || !Fights(*foe) ||
                    foe->GetUnitData()->IsGoldBox())
                    continue;
                failWhereCutBySide(*foe, "an enemy of a wave");
            }
        }
    }
    // With `castle`, in a defence battle, the castle is judged by what it draws, as a gold box is, against the
    // defence's buttons, lists and portrait: its middle may stand clear of them while its towers are behind a button.
    if (castle && model->IsDefenseMode()) {
        const auto [share, worst] = hiddenShare(DrawnPoints(*leader, *camera), kDefensePanel);
        if (share > kCastleHidden)
            throw DriveError(fmt::format("the castle is drawn {:.0f}% under {}", 100 * share, worst->node->Path()));
    }
    // With `figure`, a boss who waits in sight while the camera follows the leader stands clear of the counters and
    // the portrait at the top by all that he draws, his crown, his staff and his sides as well as his middle: no more
    // than a share of the points through his figure, which takes in the air about him, stands under them. One coming in
    // at an edge, less than half of whom is drawn, is the edge's to judge.
    constexpr float kWaitingHidden = 0.05f;
    constexpr float kWaitingDrawn = 0.5f;
    if (figure && !model->IsDefenseMode()) {
        for (const Team* team : model->GetTeams()) {
            if (!team) continue;
            for (const Unit* unit : team->GetUnits()) {
                if (!unit || !unit->IsBoss() || !Fights(*unit) || !waitingBoss(*unit)) continue;
                const std::vector<Vec2> drawnAt = DrawnPoints(*unit, *camera);
                const size_t all = DrawnPoints(*unit, *camera, true).size();
                if (drawnAt.empty() || static_cast<float>(drawnAt.size()) < kWaitingDrawn * static_cast<float>(all))
                    continue;
                const auto [share, worst] = hiddenShare(drawnAt, kTopOfHud);
                if (share > kWaitingHidden)
                    throw DriveError(fmt::format("the boss waiting {:.0f} m off is drawn {:.0f}% under {}",
                                                 LengthXZ(unit->GetPhy()->GetRootPos() - leaderPos), 100 * share,
                                                 worst->node->Path()));
            }
        }
    }
    // With `ring`, a boss in a fight with the army about the leader stands clear of the stick at rest, the buttons, the
    // cards and the blue bar where he stands: at the front of his ring and at either side of it, at his feet, and at
    // his middle; with `farboss` too, one whom only the army standing further back fights. A broad boss whose ring and
    // legs are under the bar is one of whom the player sees the top half, not where he stands, though most of the box
    // about his figure is clear. One whose feet are off the screen is for the other words to judge, but below the
    // bottom edge between the sides, which cuts his feet off below the cards.
    const Ingame::View::CamMngr* ringCam = Ingame::View::CamMngr::instance();
    if (ring && !model->IsDefenseMode() && ringCam && ringCam->FollowsLeader()) {
        const Vec3 across = Normalized(FlatXZ(camera->node()->Right()));
        const Vec3 front = -Normalized(FlatXZ(camera->node()->Forward()));
        for (const Unit* boss : FindBossesFighting(*model, *leader, farBoss ? kFarArmyReach : kArmyReach)) {
            const Vec3 pos = boss->GetPhy()->GetRootPos();
            const float radius = std::max(boss->GetUnitData()->bodyRadius, 0.5f);
            const float height = std::max(boss->GetUnitData()->bodyHeight, 1.0f);
            for (const Vec3& spot :
                 {pos + front * radius, pos + across * radius, pos - across * radius, pos + Vec3(0, height / 2, 0)}) {
                const Vec3 seen = camera->WorldToScreenPoint(spot);
                if (seen.z <= 0 || seen.x < 0 || seen.x > screen.x || seen.y > screen.y) continue;
                if (seen.y < 0)
                    throw DriveError(
                        fmt::format("the boss in the fight, {:.0f} m off, has his feet cut off by the "
                                    "screen's bottom edge at {:.0f} {:.0f}",
                                    LengthXZ(pos - leaderPos), seen.x, seen.y));
                for (const HudRect& hudRect : hud) {
                    if (!JudgedAgainst(*hudRect.node, kBottomOfHud) || !under(Vec2(seen), hudRect, 0)) continue;
                    throw DriveError(
                        fmt::format("the boss in the fight, {:.0f} m off, stands under {} at his ring, "
                                    "at {:.0f} {:.0f}",
                                    LengthXZ(pos - leaderPos), hudRect.node->Path(), seen.x, seen.y));
                }
            }
        }
    }
    if (!bossSeen || model->IsDefenseMode()) return;
    // With `boss`, a boss in a fight, with the leader or his army, is seen, wherever the leader walks meanwhile: at
    // least half of what he draws stands on the screen, clear of the HUD. One whom the camera leaves behind below the
    // cards is a fight that the player does not see.
    // With `farboss`, so is one whom only the army standing further back fights.
    for (const Unit* boss : FindBossesFighting(*model, *leader, farBoss ? kFarArmyReach : kArmyReach)) {
        const std::vector<Vec2> drawnAt = DrawnPoints(*boss, *camera, true);
        if (drawnAt.empty()) throw DriveError("the boss in the fight is behind the camera");
        const auto hidden = [&](const Vec2& at) {
            return at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y ||
                   std::ranges::any_of(hud, [&](const HudRect& hudRect) { return under(at, hudRect, 0); });
        };
        const float share =
            static_cast<float>(std::ranges::count_if(drawnAt, hidden)) / static_cast<float>(drawnAt.size());
        if (share > kBossHidden)
            throw DriveError(
                fmt::format("the boss in the fight, {:.0f} m off, is {:.0f}% off the screen or under the HUD",
                            LengthXZ(boss->GetPhy()->GetRootPos() - leaderPos), 100 * share));
    }
}

// `what`, at `spot` and seen at `seen` on the screen, stands under none of `rects`.
void ExpectSpotClear(std::string_view what, const Vec3& spot, const Vec3& seen, const std::vector<HudRect>& rects) {
    for (const auto& [rect, node, own, slide] : rects) {
        const Vec2 point = Vec2(seen) - slide;
        if (point.x < rect.min.x || point.x > rect.max.x || point.y < rect.min.y || point.y > rect.max.y) continue;
        throw DriveError(fmt::format("{}, at {:.1f} {:.1f}, stands under {} at {:.0f} {:.0f}", what, spot.x, spot.z,
                                     node->Path(), seen.x, seen.y));
    }
}

// No foe drawn on the screen stands under a call-out that points at a thing in the world, at his feet or his middle.
// The lessons' hints stand where they stand, over the controls that they teach.
void ExpectFoesClearOf(const ModelHandlerImpl& model, const Camera& camera, std::vector<HudRect> callOuts) {
    constexpr float kMiddle = 0.75f;  // metres up a foe's figure
    std::erase_if(callOuts, [](const HudRect& hud) { return !hud.node->GetComponent<Ingame::UI::ClearOfSwitches>(); });
    for (const Team* team : model.GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits()) {
            if (!unit || unit->IsMyTeam() || !Fights(*unit) || unit->GetUnitData()->IsGoldBox()) continue;
            const Vec3 pos = unit->GetPhy()->GetRootPos();
            for (const float up : {0.0f, kMiddle}) {
                const Vec3 seen = camera.WorldToScreenPoint(pos + Vec3(0, up, 0));
                if (seen.z <= 0) continue;
                ExpectSpotClear("a foe", pos, seen, callOuts);
            }
        }
    }
}

// With `army`, every one of the player's side within 12 m of the leader, the leader too, stands clear of the call-outs
// that point at things, at his feet and his middle: the army idle about him at a shut gate is his to see.
void ExpectArmyClearOf(const ModelHandlerImpl& model, const Camera& camera, std::vector<HudRect> callOuts) {
    constexpr float kReach = 12;
    constexpr float kMiddle = 0.75f;
    std::erase_if(callOuts, [](const HudRect& hud) { return !hud.node->GetComponent<Ingame::UI::ClearOfSwitches>(); });
    const Unit* leader = FindUnit(model, &Unit::IsMyLeader);
    if (!leader || leader->IsFlagOn(UnitFlag::State_Die)) return;
    const Vec3 leaderPos = leader->GetPhy()->GetRootPos();
    for (const Team* team : model.GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits()) {
            if (!unit || !unit->IsMyTeam() || !Fights(*unit) || unit->GetUnitData()->IsGoldBox()) continue;
            const Vec3 pos = unit->GetPhy()->GetRootPos();
            if (LengthXZ(pos - leaderPos) > kReach) continue;
            for (const float up : {0.0f, kMiddle}) {
                const Vec3 seen = camera.WorldToScreenPoint(pos + Vec3(0, up, 0));
                if (seen.z <= 0) continue;
                ExpectSpotClear("one of the army", pos, seen, callOuts);
            }
        }
    }
}

// No boss drawn on the screen, waiting in his ring or fighting, stands under any call-out, at any point of his figure:
// one over the boss hides what the player goes to meet.
void ExpectBossClearOf(const ModelHandlerImpl& model, const Camera& camera, const std::vector<HudRect>& callOuts) {
    for (const Team* team : model.GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits()) {
            if (!unit || unit->IsMyTeam() || !unit->IsBoss() || !Fights(*unit)) continue;
            for (const Vec2& at : DrawnPoints(*unit, camera)) {
                for (const auto& [rect, node, own, slide] : callOuts) {
                    const Vec2 point = at - slide;
                    if (point.x < rect.min.x || point.x > rect.max.x || point.y < rect.min.y || point.y > rect.max.y)
                        continue;
                    throw DriveError(
                        fmt::format("the boss, drawn at {:.0f} {:.0f}, stands under {}", at.x, at.y, node->Path()));
                }
            }
        }
    }
}

// With `hud`, while the camera follows the leader and he stands within 6 m of a switch still to be pressed or of what
// it opens, those within 18 m of him stand on the screen, at their feet and their middle, and a metre either side of
// them across the screen, and clear of the counters, the leader's panel, the stick at rest, the buttons and the cards:
// a player who has come up to a shut gate sees the crystal that opens it whole, and the gate from the crystal.
void ExpectNamedInSight(Driver& driver, const ModelHandlerImpl& model, const Camera& camera,
                        const std::vector<Vec3>& spots) {
    constexpr float kReach = 18;
    constexpr float kAt = 6;
    constexpr float kMiddle = 0.75f;
    constexpr float kHalfWidth = 1;
    const Ingame::View::CamMngr* cam = Ingame::View::CamMngr::instance();
    const Unit* leader = FindUnit(model, &Unit::IsMyLeader);
    if (!cam || !cam->FollowsLeader() || !leader || leader->IsFlagOn(UnitFlag::State_Die)) return;
    const Vec3 leaderPos = leader->GetPhy()->GetRootPos();
    if (std::ranges::none_of(spots, [&](const Vec3& spot) { return LengthXZ(spot - leaderPos) <= kAt; })) return;
    std::vector<HudRect> hud = HudRects(driver);
    std::erase_if(hud, [](const HudRect& part) {
        return !JudgedAgainst(*part.node, kTopOfHud) && !JudgedAgainst(*part.node, kBottomOfHud);
    });
    const Vec2 screen(Screen::width(), Screen::height());
    for (const Vec3& spot : spots) {
        if (LengthXZ(spot - leaderPos) > kReach) continue;
        const Vec3 across = Normalized(FlatXZ(camera.node()->Right())) * kHalfWidth;
        for (const Vec3& point : {spot, spot - across, spot + across}) {
            for (const float up : {0.0f, kMiddle}) {
                const Vec3 seen = camera.WorldToScreenPoint(point + Vec3(0, up, 0));
                if (seen.z <= 0 || seen.x < 0 || seen.x > screen.x || seen.y < 0 || seen.y > screen.y)
                    throw DriveError(
                        fmt::format("what a switch names, at {:.1f} {:.1f}, {:.0f} m from the leader, is off the "
                                    "screen at {:.0f} {:.0f}",
                                    spot.x, spot.z, LengthXZ(spot - leaderPos), seen.x, seen.y));
                if (point == spot) ExpectSpotClear("what a switch names", spot, seen, hud);
            }
        }
    }
}

// With `lesson`, while the call-out that bids the player stand on a switch shows and the camera follows the leader,
// the switch still to be pressed nearest him, 2 m or more off, where it is drawn, stands clear of the counters, the
// leader's panel, the stick at rest, the buttons and the cards, at its feet and middle and a metre either side of them
// across the screen, and so does the sign over it: what the lesson points at is the player's to see, however far.
void ExpectNamedTaught(Driver& driver, ModelHandlerImpl& model, const Camera& camera) {
    constexpr float kOnIt = 2;
    constexpr float kMiddle = 0.75f;
    constexpr float kHalfWidth = 1;
    if (driver.FindNodes("Hints/Switch").empty()) return;
    const Ingame::View::CamMngr* cam = Ingame::View::CamMngr::instance();
    const Unit* leader = FindUnit(model, &Unit::IsMyLeader);
    if (!cam || !cam->FollowsLeader() || !leader || leader->IsFlagOn(UnitFlag::State_Die)) return;
    const Vec3 leaderPos = leader->GetPhy()->GetRootPos();
    std::vector<HudRect> hud = HudRects(driver);
    std::erase_if(hud, [](const HudRect& part) {
        return !JudgedAgainst(*part.node, kTopOfHud) && !JudgedAgainst(*part.node, kBottomOfHud);
    });
    const Vec2 screen(Screen::width(), Screen::height());
    const auto onScreen = [&](const Vec3& seen) {
        return seen.z > 0 && seen.x >= 0 && seen.x <= screen.x && seen.y >= 0 && seen.y <= screen.y;
    };
    std::vector<Vec3> spots;
    model.CollectPressSpots(spots);
    const auto away = [&](const Vec3& spot) { return LengthXZ(spot - leaderPos); };
    if (!spots.empty()) spots = {*std::ranges::min_element(spots, {}, away)};
    const Vec3 across = Normalized(FlatXZ(camera.node()->Right())) * kHalfWidth;
    for (const Vec3& spot : spots) {
        if (away(spot) < kOnIt) continue;
        for (const Vec3& point : {spot, spot - across, spot + across}) {
            for (const float up : {0.0f, kMiddle}) {
                const Vec3 seen = camera.WorldToScreenPoint(point + Vec3(0, up, 0));
                if (onScreen(seen)) ExpectSpotClear("a switch that the lesson points at", spot, seen, hud);
            }
        }
    }
    for (const Node* sign : driver.FindNodes("SwitchMark")) {
        const Vec2 at = UiSpace::ToPixel(Vec2(sign->Position()));
        if (at.x < 0 || at.x > screen.x || at.y < 0 || at.y > screen.y) continue;
        ExpectSpotClear("the sign over a switch", Vec3(0), Vec3(at, 1), hud);
    }
}

// With `near`, the call-out that names the switches, or with `boxes` the gold boxes, stands near what it names: where
// one of them is on the screen, the middle of the call-out, where it rests, is within a third of the screen's width of
// the nearest of them.
void ExpectCallOutsNear(const Camera& camera, const std::vector<HudRect>& callOuts, const std::vector<Vec3>& spots,
                        bool goldBoxes) {
    constexpr float kNear = 0.6f;
    const Vec2 screen(Screen::width(), Screen::height());
    std::vector<Vec2> seen;
    for (const Vec3& spot : spots) {
        const Vec3 at = camera.WorldToScreenPoint(spot);
        if (at.z > 0 && at.x >= 0 && at.x <= screen.x && at.y >= 0 && at.y <= screen.y) seen.emplace_back(at);
    }
    if (seen.empty()) return;
    for (const auto& [rect, node, own, slide] : callOuts) {
        const std::string path = node->Path();
        if (!path.ends_with(goldBoxes ? "/Hints/GoldBox" : "/Hints/Switch")) continue;
        const Vec2 middle = (rect.min + rect.max) / 2.0f + slide;
        float least = std::numeric_limits<float>::max();
        for (const Vec2& point : seen) least = std::min(least, glm::distance(middle, point));
        if (least > screen.y * kNear)
            throw DriveError(fmt::format("{} stands at {:.0f} {:.0f}, {:.0f} pixels from the nearest of what it names",
                                         path, middle.x, middle.y, least));
    }
}

// With `marked`, while the call-out that names the switches shows, each switch still to be pressed that stands on the
// screen, 2 m or more from the leader, has the sign over it: one shown part of the HUD drawn within a tenth of the
// screen's height above its top. The words may stand by the gate, far from the crystal that they bid him stand on.
void ExpectSwitchMarked(Driver& driver, ModelHandlerImpl& model, const Camera& camera, float height) {
    constexpr float kOnIt = 2;
    constexpr float kNear = 0.1f;
    if (driver.FindNodes("Hints/Switch").empty()) return;
    const Unit* leader = FindUnit(model, &Unit::IsMyLeader);
    std::vector<Vec3> spots;
    model.CollectPressSpots(spots);
    const Vec2 screen(Screen::width(), Screen::height());
    std::vector<Vec2> marks;
    for (const Node* sign : driver.FindNodes("SwitchMark")) marks.push_back(UiSpace::ToPixel(Vec2(sign->Position())));
    for (const Vec3& spot : spots) {
        if (leader && LengthXZ(spot - leader->GetPhy()->GetRootPos()) < kOnIt) continue;
        const Vec3 top = camera.WorldToScreenPoint(spot + Vec3(0, height, 0));
        if (top.z <= 0 || top.x < 0 || top.x > screen.x || top.y < 0 || top.y > screen.y) continue;
        const bool over = std::ranges::any_of(
            marks, [&](const Vec2& at) { return at.y >= top.y && glm::distance(at, Vec2(top)) <= screen.y * kNear; });
        if (!over)
            throw DriveError(fmt::format("the switch at {:.1f} {:.1f}, drawn at {:.0f} {:.0f}, has no sign over it",
                                         spot.x, spot.z, top.x, top.y));
    }
}

// With `panels`, in place of the named things, the call-outs that point at things, and the sign that points the way on
// through an opened gate, are judged against the rest of the HUD, where each comes to rest: they stand clear of the
// counters, the leader's panel, the stick at rest, the buttons, the cards and the blue bar. One that moves aside for
// what it names must not land on the leader's health instead.
void ExpectCallOutsOffHud(std::vector<HudRect> hud, const std::vector<HudRect>& callOuts) {
    std::erase_if(hud, [](const HudRect& part) {
        return !JudgedAgainst(*part.node, kTopOfHud) && !JudgedAgainst(*part.node, kBottomOfHud);
    });
    const auto rested = [](const HudRect& part) {
        return Rect{part.rect.min + part.slide, part.rect.max + part.slide};
    };
    for (const HudRect& callOut : callOuts) {
        if (!callOut.node->GetComponent<Ingame::UI::ClearOfSwitches>() &&
            !callOut.node->GetComponentInParent<Ingame::UI::WayOnMark>())
            continue;
        for (const HudRect& part : hud) {
            const Vec2 common = Intersection(rested(part), rested(callOut)).Size();
            if (common.x > 0 && common.y > 0)
                throw DriveError(fmt::format("{} stands over {}, {:.0f} by {:.0f} pixels", callOut.node->Path(),
                                             part.node->Path(), common.x, common.y));
        }
    }
}

// The switches still to be pressed, as the crystal, and what they open, as its gate, stand clear of the battle's
// call-outs: the one that names them must not hide them. Each is judged at its feet, its middle and at HEIGHT metres
// (1.5 by default), wherever it is on the screen. With `boxes` after HEIGHT, the gold boxes still shut are judged so.
// With `foes` after HEIGHT (and `boxes`), every foe drawn on the screen stands clear of the call-outs that point at
// things, at his feet and his middle: one that stands over foes waiting beyond a gate hides what the player must see
// come. With `captions`, the messages above the cards are judged in place of the call-outs: they stand clear of the
// named things and of those call-outs, as a message that tells of the crystal must not hide it, nor the call-out over
// it, nor the sign that points the way on once the gate is open. With `hud`, the crystals and their gates near the
// leader are judged against the rest of the HUD in place of the call-outs. With `panels`, the call-outs themselves are
// judged against the rest of the HUD in place of the named things. With `boss`, every boss drawn on the screen stands
// clear of all the call-outs, his whole figure.
void ExpectNamedClear(Driver& driver, const Arguments& arguments) {
    ModelHandlerImpl* model = FindBattle();
    const Camera* camera = Camera::main();
    if (!model || !camera) throw DriveError("there is no battle");
    const float height = arguments.Count() > 0 ? arguments.Float(0) : 1.5f;
    bool goldBoxes = false;
    bool foes = false;
    bool captions = false;
    bool inSight = false;
    bool near = false;
    bool panels = false;
    bool marked = false;
    bool boss = false;
    bool army = false;
    bool lesson = false;
    for (size_t index = 1; index < arguments.Count(); ++index) {
        const std::string& word = arguments.Text(index);
        if (word == "army" && !army)
            army = true;
        else if (word == "lesson" && !lesson)
            lesson = true;
        else if (word == "hud" && !inSight)
            inSight = true;
        else if (word == "near" && !near)
            near = true;
        else if (word == "panels" && !panels && !captions)
            panels = true;
        else if (word == "marked" && !marked)
            marked = true;
        else if (word == "boss" && !boss)
            boss = true;
        else if (word == "boxes" && !goldBoxes && !foes && !captions)
            goldBoxes = true;
        else if (word == "foes" && !foes && !captions)
            foes = true;
        else if (word == "captions" && !captions && !panels)
            captions = true;
        else
            throw DriveError(
                "expected the words boxes, foes, captions, hud, near, panels, marked, boss, army or lesson after the "
                "height");
    }
    if (lesson) {
        ExpectNamedTaught(driver, *model, *camera);
        return;
    }
    std::vector<Vec3> spots;
    model->CollectSwitchSpots(goldBoxes, spots);
    if (inSight) {
        std::vector<Vec3> named;
        model->CollectSwitchSpots(false, named);
        ExpectNamedInSight(driver, *model, *camera, named);
        return;
    }
    const std::vector<HudRect> hud = HudRects(driver);
    std::vector<HudRect> callOuts = hud;
    std::erase_if(callOuts, [](const HudRect& part) { return part.node->Path().find("/Hints/") == std::string::npos; });
    // The sign that points the way on through an opened gate is judged with them against the HUD and the messages. It
    // stands in the layer under the controls, with the marks that follow the battle, where the HUD's parts are not
    // looked for.
    if (panels || captions) {
        for (const Node* icon : driver.FindNodes("WayOn/Icon")) {
            const auto* widget = icon->GetComponent<Widget>();
            if (!widget || !Draws(*widget) || !icon->GetComponentInParent<Ingame::UI::WayOnMark>()) continue;
            const Rect own = DrawnRect(*widget);
            const Rect rect = Intersection(WorldRect(*icon, own), UiSpace::ScreenRect());
            callOuts.push_back({{UiSpace::ToPixel(rect.min), UiSpace::ToPixel(rect.max)}, icon, own});
        }
    }
    if (foes) ExpectFoesClearOf(*model, *camera, callOuts);
    if (boss) ExpectBossClearOf(*model, *camera, callOuts);
    if (army) ExpectArmyClearOf(*model, *camera, callOuts);
    if (near) ExpectCallOutsNear(*camera, callOuts, spots, goldBoxes);
    if (marked) ExpectSwitchMarked(driver, *model, *camera, height);
    if (panels) {
        ExpectCallOutsOffHud(hud, callOuts);
        return;
    }
    if (captions) {
        std::vector<HudRect> bands = hud;
        std::erase_if(bands, [](const HudRect& part) { return !InHudPart(*part.node, kCaptions); });
        // Where each rests, as the call-outs and the named things are judged.
        const auto rested = [](const HudRect& part) {
            return Rect{part.rect.min + part.slide, part.rect.max + part.slide};
        };
        for (const HudRect& band : bands) {
            for (const HudRect& callOut : callOuts) {
                const Vec2 common = Intersection(rested(band), rested(callOut)).Size();
                if (common.x > 0 && common.y > 0)
                    throw DriveError(
                        fmt::format("{} stands over the call-out {}", band.node->Path(), callOut.node->Path()));
            }
        }
        // The named things are judged against the bands below, in place of the call-outs.
        callOuts = std::move(bands);
    }
    for (const Vec3& spot : spots) {
        for (const float up : {0.0f, height / 2, height}) {
            const Vec3 seen = camera->WorldToScreenPoint(spot + Vec3(0, up, 0));
            if (seen.z <= 0) continue;
            ExpectSpotClear("what a switch names", spot, seen, callOuts);
        }
    }
}

// No unit drawn on the screen, of either side, stands under one of `parts` where it comes to rest, at any point of
// its figure.
void ExpectUnitsOffParts(ModelHandlerImpl& model, const Camera& camera, const std::vector<HudRect>& parts) {
    for (const Team* team : model.GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits()) {
            if (!unit || !Fights(*unit)) continue;
            for (const Vec2& at : DrawnPoints(*unit, camera)) {
                for (const HudRect& part : parts) {
                    const Vec2 point = at - part.slide;
                    if (point.x < part.rect.min.x || point.x > part.rect.max.x || point.y < part.rect.min.y ||
                        point.y > part.rect.max.y)
                        continue;
                    throw DriveError(fmt::format("{} ({}), drawn at {:.0f} {:.0f}, stands under {}",
                                                 unit->IsMyTeam() ? "one of the army" : "a foe",
                                                 unit->GetUnitData()->id, at.x, at.y, part.node->Path()));
                }
            }
        }
    }
}

// With `units`, no unit drawn on the screen, of either side, stands under the band of a message that shows at half its
// own strength or more, at any point of its figure: a message over the army or a foe hides the fight.
void ExpectMessagesOffUnits(const std::vector<HudRect>& hud) {
    constexpr float kShows = 0.5f;  // of the text's alpha, which is whole as the message stands
    ModelHandlerImpl* model = FindBattle();
    const Camera* camera = Camera::main();
    if (!model || !camera) throw DriveError("there is no battle");
    std::vector<HudRect> bands;
    for (const HudRect& part : hud) {
        const Node* message = part.node->Parent();
        const auto* msg = message ? message->GetComponent<Ingame::UI::TimedMsg>() : nullptr;
        if (!msg || !msg->strip || msg->strip->node() != part.node) continue;
        if (msg->label && msg->label->alpha() < kShows) continue;
        bands.push_back(part);
    }
    ExpectUnitsOffParts(*model, *camera, bands);
}

// No unit drawn on the screen, of either side, stands under a line of the log of the fallen, under the counters, that
// shows at half its own strength or more, at any point of its figure: a line over a foe's head hides him.
void ExpectLogOffUnits(Driver& driver, const Arguments&) {
    constexpr float kShows = 0.5f;  // of the text's alpha, which is whole as the line stands
    ModelHandlerImpl* model = FindBattle();
    const Camera* camera = Camera::main();
    if (!model || !camera || driver.FindNodes("BattleUI/IngameRoot").empty()) throw DriveError("there is no battle");
    const auto inLog = [](const Node& node) {
        for (const Node* at = &node; at; at = at->Parent())
            if (at->GetComponent<Ingame::UI::KillLog>()) return true;
        return false;
    };
    std::vector<HudRect> lines;
    for (const HudRect& part : HudRects(driver)) {
        // The line's text is drawn by the line itself, or by a part of it.
        const Node* line = part.node->GetComponent<Ingame::UI::TimedMsg>() ? part.node : part.node->Parent();
        const auto* msg = line ? line->GetComponent<Ingame::UI::TimedMsg>() : nullptr;
        if (!msg || !msg->label || msg->label->node() != part.node || !inLog(*line)) continue;
        if (msg->label->alpha() < kShows) continue;
        lines.push_back(part);
    }
    ExpectUnitsOffParts(*model, *camera, lines);
}

// The messages above the cards, where each comes to rest, stand clear of one another and of every other part of the
// HUD that is drawn: the defence's word on placing a card, the call-outs, the controls and the counters. Two words
// drawn over each other read as neither; one that gives way, faded out, is not drawn.
void ExpectMessagesApart(Driver& driver, const Arguments& arguments) {
    if (driver.FindNodes("BattleUI/IngameRoot").empty()) throw DriveError("there is no battle");
    if (arguments.Count() > 1 || (arguments.Count() == 1 && arguments.Text(0) != "units"))
        throw DriveError("expected the word units or nothing");
    const std::vector<HudRect> hud = HudRects(driver);
    if (arguments.Count() == 1) ExpectMessagesOffUnits(hud);
    const auto rested = [](const HudRect& part) {
        return Rect{part.rect.min + part.slide, part.rect.max + part.slide};
    };
    // The message that a part belongs to: the column's child that holds it.
    const auto messageOf = [](const Node& node) -> const Node* {
        for (const Node* at = &node; at && at->Parent(); at = at->Parent())
            if (at->Parent()->Parent() && at->Parent()->Parent()->Name() == kCaptions) return at;
        return nullptr;
    };
    for (const HudRect& band : hud) {
        const Node* message = messageOf(*band.node);
        if (!message) continue;
        for (const HudRect& other : hud) {
            if (messageOf(*other.node) == message) continue;
            const Vec2 common = Intersection(rested(band), rested(other)).Size();
            if (common.x > 0 && common.y > 0)
                throw DriveError(fmt::format("{} stands over {}, {:.0f} by {:.0f} pixels", band.node->Path(),
                                             other.node->Path(), common.x, common.y));
        }
    }
}

// Each big sign across the screen that is drawn, the start's, the time over's and the fall's, shares no point of the
// screen with a message that is drawn: the messages above the cards and the log of the fallen under the counters. A
// message that gives way, faded out, is not drawn.
void ExpectSignsApart(Driver& driver, const Arguments&) {
    constexpr std::array<std::string_view, 3> kSigns{"Fight", "TimeOver", "Fell"};
    if (driver.FindNodes("BattleUI/IngameRoot").empty()) throw DriveError("there is no battle");
    const std::vector<HudRect> hud = HudRects(driver);
    const auto isMessage = [](const Node& node) {
        return node.GetComponent<Ingame::UI::TimedMsg>() ||
               (node.Parent() && node.Parent()->GetComponent<Ingame::UI::TimedMsg>());
    };
    for (const HudRect& sign : hud) {
        const Node* parent = sign.node->Parent();
        if (!parent || parent->Name() != "Notices" || std::ranges::find(kSigns, sign.node->Name()) == kSigns.end())
            continue;
        for (const HudRect& other : hud) {
            if (!isMessage(*other.node)) continue;
            const Vec2 common = Intersection(sign.rect, other.rect).Size();
            if (common.x > 0 && common.y > 0)
                throw DriveError(fmt::format("{} stands over {}, {:.0f} by {:.0f} pixels", sign.node->Path(),
                                             other.node->Path(), common.x, common.y));
        }
    }
}

// The leader's figure, his feet and the top of his head, stands within the screen's safe frame: at least SHARE of its
// width and height (a tenth by default) in from each side, where a player sees him whole and clear of the counters
// along the edges.
void ExpectFramed(Driver&, const Arguments& arguments) {
    constexpr float kFigureHeight = 1.8f;  // metres, crown and all
    const float share = arguments.FloatOr(0, 0.1f);
    ModelHandlerImpl* model = FindBattle();
    const Camera* camera = Camera::main();
    const Unit* leader = model ? FindUnit(*model, &Unit::IsMyLeader) : nullptr;
    if (!leader || !camera) throw DriveError("there is no battle with a leader");
    if (leader->IsFlagOn(UnitFlag::State_Die)) return;
    const Vec2 screen(Screen::width(), Screen::height());
    const Vec3 pos = leader->GetPhy()->GetRootPos();
    for (const float height : {0.0f, kFigureHeight}) {
        const Vec3 seen = camera->WorldToScreenPoint(pos + Vec3(0, height, 0));
        const Vec2 at = Vec2(seen) / screen;
        if (seen.z <= 0 || at.x < share || at.x > 1 - share || at.y < share || at.y > 1 - share)
            throw DriveError(fmt::format("the leader stands at {:.0f} {:.0f}, outside the safe frame", seen.x, seen.y));
    }
}

// NAME, as a message of the battle's column that has just been shown, is drawn within PIXELS (32 by default) of where
// its slide comes to rest: what slides into its place does not pass over the fight on the way.
void ExpectSettled(Driver& driver, const Arguments& arguments) {
    const std::vector<Node*> roots = driver.FindNodes("BattleUI/IngameRoot");
    if (roots.empty()) throw DriveError("there is no battle");
    const float most = arguments.FloatOr(1, 32);
    const float left = Length(SlideLeft(driver.FindNode(arguments.Text(0)), *roots.front()));
    if (left > most) throw DriveError(fmt::format("it is drawn {:.0f} pixels from where it comes to rest", left));
}

// The leader's figure, feet to head, stands at least PIXELS tall on the screen. Prints how tall.
void ExpectLeaderTall(Driver& driver, const Arguments& arguments) {
    ModelHandlerImpl* model = FindBattle();
    const Camera* camera = Camera::main();
    const Unit* leader = model ? FindUnit(*model, &Unit::IsMyLeader) : nullptr;
    if (!leader || !camera) throw DriveError("there is no battle with a leader");
    const std::optional<Figure> figure = LeaderFigure(*leader, *camera);
    if (!figure) throw DriveError("the leader is not wholly on the screen");
    driver.Print(Json::Object({{"leaderTall", figure->height}}).Dump());
    if (figure->height < arguments.Float(0))
        throw DriveError(fmt::format("the leader stands {:.0f} pixels tall", figure->height));
}

// Where the leader stands while he is alive.
std::optional<Vec3> LeaderGround() {
    const ModelHandlerImpl* model = FindBattle();
    const Unit* leader = model ? FindUnit(*model, &Unit::IsMyLeader) : nullptr;
    if (!leader || leader->IsFlagOn(UnitFlag::State_Die)) return std::nullopt;
    return leader->GetPhy()->GetRootPos();
}

// The player holds KEYS for SECONDS, as he walks the leader by W A S D, and lets them go. Over every half second the
// leader must get on by a metre at least: one who stands caught on a hedge or in a corner while the keys are held has
// stalled, and the player is left to find the way round. The keys are let go in either case.
void Walk(Driver& driver, const Arguments& arguments) {
    constexpr float kSlice = 0.5f;
    constexpr float kLeastGain = 1;  // metres a slice; the leader walks about five a second
    const float seconds = arguments.Float(0);
    std::vector<Key> keys;
    for (size_t i = 1; i < arguments.Count(); ++i) {
        const std::optional<Key> key = KeyFromName(arguments.Text(i));
        if (!key) throw DriveError(fmt::format("no key is called '{}'", arguments.Text(i)));
        keys.push_back(*key);
    }
    if (keys.empty()) throw DriveError("walk needs the keys that are held");
    for (const Key key : keys) Input::KeyDown(key);
    std::optional<std::string> stall;
    for (float walked = 0; walked + kSlice / 2 < seconds && !stall; walked += kSlice) {
        const std::optional<Vec3> from = LeaderGround();
        driver.RunSeconds(std::min(kSlice, seconds - walked));
        const std::optional<Vec3> to = LeaderGround();
        if (from && to && LengthXZ(*to - *from) < kLeastGain)
            stall = fmt::format("the leader stalled at {:.1f} {:.1f} after {:.1f} s", to->x, to->z, walked);
    }
    for (const Key key : keys) Input::KeyUp(key);
    driver.RunFrames();
    if (stall) throw DriveError(*stall);
}

// The keys, one or two of W A S D, that steer the leader's stick nearest to WAY on the screen.
std::vector<Key> KeysToward(Vec2 way) {
    static const std::array<std::vector<Key>, 8> kWays{{{Key::D},
                                                        {Key::W, Key::D},
                                                        {Key::W},
                                                        {Key::W, Key::A},
                                                        {Key::A},
                                                        {Key::S, Key::A},
                                                        {Key::S},
                                                        {Key::S, Key::D}}};
    const float eighths = std::atan2(way.y, way.x) / (kPi / 4);
    return kWays[static_cast<size_t>((RoundToInt(eighths) + 8) % 8)];
}

// The player walks the leader by W A S D to the ground at X Z, within SECONDS (ten if not given), as he would: each
// half second he holds the keys that point nearest to it on the screen. The leader stalls as in walk once he is on his
// way: a blow that the fight had begun is let end first, and one who never gets on is still there after SECONDS. Where
// a fight left the leader is up to the seed; a walk to a point starts what follows from the same place on every seed.
void WalkTo(Driver& driver, const Arguments& arguments) {
    constexpr float kSlice = 0.5f;
    constexpr float kLeastGain = 1;
    constexpr float kNear = 1;
    const Vec3 target(arguments.Float(0), 0, arguments.Float(1));
    const float seconds = arguments.Count() > 2 ? arguments.Float(2) : 10;
    std::vector<Key> held;
    const auto hold = [&held](const std::vector<Key>& keys) {
        for (const Key key : held)
            if (std::ranges::find(keys, key) == keys.end()) Input::KeyUp(key);
        for (const Key key : keys)
            if (std::ranges::find(held, key) == held.end()) Input::KeyDown(key);
        held = keys;
    };
    const auto near = [&target](const std::optional<Vec3>& at) { return at && LengthXZ(target - *at) < kNear; };
    std::optional<std::string> problem;
    bool onTheWay = false;
    for (float walked = 0; !problem;) {
        const std::optional<Vec3> from = LeaderGround();
        const Camera* camera = Camera::main();
        if (!from || !camera) {
            problem = "there is no leader to walk";
            break;
        }
        if (near(from)) break;
        if (walked >= seconds) {
            problem = fmt::format("the leader is still at {:.1f} {:.1f} after {:.1f} s", from->x, from->z, walked);
            break;
        }
        hold(KeysToward(Vec2(camera->WorldToScreenPoint(target) - camera->WorldToScreenPoint(*from))));
        float slice = 0;
        while (slice < kSlice && !near(LeaderGround())) slice += driver.RunFrames();
        walked += slice;
        const std::optional<Vec3> to = LeaderGround();
        if (!to || near(to)) continue;
        if (LengthXZ(*to - *from) >= kLeastGain)
            onTheWay = true;
        else if (onTheWay)
            problem = fmt::format("the leader stalled at {:.1f} {:.1f} after {:.1f} s", to->x, to->z, walked);
    }
    hold({});
    driver.RunFrames();
    if (problem) throw DriveError(*problem);
}

// Every one of the player's army that is alive, the leader and the Wyvel among them, stands in the boss room: none
// is left outside its door to fight the boss from afar, or not at all.
void ExpectArmyInBossRoom(Driver&, const Arguments&) {
    ModelHandlerImpl* model = FindBattle();
    if (!model) throw DriveError("there is no battle");
    for (const Team* team : model->GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits()) {
            if (!unit || !unit->IsMyTeam() || !Fights(*unit)) continue;
            const Vec3 pos = unit->GetPhy()->GetRootPos();
            if (!model->IsInBossRoom(unit->GetWorldMask(), pos, unit->GetPhy()->GetBodyRadius()))
                throw DriveError(fmt::format("{} stands outside the boss room at {:.1f} {:.1f}",
                                             unit->GetUnitData()->id, pos.x, pos.z));
        }
    }
}

// The sign that points the way on through an opened gate shows, and points at the ground X Z:
// it stands over it, within a tenth of the screen's height of it, or is turned towards it, from wherever it stands at
// the screen's edge, within 20 degrees.
void ExpectWayPointed(Driver& driver, const Arguments& arguments) {
    constexpr float kOverGround = 0.2f;  // metres up, where the sign points
    constexpr float kNear = 0.1f;
    constexpr float kAskew = 20;  // degrees
    const Camera* camera = Camera::main();
    if (!camera || !FindBattle()) throw DriveError("there is no battle");
    if (arguments.Count() != 2) throw DriveError("expected the ground's X and Z");
    const Vec3 spot(arguments.Float(0), 0, arguments.Float(1));
    std::vector<const Node*> signs;
    for (const Node* icon : driver.FindNodes("WayOn/Icon"))
        if (icon->Parent() && icon->Parent()->GetComponent<Ingame::UI::WayOnMark>()) signs.push_back(icon->Parent());
    if (signs.empty()) throw DriveError("no sign points the way on");
    const Vec2 screen(Screen::width(), Screen::height());
    const Vec3 seen = camera->WorldToScreenPoint(spot + Vec3(0, kOverGround, 0));
    for (const Node* sign : signs) {
        const Vec2 tip = UiSpace::ToPixel(Vec2(sign->Position()));
        const Vec2 towards = UiSpace::ToPixel(Vec2(sign->TransformPoint(Vec3(0, -1, 0)))) - tip;
        const Vec2 to = seen.z > 0 ? Vec2(seen) - tip : tip - Vec2(seen);
        if (seen.z > 0 && glm::length(to) <= kNear * screen.y) continue;
        const float apart =
            glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(towards), glm::normalize(to)), -1.0f, 1.0f)));
        if (apart > kAskew)
            throw DriveError(
                fmt::format("the sign at {:.0f} {:.0f} points {:.0f} degrees off the way on, drawn at "
                            "{:.0f} {:.0f}",
                            tip.x, tip.y, apart, seen.x, seen.y));
    }
}

// The sign of a wave to be warned of and the words under it, while they show at half their strength or more, stand
// clear of every unit drawn on the screen, of either side, at any point of its figure, and of the rest of the HUD
// drawn: a warning over the fight hides the fight, and one over a counter or a message reads as neither.
void ExpectWaveClear(Driver& driver, const Arguments& arguments) {
    constexpr float kShows = 0.5f;
    constexpr std::string_view kWave = "Wave";
    if (arguments.Count() > 0) throw DriveError("expected nothing");
    ModelHandlerImpl* model = FindBattle();
    const Camera* camera = Camera::main();
    const std::vector<Node*> roots = driver.FindNodes("BattleUI/IngameRoot");
    if (!model || !camera || roots.empty()) throw DriveError("there is no battle");
    std::vector<HudRect> sign;
    UiOrder order;
    order.Collect();
    for (const UiOrder::Item& item : order.items()) {
        if (!item.widget || item.alpha < kShows || !Draws(*item.widget) || !item.node->IsUnder(roots.front()) ||
            !InHudPart(*item.node, kWave))
            continue;
        const Rect rect = WorldRect(*item.node, DrawnRect(*item.widget));
        sign.push_back({{UiSpace::ToPixel(rect.min), UiSpace::ToPixel(rect.max)}, item.node, {}});
    }
    if (sign.empty()) return;
    ExpectUnitsOffParts(*model, *camera, sign);
    for (const HudRect& other : HudRects(driver)) {
        if (InHudPart(*other.node, kWave)) continue;
        const Rect rested{other.rect.min - other.slide, other.rect.max - other.slide};
        for (const HudRect& part : sign) {
            const Vec2 common = Intersection(part.rect, rested).Size();
            if (common.x > 0 && common.y > 0)
                throw DriveError(fmt::format("{} stands over {}, {:.0f} by {:.0f} pixels", part.node->Path(),
                                             other.node->Path(), common.x, common.y));
        }
    }
}

}  // namespace

void AddBattleCommands(Driver& driver) {
    driver.AddCommand("fight", RunFight);
    driver.AddCommand("bot", [](Driver& driver, const Arguments&) { PlayOn(driver); });
    driver.AddCommand("fight-until", FightUntil);
    driver.AddCommand("units", ListUnits);
    driver.AddCommand("expect-clear", ExpectClear);
    driver.AddCommand("expect-named-clear", ExpectNamedClear);
    driver.AddCommand("expect-messages-apart", ExpectMessagesApart);
    driver.AddCommand("expect-signs-apart", ExpectSignsApart);
    driver.AddCommand("expect-log-off-units", ExpectLogOffUnits);
    driver.AddCommand("expect-faded-together", ExpectFadedTogether);
    driver.AddCommand("expect-message-moves", ExpectMessageMoves);
    driver.AddCommand("expect-leader-seen", ExpectLeaderSeen);
    driver.AddCommand("expect-numbers-apart", ExpectNumbersApart);
    driver.AddCommand("expect-kills-side-by-side", ExpectKillsSideBySide);
    driver.AddCommand("expect-head-clear", ExpectHeadClear);
    driver.AddCommand("expect-boss-seen", ExpectBossSeen);
    driver.AddCommand("expect-boss-sighted", ExpectBossSighted);
    driver.AddCommand("watch-captions", WatchCaptions);
    driver.AddCommand("expect-captions-read", ExpectCaptionsRead);
    driver.AddCommand("expect-captions-settled", ExpectCaptionsSettled);
    driver.AddCommand("expect-crown-clear", ExpectCrownClear);
    driver.AddCommand("expect-captions-clear", ExpectCaptionsClear);
    driver.AddCommand("watch-camera", WatchCamera);
    driver.AddCommand("expect-camera-pace", ExpectCameraPace);
    driver.AddCommand("expect-leader-in-sight", ExpectLeaderInSight);
    driver.AddCommand("expect-boss-in-sight", ExpectBossInSight);
    driver.AddCommand("expect-kills-seen", ExpectKillsSeen);
    driver.AddCommand("expect-framed", ExpectFramed);
    driver.AddCommand("expect-leader-tall", ExpectLeaderTall);
    driver.AddCommand("expect-settled", ExpectSettled);
    driver.AddCommand("fight-until-boss-falls", FightUntilBossFalls);
    driver.AddCommand("expect-boss-centred", ExpectBossCentred);
    driver.AddCommand("expect-boss-hp-shown", ExpectBossHpShown);
    driver.AddCommand("walk", Walk);
    driver.AddCommand("walk-to", WalkTo);
    driver.AddCommand("expect-army-in-boss-room", ExpectArmyInBossRoom);
    driver.AddCommand("expect-way-pointed", ExpectWayPointed);
    driver.AddCommand("expect-wave-clear", ExpectWaveClear);
    driver.AddCommand("watch-message-rows", WatchMessageRows);
    driver.AddCommand("expect-message-rows", ExpectMessageRows);
    driver.AddCommand("expect-messages-read-hold", ExpectMessagesReadHold);
}

}  // namespace Ostrevan::Driving
