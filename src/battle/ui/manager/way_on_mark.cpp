#include "battle/ui/manager/way_on_mark.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/ui/manager/clear_of_switches.h"
#include "battle/ui/manager/ui_mngr.h"
#include "battle/view/camera/cam_mngr.h"
#include "battle/view/hud/hud_space.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"

namespace Ostrevan::Ingame::UI {

namespace {

constexpr float kSame = 0.5f;        // metres between two spots of one gate
constexpr float kOverGround = 0.2f;  // metres above the ground that the sign points at
constexpr float kLeaderMiddle = 1;   // metres up the leader, where the line to the way on starts
constexpr int kSteps = 24;           // places tried along that line, from the screen's edge in

bool Named(const std::vector<Vec3>& spots, const Vec3& spot) {
    return std::ranges::any_of(spots, [&](const Vec3& other) { return LengthXZ(other - spot) < kSame; });
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void WayOnMark::Show() {
    _asked = true;
}

const Node* WayOnMark::Pointer() const {
    return icon && icon->IsActiveInTree() ? icon.get() : nullptr;
}

void WayOnMark::CollectGates(std::vector<Vec3>& gates) {
    gates.clear();
    _spots.clear();
    UIMngr* ui = UIMngr::instance();
    if (!ui) return;
    ui->CollectSwitchSpots(false, gates);
    ui->CollectPressSpots(_spots);
    std::erase_if(gates, [&](const Vec3& spot) { return Named(_spots, spot); });
}

void WayOnMark::OnLateUpdate() {
    CollectGates(_now);
    const View::CamMngr* cam = View::CamMngr::instance();
    const Node* leader = cam ? cam->DefaultTarget() : nullptr;
    if (_asked) {
        std::vector<Vec3> opened = _gates;
        std::erase_if(opened, [&](const Vec3& spot) { return Named(_now, spot); });
        if (!opened.empty()) {
            _asked = false;
            Begin(opened, cam ? cam->Boss() : nullptr, leader);
        }
    }
    // A battle begun again names the gate once more: it is shut, and the way on is not yet open.
    if (_spot && std::ranges::any_of(_opened, [&](const Vec3& gate) { return Named(_now, gate); })) Hide();
    _gates = _now;
    if (!_spot) return;
    if (!leader || !leader->IsActiveInTree()) return SetActive(icon.get(), false);
    if (glm::dot(FlatXZ(leader->Position() - _middle), _across) >= passed) return Hide();
    Place(*leader);
}

void WayOnMark::Begin(const std::vector<Vec3>& opened, const Node* boss, const Node* leader) {
    Vec3 middle(0);
    for (const Vec3& gate : opened) middle += gate;
    middle /= static_cast<float>(opened.size());
    // A gate is a row of posts: the way goes across it, to the side where the boss waits, or else away from the
    // leader, who stands on the near side.
    const Vec3 toward = boss     ? FlatXZ(boss->Position() - middle)
                        : leader ? FlatXZ(middle - leader->Position())
                                 : Vec3(0);
    const Vec3 row = FlatXZ(opened.back() - opened.front());
    Vec3 across = LengthXZ(row) > kSame ? Normalized(Vec3(-row.z, 0, row.x)) : Vec3(0);
    if (across == Vec3(0)) {
        if (LengthXZ(toward) <= 0) return;
        across = Normalized(toward);
    } else if (glm::dot(across, toward) < 0) {
        across = -across;
    }
    _opened = opened;
    _middle = middle;
    _across = across;
    _spot = middle + across * beyond;
}

void WayOnMark::Hide() {
    _spot.reset();
    SetActive(icon.get(), false);
}

bool WayOnMark::Clear(Vec2 at, Vec2 towards, const std::vector<Rect>& hud) const {
    const float scale = node()->WorldScale().y;
    // The pointer turns with its way: the upright box about it grows as it leans.
    const Vec2 centre = at - towards * lift * scale;
    const float reach = half * scale * (std::abs(towards.x) + std::abs(towards.y));
    const Rect box{centre - Vec2(reach), centre + Vec2(reach)};
    const float keep = edge * scale;
    const Rect screen = UiSpace::ScreenRect();
    if (box.min.x < screen.min.x + keep || box.min.y < screen.min.y + keep || box.max.x > screen.max.x - keep ||
        box.max.y > screen.max.y - keep)
        return false;
    const Rect kept{box.min - Vec2(keep), box.max + Vec2(keep)};
    return std::ranges::none_of(hud, [&](const Rect& part) { return Overlaps(kept, part); });
}

void WayOnMark::Place(const Node& leader) {
    const std::vector<Rect> hud = ClearOfSwitches::HudRects();
    const Rect screen = UiSpace::ScreenRect();
    const Vec3 seen = View::WorldToScreenPos(*_spot + Vec3(0, kOverGround, 0));
    const Vec2 target(View::ScreenToHudPos(seen));
    const auto stand = [&](Vec2 at, Vec2 towards) {
        node()->SetPosition(Vec3(at, node()->Position().z));
        // The pointer points down as drawn.
        node()->SetEulerAngles({0, 0, glm::degrees(std::atan2(towards.x, -towards.y))});
        SetActive(icon.get(), true);
    };
    if (seen.z > 0 && Clear(target, Vec2(0, -1), hud)) return stand(target, Vec2(0, -1));
    // Off the screen, or under the HUD: on the line from the leader to it, as far out as it stands clear of the HUD and
    // of the messages above the cards, which give way to it only where it stands over the ground that it names.
    std::vector<Rect> aside = hud;
    if (UIMngr* ui = UIMngr::instance()) {
        std::vector<Rect> bands;
        ui->HudCaptionRects(bands);
        for (const Rect& band : bands)
            aside.push_back({screen.min + band.min * screen.Size(), screen.min + band.max * screen.Size()});
    }
    const Vec3 own = View::WorldToScreenPos(leader.Position() + Vec3(0, kLeaderMiddle, 0));
    const Vec2 from = own.z > 0 ? Vec2(View::ScreenToHudPos(own)) : (screen.min + screen.max) / 2.0f;
    Vec2 way = seen.z > 0 ? target - from : from - target;
    if (glm::length(way) <= 0) return SetActive(icon.get(), false);
    way = glm::normalize(way);
    // How far the line runs within the screen, or to the point itself where that is nearer.
    float far = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        if (way[axis] > 0) far = std::min(far, (screen.max[axis] - from[axis]) / way[axis]);
        if (way[axis] < 0) far = std::min(far, (screen.min[axis] - from[axis]) / way[axis]);
    }
    if (seen.z > 0) far = std::min(far, glm::length(target - from));
    for (int step = 0; step <= kSteps; ++step) {
        const Vec2 at = from + way * (far * static_cast<float>(kSteps - step) / kSteps);
        if (Clear(at, way, aside)) return stand(at, way);
    }
    SetActive(icon.get(), false);
}

}  // namespace Ostrevan::Ingame::UI
