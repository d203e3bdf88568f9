/*
 * Drives the battle view from outside, by calls and by simulated time, and checks what it leaves
 * in the scene: registered pointers, music sources, warning meshes and the height of moving
 * ground. Time passes only when a test runs frames or seconds or passes a step to an update call,
 * so the expected values follow from speed times time. The ground tests share a fixture that
 * builds a small map before it makes the view, and they ask for heights through one helper.
 */
#include "battle/setup/records/map_setting.h"
#include "battle/view/alerts/alert_sector.h"
#include "battle/view/null_battle_ui.h"
#include "battle/view/sound/ingame_sound_mngr.h"
#include "battle/view/view_fixture.h"
#include "engine/render/mesh_renderer.h"

namespace Ostrevan::Ingame::View {

namespace {

using namespace Setting;

TEST_F(ViewTest, NothingPointsAtAViewThatIsGone) {
    // Inside Ui the name view means its own member, not the fixture's. ui isn't handed to
    // MakeView, so it has to exist before that call for the view to reach it.
    struct Ui : NullBattleUi {
        void SetView(IViewToUi* iView) override { view = iView; }
        IViewToUi* view = nullptr;
    } ui;
    MakeView();
    EXPECT_EQ(ui.view, &*view);
    view.reset();
    EXPECT_EQ(ui.view, nullptr);
    EXPECT_EQ(ViewHandler::instance(), nullptr);
}

TEST_F(ViewTest, TheMusicSwitchAlsoHoldsForATrackThatComesBack) {
    MakeView();
    RunFrames();
    const Asset<AudioClip> field(std::make_shared<AudioClip>());
    const Asset<AudioClip> boss(std::make_shared<AudioClip>());
    const auto* sound = root->GetComponentInChildren<IngameSoundMngr>();
    view->PlayMusic(field, true);
    for (bool musicOn : {true, false}) {
        RunSeconds(1);
        view->PlayMusic(boss, false);
        // Held as a Handle because the source is expected to be gone at the end of the round, and
        // a plain pointer couldn't tell.
        const Handle<AudioSource> bossMusic = sound->GetMusic();
        view->SetMusic(musicOn);
        RunSeconds(4);
        // The switch must act through mute alone: the volume still reaches 1 with the music off,
        // so fading and muting don't disturb each other.
        EXPECT_EQ(bossMusic->volume, 1);

        view->ResumeMusic();
        RunSeconds(1.5f);
        EXPECT_EQ(sound->GetMusic()->clip, field);
        // The switch was set while the boss track played, so the field track has to pick the
        // setting up on its return.
        EXPECT_EQ(sound->GetMusic()->mute, !musicOn);
        EXPECT_NEAR(sound->GetMusic()->volume, 0.5f, 0.02f);
        RunSeconds(2);
        EXPECT_FALSE(bossMusic);
    }
}

TEST_F(ViewTest, ASectorWarningIsAFanThatFillsByItself) {
    const auto makeSector = [](Node* parent) {
        Node* node = Node::Create("Sector", parent);
        node->AddComponent<MeshRenderer>();
        return node->AddComponent<AlertSector>();
    };
    AlertSector* sector = makeSector(root);
    sector->timeAlert = makeSector(sector->node());
    // One segment covers up to 10 degrees: 95 needs 10 of them, and 400 is cut to 360 and gives
    // 36. The sign doesn't change the count.
    const std::pair<float, int> cases[] = {{90, 9}, {95, 10}, {-95, 10}, {400, 36}};
    for (const auto& [degree, segments] : cases) {
        sector->MakeAlert(degree, 3, 2);
        const Mesh& mesh = *sector->node()->GetComponent<MeshRenderer>()->mesh;
        EXPECT_EQ(mesh.triangleCount(), segments);
        EXPECT_NEAR(AngleBetween(mesh.vertices.back().position, kForward), std::min(std::abs(degree), 360.0f) / 2,
                    0.1f);
        // The normal has to point up for -95 as well, so a negative angle mustn't turn the fan's
        // face down.
        EXPECT_GT(mesh.vertices[1].normal.y, 0.9f) << degree;
    }
    RunSeconds(1);
    EXPECT_NEAR(sector->timeAlert->node()->LocalScale().x, 0.5f, 0.02f);
    // A ratio set by hand ends the filling by time: two seconds later the scale is still exactly
    // 0.25.
    sector->ShowRatio(0.25f);
    RunSeconds(2);
    EXPECT_EQ(sector->timeAlert->node()->LocalScale().x, 0.25f);
}

// Four by four blocks of ground, one unit each.
class MovingGroundTest : public ViewTest {
protected:
    MovingGroundTest() {
        auto* map = Node::Create("Map", root)->AddComponent<MapSetting>();
        map->blockCount_x = map->blockCount_z = 4;
        map->_blockByteArrs.assign(4, {.bytes = {1, 1, 1, 1}});
        map->mapBlockMaker = root->AddComponent<MapBlockMaker>();
        map->mapBlockMaker->ground_Normal = Templates::Create("Ground");
        map->ConvertBytesToBlocks();
        map->ResetAllBlockViews();
        map->CombineMeshes();
        MakeView(map);
    }

    // Gives nothing where the view reports no moving ground, which differs from a height of 0.
    std::optional<float> GroundAt(float x, float z, float radius = 0.1f) {
        float height = 0;
        return view->TryGetGroundUpDown(1, {x, 0, z}, radius, height) ? std::optional(height) : std::nullopt;
    }
};

TEST_F(MovingGroundTest, UnitsSinkOnlyWhenAllTheGroundUnderThemFalls) {
    EXPECT_FALSE(view->HasMovingGround());
    view->StartMapBlockOffFx(1, 1);
    // The repeated call must not start a second fall; a single falling child is expected below.
    view->StartMapBlockOffFx(1, 1);
    EXPECT_TRUE(view->HasMovingGround());
    view->UpdateView(1);
    const Node* falling = root->Find("MapBlockOffFx");
    ASSERT_EQ(falling->ChildCount(), 1);
    EXPECT_EQ(falling->Child(0)->Position(), Vec3(-0.5f, -5, -0.5f));
    EXPECT_EQ(GroundAt(1.5f, 1.5f), -5);
    EXPECT_EQ(GroundAt(1.5f, 1.5f, 0.8f), -5) << "blocks that are only grazed do not hold";
    // With radius 0.1 the unit at x = 2 stands on the border of blocks 1 and 2, and block 2 still
    // holds it at 0.
    EXPECT_EQ(GroundAt(2, 1.5f), 0);
    EXPECT_EQ(GroundAt(3.5f, 1.5f), std::nullopt);

    view->UpdateView(5);
    EXPECT_EQ(GroundAt(1.5f, 1.5f), -20);
    EXPECT_EQ(falling->ChildCount(), 0);
    view->ResetHandler();
    EXPECT_EQ(GroundAt(1.5f, 1.5f), std::nullopt);
}

TEST_F(MovingGroundTest, MineTilesMoveAtTheirSpeedAndEndExactly) {
    EXPECT_FALSE(view->HasMovingGround());
    MineTileView* tiles = view->MakeMineTileView(1, -5, 1, 0, 1);
    EXPECT_TRUE(view->HasMovingGround());
    // Rises to 1 at 2 per second: 0.25 s gives 0.5, and 0.6 s would give 1.2 but stops at 1.
    tiles->StartUp(1, 2);
    view->UpdateTileView(0.25f);
    EXPECT_EQ(GroundAt(0, 0), 0.5f);
    view->UpdateTileView(0.35f);
    EXPECT_EQ(GroundAt(-2, -2), 1);
    EXPECT_EQ(GroundAt(0.1f, 0), std::nullopt);
    // Heads for 0 at -4 per second: 0.125 s takes 0.5 off the height of 1. Once 0 is reached the
    // tiles no longer count as moving ground.
    tiles->Stop(false, 0, -4);
    view->UpdateTileView(0.125f);
    EXPECT_EQ(GroundAt(0, 0), 0.5f);
    view->UpdateTileView(1);
    EXPECT_EQ(GroundAt(0, 0), std::nullopt);
}

}  // namespace

}  // namespace Ostrevan::Ingame::View
