/*
 * Tests the two speeds of the board view: a block handle writes terrain changes into the map at
 * once, while the visible marks and block views wait on a dirty list until UpdateView. Tests build
 * small maps from text rows, make the blocks, and then work through handles, reading results from
 * the map cell and from the view's own block. Further cases cover which blocks get marks at all,
 * what Reset removes, grids that yield no blocks, and building the blocks in a coroutine.
 */
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/use_map_setting_data.h"
#include "core/coroutine_timer.h"
#include "mapeditor/view/use_map_board_view.h"
#include "support/test_map.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using Setting::MapBlockSetting;
using BlockType = MapBlockSetting::BlockType;
using View = UseMapBoardView;

class BoardViewTest : public Testing::WorldTest {
protected:
    BoardViewTest() {
        settingData = Node::Create("Setting")->AddComponent<Setting::UseMapSettingData>();
        settingData->defaultBlockFxPrefab = Node::Create("Default");
        settingData->deployableBlockFxPrefab = Node::Create("Deployable");
        settingData->undeployableBlockFxPrefab = Node::Create("Undeployable");
        settingData->noMoreTrapRangeFxPrefab = Node::Create("Range");
    }

    // Builds a map, a view over it and the view's blocks, in that order. A cell setting changed
    // after this call is taken in by building the view again, as the first test does.
    View& Make(const Testing::MapRows& rows) {
        map = Testing::MakeTestMap(rows);
        view = std::make_unique<View>(map, settingData);
        view->GetBlockArr()->MakeBlocks(settingData);
        return *view;
    }

    View::Block& BlockAt(int x, int z) { return *view->GetBlockArr()->GetBlock(x, z); }
    // An empty handle counts as not shown, so false covers both a hidden mark and one that was
    // never made; HasMarks tells whether marks exist.
    static bool Shown(const Handle<Node>& fx) { return fx && fx->IsActive(); }

    Setting::UseMapSettingData* settingData;
    Setting::MapSetting* map = nullptr;
    std::unique_ptr<View> view;
};

TEST_F(BoardViewTest, EachMarkableBlockGetsItsMarksHiddenButTheDefaultOne) {
    Make({"...", "..."});
    // The permission changes after Make has already built the blocks, so the view and its blocks
    // are built again below.
    map->GetBlock(1, 0)->_canBlockFx = false;
    view = std::make_unique<View>(map, settingData);
    view->GetBlockArr()->MakeBlocks(settingData);

    const View::Block& block = BlockAt(0, 0);
    EXPECT_TRUE(Shown(block._defaultBlockFx));
    EXPECT_EQ(block._defaultBlockFx->Parent(), map->GetBlock(0, 0)->node());
    EXPECT_FALSE(Shown(block._deployableBlockFx));
    EXPECT_FALSE(Shown(block._undeployableBlockFx));
    EXPECT_FALSE(Shown(block._noMoreTrapRangeFx));

    EXPECT_FALSE(BlockAt(1, 0).HasMarks()) << "The cell allows no marks";
    auto handle = view->MakeBlockHandle(1, 0);
    handle->FloorUp();
    EXPECT_EQ(map->GetBlock(1, 0)->GetFloor(), 1) << "Its terrain still reaches the grid";
}

TEST_F(BoardViewTest, ChangesReachTheGridAtOnceAndTheViewOnceAFrame) {
    Make({"...", "..."});
    auto handle = view->MakeBlockHandle(2, 1);
    handle->FloorUp();
    handle->FloorUp();
    handle->SlopeUp(2, Setting::BorderDir::Top);
    EXPECT_EQ(map->GetBlock(2, 1)->GetFloor(), 2);
    EXPECT_EQ(map->GetBlock(2, 1)->_finalFloorInfo.slopePieceNumber, 1);
    // Three changes through the handle leave a single bit set, so they share one refresh of the
    // block's view.
    EXPECT_EQ(BlockAt(2, 1).Dirty(), View::Bit_BlockView);
    EXPECT_TRUE(BlockAt(2, 1)._onDirtyList);
    // No other block is changed here, so nothing may follow this one; a non-null next pointer
    // would mean a second entry.
    EXPECT_EQ(BlockAt(2, 1)._nextDirtyBlock, nullptr) << "Listed once";

    view->UpdateView();
    EXPECT_EQ(BlockAt(2, 1).Dirty(), 0);
    EXPECT_FALSE(BlockAt(2, 1)._onDirtyList);

    // A null slope clears the height as well: the floor of 2 and the slope piece both return to
    // the defaults of FloorInfo.
    handle->SetFloorSlope(nullptr);
    EXPECT_EQ(map->GetBlock(2, 1)->_finalFloorInfo, Setting::FloorInfo{});
}

TEST_F(BoardViewTest, ChangingTheTypeAlwaysClearsTheTrapLook) {
    Make({"..."});
    MapBlockSetting* cell = map->GetBlock(0, 0);
    auto handle = view->MakeBlockHandle(0, 0);
    for (const bool canChange : {true, false}) {
        cell->_canChangeType = canChange;
        // The first pass leaves DeathFall behind. Without setting Ground again, the second pass
        // could not show that a refused change keeps the old type.
        cell->_finalType = BlockType::Ground;
        handle->SetTrapOnOff(true);
        ASSERT_TRUE(cell->_hasTrapChanged);
        handle->ChangeBlockType(BlockType::DeathFall);
        EXPECT_FALSE(cell->_hasTrapChanged);
        EXPECT_EQ(cell->_finalType, canChange ? BlockType::DeathFall : BlockType::Ground);
    }
}

TEST_F(BoardViewTest, PlacementMarksFollowTheWantedState) {
    Make({"..."});
    auto handle = view->MakeBlockHandle(1, 0);
    const View::Block& block = BlockAt(1, 0);
    struct Case {
        bool onOff, canAttach, deployable, undeployable;
    };
    // The cases run on one handle in sequence, so each starts from the marks the one before it
    // left. The third, for instance, has to switch off the undeployable mark of the second, and
    // its canAttach = true shows nothing because onOff is false.
    for (const Case& c :
         {Case{true, true, true, false}, Case{true, false, false, true}, Case{false, true, false, false},
          Case{true, false, false, true}, Case{false, false, false, false}}) {
        handle->ShowDeployable(c.onOff, c.canAttach);
        view->UpdateView();
        EXPECT_EQ(Shown(block._deployableBlockFx), c.deployable) << c.onOff << c.canAttach;
        EXPECT_EQ(Shown(block._undeployableBlockFx), c.undeployable) << c.onOff << c.canAttach;
    }
    // The last case already left both marks off, and canAttach makes no difference while onOff is
    // false.
    handle->ShowDeployable(false, true);
    EXPECT_FALSE(block._onDirtyList) << "Nothing changed, so nothing is listed";
}

TEST_F(BoardViewTest, ARangeShownAgainKeepsItsMarkOn) {
    Make({"...."});
    auto a = view->MakeBlockHandle(0, 0);
    auto b = view->MakeBlockHandle(1, 0);
    a->ShowNoMoreTrapRange();
    b->ShowNoMoreTrapRange();
    view->UpdateView();
    ASSERT_TRUE(Shown(BlockAt(0, 0)._noMoreTrapRangeFx));

    // The range moves on by one block: a drops out, b stays, c comes in.
    auto c = view->MakeBlockHandle(2, 0);
    // Hiding and showing both fall between two updates. The block of b is hidden and wanted again
    // before the view acts, so its mark does not blink; the block of a is just hidden and that of
    // c just shown.
    view->HideNoMoreTrapRange();
    b->ShowNoMoreTrapRange();
    c->ShowNoMoreTrapRange();
    EXPECT_TRUE(BlockAt(1, 0).Flag() & View::Bit_NoMoreTrapRange) << "Its mark is wanted on throughout";
    EXPECT_TRUE(Shown(BlockAt(1, 0)._noMoreTrapRangeFx)) << "and is not switched off before the update";
    view->UpdateView();
    EXPECT_FALSE(Shown(BlockAt(0, 0)._noMoreTrapRangeFx));
    EXPECT_TRUE(Shown(BlockAt(1, 0)._noMoreTrapRangeFx));
    EXPECT_TRUE(Shown(BlockAt(2, 0)._noMoreTrapRangeFx));
}

TEST_F(BoardViewTest, AResetHidesThePlacementAndRangeMarksOrDestroysThemAll) {
    Make({".."});
    auto handle = view->MakeBlockHandle(0, 0);
    handle->ShowDeployable(true, true);
    handle->ShowNoMoreTrapRange();
    view->UpdateView();

    view->Reset(false);
    view->UpdateView();
    const View::Block& block = BlockAt(0, 0);
    EXPECT_TRUE(Shown(block._defaultBlockFx));
    EXPECT_FALSE(Shown(block._deployableBlockFx));
    EXPECT_FALSE(Shown(block._noMoreTrapRangeFx));

    // Destroying takes effect at once, with no UpdateView in between, and reaches block (1, 0)
    // too, which no handle here has touched.
    view->Reset(true);
    EXPECT_FALSE(block.HasMarks());
    EXPECT_FALSE(BlockAt(1, 0).HasMarks());
}

TEST_F(BoardViewTest, AnEmptyGridBuildsNothingAndItsHandlesHaveNoBlock) {
    map = Node::Create("Map")->AddComponent<Setting::MapSetting>();
    View empty(map, settingData);
    empty.GetBlockArr()->MakeBlocks(settingData);
    EXPECT_FALSE(empty.GetBlockArr()->HasBlocks());
    auto handle = empty.MakeBlockHandle(0, 0);
    EXPECT_FALSE(handle->HasBlock());
    // With no block behind it, the handle has to ignore changes, and the update that follows has
    // to cope with an empty board.
    handle->FloorUp();
    handle->ShowNoMoreTrapRange();
    empty.UpdateView();

    // Here the map does have cells, but there is no setting data to take mark prefabs from, and no
    // blocks are made.
    View noData(Testing::MakeTestMap({".."}), nullptr);
    noData.GetBlockArr()->MakeBlocks(nullptr);
    EXPECT_FALSE(noData.GetBlockArr()->HasBlocks());
    EXPECT_FALSE(noData.HasDeployableBlockFx());
}

TEST_F(BoardViewTest, TheBuildingStepMakesEveryBlock) {
    Make({"...."});
    // A second view over the same map, so that its blocks come from the coroutine and not from
    // Make.
    View slow(map, settingData);
    CoroutineTimer timer;
    bool done = false;
    // The lambda captures nothing and takes what it needs as parameters. Its references point to
    // locals of the test, which stay alive during the frames run below.
    auto step = [](View& v, const Setting::UseMapSettingData* data, CoroutineTimer* t, bool& flag) -> Task {
        co_await v.GetBlockArr()->MakeBlocksAsync(data, t);
        flag = true;
    };
    Node::Create("Runner")->AddComponent<Component>()->StartStep(step(slow, settingData, &timer, done));
    RunFrames(2);
    EXPECT_TRUE(done);
    for (int x = 0; x < 4; ++x) EXPECT_TRUE(slow.GetBlockArr()->GetBlock(x, 0)->HasMarks()) << x;
    EXPECT_TRUE(slow.HasDeployableBlockFx());
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
