#include "drive/battle_commands.h"

#include <algorithm>
#include <vector>

#include "battle/model/model_handler_impl.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"
#include "drive/bot/defense_bot.h"
#include "drive/bot/fight.h"
#include "drive/driver.h"
#include "engine/base/json.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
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

// The bot plays until NAME is shown; it fails when the battle ends or the time runs out first.
void FightUntil(Driver& driver, const Arguments& arguments) {
    FightOptions options;
    const std::string& name = arguments.Text(0);
    options.seconds = arguments.FloatOr(1, 60);
    options.until = [&] { return !driver.FindNodes(name).empty(); };
    const FightReport report = Fight(driver, options);
    if (driver.FindNodes(name).empty())
        throw DriveError(fmt::format("{} did not appear before the battle {}", name, report.win ? "ended" : "went on"));
}

const Unit* FindMyBoss(const ModelHandlerImpl& model) {
    for (const Team* team : model.GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits())
            if (unit && unit->IsMyBoss()) return unit;
    }
    return nullptr;
}

// The bot plays until the boss whose death wins the battle has begun to die.
void FightUntilBossFalls(Driver& driver, const Arguments& arguments) {
    FightOptions options;
    options.seconds = arguments.FloatOr(0, 300);
    const auto fallen = [] {
        const ModelHandlerImpl* model = FindBattle();
        const Unit* boss = model ? FindMyBoss(*model) : nullptr;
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
    const Unit* boss = model ? FindMyBoss(*model) : nullptr;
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
    if (const auto* sprite = dynamic_cast<const Sprite*>(&widget)) return !sprite->spriteName().empty();
    if (const auto* label = dynamic_cast<const Label*>(&widget)) return !label->printedText().empty();
    return dynamic_cast<const Picture*>(&widget) != nullptr;
}

// What the HUD draws of its controls and counters, in pixels from the bottom left. What stands over the units, and
// what fills the screen, is left out.
std::vector<std::pair<Rect, const Node*>> HudRects(Driver& driver) {
    std::vector<std::pair<Rect, const Node*>> rects;
    const std::vector<Node*> roots = driver.FindNodes("BattleUI/IngameRoot");
    if (roots.empty()) return rects;
    const float screenArea = static_cast<float>(Screen::width()) * static_cast<float>(Screen::height());
    UiOrder order;
    order.Collect();
    for (const UiOrder::Item& item : order.items()) {
        if (!item.widget || item.alpha < 0.05f || !Draws(*item.widget) || !item.node->IsUnder(roots.front())) continue;
        Rect rect = Intersection(WorldRect(*item.node, item.widget->rect()), UiSpace::ScreenRect());
        if (const std::optional<Rect>& clip = order.PanelOf(item).clip) rect = Intersection(rect, *clip);
        rect = {UiSpace::ToPixel(rect.min), UiSpace::ToPixel(rect.max)};
        const Vec2 size = rect.Size();
        if (size.x <= 0 || size.y <= 0 || size.x * size.y > screenArea / 4) continue;
        rects.emplace_back(rect, item.node);
    }
    return rects;
}

const Unit* FindLeader(const ModelHandlerImpl& model) {
    for (const Team* team : model.GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits())
            if (unit && unit->IsMyLeader()) return unit;
    }
    return nullptr;
}

// The leader stands on the screen, and he and a boss that he is fighting stand clear of the HUD: their middles and
// their feet. A boss farther off is in no fight yet and may stand anywhere; with `all`, every boss wholly on the
// screen is judged, however far off. In a defence battle the leader is the castle, and the fight is where the enemy
// nearest it stands, judged once he has come to its defences. The dying are not judged, and nothing is while the
// leader is dying.
void ExpectClear(Driver& driver, const Arguments& arguments) {
    constexpr float kFightReach = 12;
    constexpr float kCastleReach = 16;  // how near the castle an enemy comes to fight at its defences
    const bool everyBoss = arguments.Count() > 0 && arguments.Text(0) == "all";
    if (arguments.Count() > 0 && !everyBoss) throw DriveError("expect-clear takes nothing or all");
    ModelHandlerImpl* model = FindBattle();
    const Camera* camera = Camera::main();
    const Unit* leader = model ? FindLeader(*model) : nullptr;
    if (!leader || !camera) throw DriveError("there is no battle with a leader");
    // While the leader falls, the camera follows him down and the fight waits on him: there is nothing to frame.
    if (leader->IsFlagOn(UnitFlag::State_Die)) return;
    const Vec3 leaderPos = leader->GetPhy()->GetRootPos();
    const Unit* front = model->IsDefenseMode() ? FindForemostEnemy(*model, leaderPos) : nullptr;
    const auto hud = HudRects(driver);
    const Vec2 screen(Screen::width(), Screen::height());
    const auto onScreen = [&](const Vec3& point) {
        return point.z > 0 && point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y;
    };
    for (const Team* team : model->GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits()) {
            if (!unit || unit->GetStat()->GetHp() <= 0 || !(unit == leader || unit == front || unit->IsBoss()))
                continue;
            // One who is dying, as in a fall from the map, is no longer in the fight.
            if (unit->IsFlagOn(UnitFlag::State_Die)) continue;
            const Vec3 pos = unit->GetPhy()->GetRootPos();
            std::vector<Vec3> points;
            for (const float height : {0.0f, 1.0f})
                points.push_back(camera->WorldToScreenPoint(pos + Vec3(0, height, 0)));
            const bool wholly = std::ranges::all_of(points, onScreen);
            if (unit == front && !unit->IsBoss() && (!wholly || LengthXZ(pos - leaderPos) > kCastleReach)) continue;
            if (unit != leader && unit != front && (everyBoss ? !wholly : glm::distance(pos, leaderPos) > kFightReach))
                continue;
            const char* who = unit == leader ? "the leader" : unit->IsBoss() ? "the boss" : "the fight";
            for (const Vec3& point : points) {
                if (!onScreen(point))
                    throw DriveError(fmt::format("{} is off the screen at {:.0f} {:.0f}", who, point.x, point.y));
                for (const auto& [rect, node] : hud) {
                    if (point.x < rect.min.x || point.x > rect.max.x || point.y < rect.min.y || point.y > rect.max.y)
                        continue;
                    throw DriveError(
                        fmt::format("{} stands under {} at {:.0f} {:.0f}", who, node->Path(), point.x, point.y));
                }
            }
        }
    }
}

}  // namespace

void AddBattleCommands(Driver& driver) {
    driver.AddCommand("fight", RunFight);
    driver.AddCommand("fight-until", FightUntil);
    driver.AddCommand("units", ListUnits);
    driver.AddCommand("expect-clear", ExpectClear);
    driver.AddCommand("fight-until-boss-falls", FightUntilBossFalls);
    driver.AddCommand("expect-boss-centred", ExpectBossCentred);
}

}  // namespace Ostrevan::Driving
