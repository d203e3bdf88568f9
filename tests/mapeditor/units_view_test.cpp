/*
 * Checks which unit a touch picks, and where the view puts a unit's node while the unit is
 * attached to a block, loose, or hung in a boss room wall. The fixture wires map, view, unit
 * manager, blocks and range checker into UseMapUnitToBlock, each built before the objects that
 * take its pointer. A test then changes a unit, calls UpdateView, and compares the unit's own
 * position or link with what its node shows. Touches go through one camera that is moved over the
 * spot to probe, while the pixel stays the same.
 */
#include "battle/setup/records/components.h"
#include "battle/setup/records/map_block_setting.h"
#include "core/components.h"
#include "engine/anim/components.h"
#include "engine/audio/components.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/components.h"
#include "engine/scene/templates.h"
#include "mapeditor/board/use_map_detached_unit_list.h"
#include "mapeditor/components.h"
#include "mapeditor/units_fixture.h"
#include "mapeditor/view/use_map_unit_view_pool.h"

namespace Ostrevan::Ingame::UseMap::Testing {

namespace {

// Units shown by the editor's real unit view over a 4 x 4 board, seen by a camera straight above.
class UseMapUnitViewTest : public UnitsTest {
protected:
    UseMapUnitViewTest() {
        RegisterAnimComponents();
        RegisterAudioComponents();
        RegisterRenderComponents();
        RegisterCoreComponents();
        Setting::RegisterRecordComponents();
        RegisterEditorViewComponents();
        // Half of this size is (960, 540), the pixel TouchedFromAbove uses, so its ray runs along
        // the camera's axis.
        Screen::SetSize(1920, 1080);
        settings = Node::Create("Settings")->AddComponent<Setting::UseMapSettingData>();
        settings->deployableObjPrefabs = {MakeTemplate("Ground", UnitType::Ground),
                                          MakeTemplate("Spikes", UnitType::Trap)};
        map = Ostrevan::Testing::MakeTestMap({"....", "....", "....", "...."});
        root = Node::Create("Objs");
        pool = std::make_unique<UseMapUnitViewPool>(root);
        view = std::make_unique<UseMapUnitView>(map, settings, root, pool.get());
        unitMngr = std::make_unique<UseMapUnitMngr>(settings, nullptr, view.get(), nullptr, nullptr);
        makers()->MakeUnitMakers();
        budgets()->Set(100, 100);
        blockArr = std::make_unique<UseMapBlockArr>(map, nullptr);
        checker = std::make_unique<NoMoreTrapRangeChecker>(unitMngr.get(), blockArr.get());
        toBlock = std::make_unique<UseMapUnitToBlock>(map, unitMngr.get(), blockArr.get(), nullptr, checker.get(),
                                                      nullptr, nullptr);
        checker->InitNoMoreTrapCount();
        // The test grid leaves its blocks at the origin: stand each on its own cell, one unit long.
        for (int x = 0; x < 4; ++x)
            for (int z = 0; z < 4; ++z)
                block(x, z)->GetBlockData()->node()->SetPosition({static_cast<float>(x), 0, static_cast<float>(z)});
        camera = Node::Create("Camera")->AddComponent<Camera>();
        camera->node()->SetLocalEuler({90, 0, 0});
    }

    // A placeable template with a touch box of 0.8 around an anchor half a block up, under a pivot of its own.
    static UseMapUnitData* MakeTemplate(const std::string& name, UnitType type) {
        Node* node = Templates::Create(name, "test/" + name);
        auto* data = node->AddComponent<UseMapUnitData>();
        data->unitType = type;
        data->onGround = true;
        data->maxCount = -1;
        // The box reaches 0.4 to each side of the anchor: over the cell at x = 2 it spans 1.6 to
        // 2.4, and with the anchor at 0.5 it spans 0.1 to 0.9 in height.
        data->colliderSize = Vec3(0.8f);
        // The pivot gives the anchor a parent other than the template's top node; the boss room
        // test expects a hung piece to be parented to it.
        Node* pivot = Node::Create("Pivot", node);
        data->colliderAnchor = Node::Create("Anchor", pivot);
        data->colliderAnchor->SetLocalPosition({0, 0.5f, 0});
        node->AddComponent<Setting::UnitViewData>();
        return data;
    }

    // The pixel that the camera, standing above (x, z), sees straight down.
    UseMapUnit* TouchedFromAbove(float x, float z) {
        camera->node()->SetPosition({x, 20, z});
        return toBlock->GetTouchedUnit(camera, Vec2(960, 540));
    }

    Node* root = nullptr;
    // Declared before the view, which is given a raw pointer to it: members are destroyed in
    // reverse order, so the view goes first.
    std::unique_ptr<UseMapUnitViewPool> pool;
    std::unique_ptr<UseMapUnitView> view;
    Camera* camera = nullptr;
};

TEST_F(UseMapUnitViewTest, ATouchPicksTheUnitWhoseBoxItMeets) {
    UseMapUnit* spikes = Attach(1, 2, 1);
    view->UpdateView();
    EXPECT_EQ(TouchedFromAbove(2, 1), spikes);
    // Off by 0.3 on both axes is still within 0.4, while the 0.6 tried next is beyond it. The ray
    // is vertical, so the height of the box does not shift these edges.
    EXPECT_EQ(TouchedFromAbove(2.3f, 1.3f), spikes) << "Inside the box";
    EXPECT_EQ(TouchedFromAbove(2.6f, 1), nullptr) << "Past its edge";
    EXPECT_NEAR(spikes->GetBoundsExtents().y, 0.4f, 1e-6f);
    EXPECT_NEAR(spikes->GetBounds().Center().y, 0.5f, 1e-5f);

    UseMapUnit* loose = Make(1, 0, 3);
    toBlock->AddDetachedUnitToBlock(loose, block(0, 3));
    view->UpdateView();
    EXPECT_EQ(TouchedFromAbove(0, 3), loose) << "Loose units are picked too";
}

TEST_F(UseMapUnitViewTest, APieceHangingInTheBossRoomWallMovesOnlyWithTheWall) {
    UseMapUnit* wall = Make(0, 1, 1);
    UseMapUnit* piece = Make(1, 1, 1);
    view->UpdateView();
    // The wall is handed over as a unit, but what comes back is the parent of its collider anchor.
    // The piece's node is found under that parent after the next UpdateView.
    piece->SetAnchorInBossRoomWall(wall);
    Node* anchor = wall->GetData()->colliderAnchor->Parent();
    EXPECT_EQ(piece->GetAnchorInBossRoomWall(), anchor);
    view->UpdateView();
    EXPECT_EQ(piece->GetTr()->Parent(), anchor);

    const Vec3 shownAt = piece->GetTr()->Position();
    // The unit's own position takes the new value, yet its node stays where it was shown, because
    // the wall's pivot now decides the node's place.
    piece->SetPos(Vec3(3, 0, 3));
    view->UpdateView();
    EXPECT_EQ(piece->GetPos(), Vec3(3, 0, 3));
    EXPECT_EQ(piece->GetTr()->Position(), shownAt);

    piece->SetAnchorInBossRoomWall(nullptr);
    EXPECT_EQ(piece->GetAnchorInBossRoomWall(), nullptr);
}

TEST_F(UseMapUnitViewTest, ALooseUnitLeavesItsParentWhereItStands) {
    UseMapUnit* spikes = Attach(1, 3, 2);
    view->UpdateView();
    EXPECT_NE(spikes->GetTr()->Parent(), root);
    // The unit is taken off its block before it is added loose to the same one. Its position is
    // therefore still (3, 0, 2), and the difference to look for is the node's parent, which ends
    // up null.
    toBlock->PopAttachedUnitFromBlock(spikes);
    toBlock->AddDetachedUnitToBlock(spikes, block(3, 2));
    view->UpdateView();
    EXPECT_EQ(spikes->GetPos(), Vec3(3, 0, 2));
    EXPECT_EQ(spikes->GetTr()->Parent(), nullptr);
    EXPECT_TRUE(spikes->IsAttachable());
}

}  // namespace

}  // namespace Ostrevan::Ingame::UseMap::Testing
