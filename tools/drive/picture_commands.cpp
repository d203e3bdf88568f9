#include "drive/picture_commands.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "drive/driver.h"
#include "engine/base/json.h"
#include "engine/math/shapes.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace Ostrevan::Driving {

bool TakesPictures(std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string name;
    words >> name;
    // `every STEP for SECONDS COMMAND...` takes pictures when its command does.
    if (name == "every") {
        for (int skipped = 0; skipped < 3 && words >> name;) ++skipped;
        words >> name;
    }
    return name == "shot" || name == "stats" || name == "expect-leader-in-sight" || name == "expect-boss-in-sight" ||
           name == "expect-marks";
}

namespace {

struct PictureService {
    std::unique_ptr<Offscreen> offscreen;
};

// Where a renderer comes in the order of drawing: by its sorting order first, then by its material's queue.
std::pair<int, int> DrawnAt(const Renderer* renderer) {
    return {renderer->sortingOrder, renderer->material.renderQueue()};
}

// The shown renderers at or under the shown nodes that end in NAME, found in the world now.
std::vector<const Renderer*> ShownRenderers(Driver& driver, const std::string& name) {
    std::vector<const Renderer*> found;
    for (const Node* node : driver.FindNodes(name))
        for (const Renderer* renderer : node->GetComponentsInChildren<Renderer>())
            if (renderer->IsEnabled()) found.push_back(renderer);
    if (found.empty()) throw DriveError(fmt::format("nothing that ends in {} is drawn", name));
    return found;
}

// Everything drawn of the first comes after everything drawn of the second, so that it is seen over it where the
// two lie flat on the same ground: the leader's ring over the red ground of a blow that is coming.
void ExpectDrawnOver(Driver& driver, const Arguments& arguments) {
    const std::vector<const Renderer*> over = ShownRenderers(driver, arguments.Text(0));
    const std::vector<const Renderer*> under = ShownRenderers(driver, arguments.Text(1));
    const auto first = std::ranges::min(over, {}, DrawnAt);
    const auto last = std::ranges::max(under, {}, DrawnAt);
    if (DrawnAt(first) > DrawnAt(last)) return;
    throw DriveError(fmt::format("{} is drawn at {} and {} at {}", first->node()->Name(), DrawnAt(first).second,
                                 last->node()->Name(), DrawnAt(last).second));
}

// Once nothing covers the battle, every camera that draws the battlefield looks down on the ground in the middle of
// the picture: one that stands below the map, as where the units wait before they are placed, shows an empty sky with
// only their rings and bars over it.
void ExpectGroundInSight(Driver& driver, const Arguments&) {
    if (!driver.FindNodes("Loading").empty()) return;
    for (const Camera* camera : Camera::All()) {
        if (camera->clear != Camera::Clear::Sky || camera->targetTexture) continue;
        const Node& node = *camera->node();
        const Vec3 at = node.Position();
        if (Ray{at, node.Rotation() * kForward}.HitPlane(kZero3, kUp) && at.y > 0) continue;
        throw DriveError(fmt::format("{} stands at ({:.1f}, {:.1f}, {:.1f}) and does not look down on the ground",
                                     node.Name(), at.x, at.y, at.z));
    }
}

}  // namespace

// Opened only when asked for, so that a script without pictures needs no graphics driver.
Offscreen& DriveOffscreen() {
    std::unique_ptr<Offscreen>& offscreen = World::Current().Service<PictureService>().offscreen;
    std::string error;
    if (!offscreen) offscreen = Offscreen::Open(error);
    if (!offscreen) throw DriveError(error);
    return *offscreen;
}

void AddPictureCommands(Driver& driver) {
    driver.AddCommand("shot", [](Driver&, const Arguments& arguments) {
        const std::string& file = arguments.Text(0);
        if (!DriveOffscreen().Capture().SavePng(file)) throw DriveError("cannot write " + file);
    });
    driver.AddCommand("expect-drawn-over", ExpectDrawnOver);
    driver.AddCommand("expect-ground-in-sight", ExpectGroundInSight);
    driver.AddCommand("stats", [](Driver& driver, const Arguments&) {
        const DrawStats stats = DriveOffscreen().Measure();
        driver.Print(Json::Object({{"drawCalls", stats.drawCalls},
                                   {"triangles", stats.triangles},
                                   {"nodes", World::Current().NodeCount()}})
                         .Dump());
    });
}

}  // namespace Ostrevan::Driving
