#include "drive/defense_commands.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "battle/model/model_handler_impl.h"
#include "battle/model/summon/summon_info.h"
#include "battle/model/summon/summon_to_input.h"
#include "battle/setup/records/defense_cursor.h"
#include "battle/setup/records/map_block_setting.h"
#include "battle/setup/records/map_setting.h"
#include "drive/bot/fight.h"
#include "drive/driver.h"
#include "drive/picture_commands.h"
#include "engine/base/json.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/offscreen.h"

namespace Ostrevan::Driving {

using namespace Ingame::Model;
using Ingame::Setting::MapBlockSetting;
namespace Setting = Ingame::Setting;

namespace {

constexpr int kPatch = 3;        // pixels each way from a tile's middle over which its colour is taken
constexpr int kDrawnApart = 60;  // of 255, in the channel that changes most: less reads as the ground's own shading
constexpr size_t kFewest = 8;    // free tiles on the screen, at least, to judge by
constexpr float kMarkHeight = 0.06f;

// The mean colour of the few pixels about a point of the screen; none off the picture.
std::optional<Vec3> ColourAt(const Image& picture, Vec2 at) {
    const int x = static_cast<int>(at.x), y = picture.height - 1 - static_cast<int>(at.y);
    if (x < kPatch || y < kPatch || x + kPatch >= picture.width || y + kPatch >= picture.height) return std::nullopt;
    Vec3 sum(0);
    for (int dy = -kPatch; dy <= kPatch; ++dy) {
        for (int dx = -kPatch; dx <= kPatch; ++dx) {
            const size_t index = (static_cast<size_t>(y + dy) * static_cast<size_t>(picture.width) + (x + dx)) * 4;
            sum += Vec3(picture.pixels[index], picture.pixels[index + 1], picture.pixels[index + 2]);
        }
    }
    return sum / static_cast<float>((2 * kPatch + 1) * (2 * kPatch + 1));
}

int Apart(const Vec3& one, const Vec3& other) {
    const Vec3 gap = glm::abs(one - other);
    return static_cast<int>(std::max({gap.x, gap.y, gap.z}) + 0.5f);
}

struct Tile {
    int x, z;
    Vec2 at;  // its middle on the screen
    bool free;
    bool marked;
};

// The ground's tiles whose middles are on the screen, free or not for what is being placed; the cursor's tile aside.
std::vector<Tile> TilesOnScreen(ModelHandlerImpl& model, const SummonToInput& input, const Camera& camera,
                                const MapBlockSetting* fingerBlock) {
    std::vector<Tile> tiles;
    const Array2D<Handle<Node>>& marks = input.GetDeployableBlockFxs();
    Setting::MapSetting* map = input.GetMapSetting();
    for (int x = 0; x < marks.sizeX(); ++x) {
        for (int z = 0; z < marks.sizeZ(); ++z) {
            const Node* mark = marks(x, z);
            const MapBlockSetting* block = map->GetBlock(x, z);
            if (!mark || !block || block == fingerBlock) continue;
            // The ground at its middle, up the slope of a ramp.
            const Vec3 middle = model.GetBlockCenterPosWithFloor(kDefenseWorld, x, z);
            const Vec3 seen = camera.WorldToScreenPoint(middle + Vec3(0, kMarkHeight, 0));
            if (seen.z <= 0) continue;
            tiles.push_back({x, z, Vec2(seen), input.CanSummonToBlock(block), mark->IsActiveInTree()});
        }
    }
    return tiles;
}

// While a building or a spell is being placed, the ground tells where it may stand at a glance: every free tile on the
// screen has its mark and no other tile has one, and the marks change the middles of half the free tiles at least by
// more than the ground's own shading (the others may stand under a tree, a unit or the HUD). With `taking` or
// `refusing`, the tile under the finger is drawn so, apart from the free tiles too. The colours are judged on the
// picture, by what the marks and the cursor change in it. Prints how many tiles were judged and by how much they
// changed.
void ExpectMarks(Driver& driver, const Arguments& arguments) {
    const std::string finger = arguments.Count() > 0 ? arguments.Text(0) : "";
    if (!finger.empty() && finger != "taking" && finger != "refusing")
        throw DriveError("expect-marks takes taking, refusing or nothing");
    ModelHandlerImpl* model = FindBattle();
    SummonToInput* input = model ? model->node()->GetComponent<SummonToInput>() : nullptr;
    const Camera* camera = Camera::main();
    if (!input || !camera || !input->GetMapSetting()) throw DriveError("there is no defence battle");
    ISummonInfo* placing = input->GetSelectedSummon();
    if (!placing) throw DriveError("nothing is being placed");
    Setting::DefenseCursor* cursor = placing->GetCursor();
    const bool cursorShown = cursor && cursor->node()->IsActiveInTree();
    if (!finger.empty() && !cursorShown) throw DriveError("no tile is drawn under the finger");
    const Vec3 cursorAt = cursorShown ? cursor->node()->Position() - cursor->offset : Vec3(0);
    const MapBlockSetting* fingerBlock = cursorShown ? input->GetMapSetting()->GetBlock(cursorAt) : nullptr;

    Offscreen& offscreen = DriveOffscreen();
    const Image shown = offscreen.Capture();
    std::vector<Node*> lit;
    const Array2D<Handle<Node>>& marks = input->GetDeployableBlockFxs();
    for (int x = 0; x < marks.sizeX(); ++x) {
        for (int z = 0; z < marks.sizeZ(); ++z) {
            if (Node* mark = marks(x, z); mark && mark->IsActive()) lit.push_back(mark);
        }
    }
    for (Node* mark : lit) mark->SetActive(false);
    if (cursorShown) cursor->node()->SetActive(false);
    const Image bare = offscreen.Capture();
    for (Node* mark : lit) mark->SetActive(true);
    if (cursorShown) cursor->node()->SetActive(true);

    std::vector<int> freeChanges;
    std::vector<Vec3> freeColours;
    size_t refused = 0;
    for (const Tile& tile : TilesOnScreen(*model, *input, *camera, fingerBlock)) {
        if (!tile.free) {
            ++refused;
            if (tile.marked)
                throw DriveError(fmt::format("the tile {} {} at {:.0f} {:.0f}, where it may not stand, is marked free",
                                             tile.x, tile.z, tile.at.x, tile.at.y));
            continue;
        }
        if (!tile.marked)
            throw DriveError(
                fmt::format("the free tile {} {} at {:.0f} {:.0f} has no mark", tile.x, tile.z, tile.at.x, tile.at.y));
        const std::optional<Vec3> with = ColourAt(shown, tile.at), without = ColourAt(bare, tile.at);
        if (!with || !without) continue;
        freeChanges.push_back(Apart(*with, *without));
        freeColours.push_back(*with);
    }
    if (freeChanges.size() < kFewest)
        throw DriveError(fmt::format("only {} free tiles are on the screen", freeChanges.size()));
    std::ranges::nth_element(freeChanges, freeChanges.begin() + freeChanges.size() / 2);
    const int freeChange = freeChanges[freeChanges.size() / 2];
    Json report = Json::Object({{"free", freeChanges.size()}, {"refused", refused}, {"freeChange", freeChange}});
    if (freeChange < kDrawnApart)
        throw DriveError(fmt::format("the free tiles are drawn apart from the ground by only {} (of {} needed)",
                                     freeChange, kDrawnApart));

    if (!finger.empty()) {
        const Node* shownFx = finger == "taking" ? cursor->canSummonFx.get() : cursor->cannotSummonFx.get();
        if (!shownFx || !shownFx->IsActiveInTree())
            throw DriveError(fmt::format("the tile under the finger is not drawn as {}", finger));
        const Vec3 seen = camera->WorldToScreenPoint(shownFx->Position());
        const std::optional<Vec3> with = ColourAt(shown, Vec2(seen)), without = ColourAt(bare, Vec2(seen));
        if (!with || !without) throw DriveError("the tile under the finger is off the screen");
        // Its colour against that of the free tiles, as the eye takes them in together.
        Vec3 freeColour(0);
        for (const Vec3& colour : freeColours) freeColour += colour / static_cast<float>(freeColours.size());
        const int fromFree = Apart(*with, freeColour);
        const int change = Apart(*with, *without);
        report.Set("finger", change);
        report.Set("fingerFromFree", fromFree);
        if (change < kDrawnApart || fromFree < kDrawnApart / 2)
            throw DriveError(
                fmt::format("the tile under the finger, {}, changes the ground by {} and stands {} from "
                            "the free tiles",
                            finger, change, fromFree));
    }
    driver.Print(report.Dump());
}

}  // namespace

void AddDefenseCommands(Driver& driver) {
    driver.AddCommand("expect-marks", ExpectMarks);
}

}  // namespace Ostrevan::Driving
