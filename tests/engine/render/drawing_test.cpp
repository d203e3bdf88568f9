#include "engine/base/content.h"
#include "engine/base/temp_folder.h"
#include "engine/platform/screen.h"
#include "engine/render/batch_2d.h"
#include "engine/render/camera.h"
#include "engine/render/clear_of_effects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/static_batch.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "support/screenshot.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

constexpr Color kBlack{0, 0, 0}, kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

MATCHER_P(Is, color, "") {
    return Distance(arg, Vec3(color.r, color.g, color.b)) < 0.06f;
}

// The camera sees -5 to 5 both ways, at ten pixels a unit.
Camera* AddCamera() {
    auto* camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->node()->SetPosition({0, 0, -20});
    camera->orthographic = true;
    camera->clear = Camera::Clear::Color;
    return camera;
}

void Cover(Batch2D& batch, const Rect& rect, const Color& color) {
    const ColorBytes bytes = ToBytes(color);
    batch.vertices = {{rect.min, {0, 1}, bytes},
                      {{rect.min.x, rect.max.y}, {0, 0}, bytes},
                      {rect.max, {1, 0}, bytes},
                      {{rect.max.x, rect.min.y}, {1, 1}, bytes}};
    batch.indices = {0, 1, 2, 0, 2, 3};
    batch.MarkChanged();
}

// What the test screen shows at a place in the camera's view.
Vec3 At(float x, float y) {
    const Image picture = TestScreen().Capture();
    const std::uint8_t* pixel = &picture.pixels[4 * (ToInt(50 - 10 * y) * 100 + ToInt(50 + 10 * x))];
    return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
}

class DrawingTest : public WorldTest {
protected:
    DrawingTest() { Screen::SetSize(100, 100); }
    ~DrawingTest() override { Screen::SetSize(1920, 1080); }

    // Two units wide, facing the camera, in its own light.
    static std::shared_ptr<Mesh> Square(std::uint8_t glow = 255) {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetGeometry(std::array{Vec3(-1, -1, 0), Vec3(-1, 1, 0), Vec3(1, 1, 0), Vec3(1, -1, 0)},
                          std::array{0, 1, 2, 0, 2, 3}, {});
        for (Vertex& vertex : mesh->vertices) vertex.glow = glow;
        return mesh;
    }

    static MeshRenderer* AddSquare(const Vec3& at, const Color& color, Node* parent = nullptr) {
        auto* square = Node::Create("Square", parent)->AddComponent<MeshRenderer>();
        square->node()->SetLocalPosition(at);
        square->mesh = Square();
        square->material.color = color;
        return square;
    }

    // A blue square skinned to one bone, as a unit's figure is.
    static SkinnedMeshRenderer* AddFigure() {
        auto plan = std::make_shared<BodyPlan>();
        plan->bones = {{"root"}};
        auto* figure = Node::Create("Figure")->AddComponent<SkinnedMeshRenderer>();
        figure->mesh = Square();
        figure->mesh->plan = plan;
        figure->mesh->joints = {{0, 3, 0}};
        figure->material.color = kBlue;
        return figure;
    }

    Camera* camera = AddCamera();
};

TEST_F(DrawingTest, AnEffectStandsBetweenTwoBatchesAndTheClipCutsOne) {
    Batch2D front, back;
    Cover(back, {{-4, -4}, {4, 4}}, kRed);
    Cover(front, {{0, -4}, {4, 4}}, kBlue);
    front.renderQueue = 3002;
    front.clip = Clip2D{{-5, 0}, {5, 5}};
    MeshRenderer* effect = AddSquare(kZero3, kGreen);
    effect->material.shading = Material::Shading::Blend;
    effect->material.SetRenderQueue(3001);

    EXPECT_THAT(At(-2, 2), Is(kRed));
    EXPECT_THAT(At(-0.5f, 0.5f), Is(kGreen));
    EXPECT_THAT(At(0.5f, 0.5f), Is(kBlue));
    EXPECT_THAT(At(0.5f, -0.5f), Is(kGreen));
    back.sortingOrder = 1;
    EXPECT_THAT(At(0.5f, 0.5f), Is(kRed));
}

TEST_F(DrawingTest, TexturesAreUprightWhetherUpdatedOrDrawnInto) {
    Batch2D batch;
    Cover(batch, {{-5, -5}, {5, 5}}, kGreen);
    batch.textures[0] = std::make_shared<Texture>("Glyphs", 8, 8, Texture::Format::Alpha);
    EXPECT_THAT(At(3, 3), Is(kBlack));
    batch.textures[0]->Update(4, 0, 4, 4, std::vector<std::uint8_t>(16, 255).data());
    EXPECT_THAT(At(3, 3), Is(kGreen));
    EXPECT_THAT(At(3, -3), Is(kBlack));

    Camera* studio = AddCamera();
    studio->cullingMask = 1 << 9;
    studio->targetTexture = batch.textures[0] = std::make_shared<Texture>("Portrait", 64, 64, Texture::Format::Target);
    camera->SetSees(9, false);
    AddSquare({-3, 3, 0}, {})->node()->SetLayer(9);
    EXPECT_THAT(At(-3, 3), Is(kGreen));
    EXPECT_THAT(At(-3, -3), Is(kBlack));
}

// Each world opens a context of its own, so the second finds the first one's copy of the picture stale.
TEST(LoadedPicture, LetsGoOfItsPixelsOnceDrawnAndReadsThemAgainForANewContext) {
    TempFolder folder;
    const Path contentBefore = Content::Folder();
    Image picture{2, 2, {}};
    for (int pixel = 0; pixel < 4; ++pixel) picture.pixels.insert(picture.pixels.end(), {255, 0, 0, 255});
    Files::Replace(folder.path() / "red.png", picture.EncodePng());
    Content::SetFolder(folder.path());
    Screen::SetSize(100, 100);
    std::shared_ptr<Texture> red;
    for (int context = 0; context < 2; ++context) {
        World world;
        AddCamera();
        Batch2D batch;
        Cover(batch, {{-5, -5}, {5, 5}}, {1, 1, 1});
        if (!red) red = Texture::Load("red");
        ASSERT_TRUE(red);
        batch.textures[0] = red;
        EXPECT_THAT(At(0, 0), Is(kRed)) << "in context " << context;
        EXPECT_TRUE(red->pixels().empty());
    }
    Screen::SetSize(1920, 1080);
    Content::SetFolder(contentBefore);
}

TEST_F(DrawingTest, SaturationDrainsOneCameraAndNotTheOneOverIt) {
    camera->node()->AddComponent<ColorCorrection>()->saturation = 0;
    AddSquare({-3, 0, 0}, kRed);
    Camera* overlay = AddCamera();
    overlay->clear = Camera::Clear::Depth;
    overlay->cullingMask = 1 << kUiLayer;
    overlay->depth = 1;
    AddSquare({3, 0, 0}, kRed)->node()->SetLayer(kUiLayer);

    EXPECT_NEAR(At(-3, 0).x, At(-3, 0).z, 0.01);
    EXPECT_GT(At(-3, 0).x, 0.2);
    EXPECT_THAT(At(3, 0), Is(kRed));
}

TEST_F(DrawingTest, ABatchIsOneCallAndItsPiecesStayFree) {
    Node* map = Node::Create("Map");
    std::vector<MeshRenderer*> pieces;
    for (const float y : {-3, 0, 3}) pieces.push_back(AddSquare({1, y, 0}, kRed, map));
    AddSquare({100, 0, 0}, kRed, map);
    EXPECT_EQ(TestScreen().Measure().drawCalls, 3) << "the far piece is culled";
    StaticBatch::Combine(map);
    EXPECT_EQ(TestScreen().Measure().drawCalls, 1);
    EXPECT_EQ(TestScreen().Measure().triangles, 6);

    pieces[0]->node()->SetActive(false);
    pieces[1]->node()->SetLocalPosition({-3, 0, 0});
    Destroy(pieces[2]->node());
    for (const float y : {-3, 0, 3}) EXPECT_THAT(At(1, y), Is(kBlack)) << y;
    EXPECT_THAT(At(-3, 0), Is(kRed));

    pieces[0]->node()->SetActive(true);
    map->SetPosition({3, 0, 0});
    EXPECT_THAT(At(4, -3), Is(kRed));
    EXPECT_EQ(TestScreen().Measure().drawCalls, 2);
}

TEST_F(DrawingTest, BatchedSceneryCastsAShadowThatGoesWithIt) {
    camera->clear = Camera::Clear::Sky;
    camera->node()->SetPosition({0, 20, 0});
    camera->node()->SetEulerAngles({90, 0, 0});
    Node* map = Node::Create("Map");
    map->SetEulerAngles({90, 0, 0});
    MeshRenderer* ground = AddSquare(kZero3, {}, map);
    ground->mesh = Square(0);
    ground->node()->SetLocalScale(Vec3(5));
    MeshRenderer* roof = AddSquare({-2.5f, -2, -4.25f}, {}, map);  // toward the sun from the origin
    StaticBatch::Combine(map);

    const float sunny = At(3, -3).x;
    EXPECT_LT(At(0, 0).x, sunny - 0.1f);
    roof->node()->SetActive(false);
    EXPECT_NEAR(At(0, 0).x, sunny, 0.02);
}

TEST_F(DrawingTest, AFigureFlashesAlsoWhenCombinedAndEffectsShareACall) {
    SkinnedMeshRenderer* figure = AddFigure();
    figure->SetEnabled(false);
    Node::Create("Crowd")->AddComponent<SkinnedMeshRenderer>()->SetCombined({figure});
    for (const Material::Shading shading :
         {Material::Shading::Glow, Material::Shading::Blend, Material::Shading::Glow}) {
        auto* particles = Node::Create("Sparks")->AddComponent<ParticleSystem>();
        particles->material.shading = shading;
        particles->burst = 10;
    }
    RunFrames();

    figure->Flash();
    EXPECT_GT(At(0, 3).x, 0.7);
    RunSeconds(0.25f);
    EXPECT_THAT(At(0, 3), Is(kBlue));
    EXPECT_EQ(TestScreen().Measure().drawCalls, 2);
    EXPECT_EQ(TestScreen().Measure().triangles, 62);
}

// Blows that fall without a pause make a figure blink: between flashes it is seen in its own colour.
TEST_F(DrawingTest, AFigureStruckWithoutPauseBlinksRatherThanStaysWhite) {
    SkinnedMeshRenderer* figure = AddFigure();
    RunFrames();

    figure->Flash();
    EXPECT_GT(At(0, 3).x, 0.7);
    RunSeconds(0.25f);
    figure->Flash();  // too soon after the last flash
    EXPECT_THAT(At(0, 3), Is(kBlue));
    RunSeconds(0.5f);
    figure->Flash();
    EXPECT_GT(At(0, 3).x, 0.7);
}

// A figure drawn after the solid world, with an overlay drawn just before it that shows where something hides it.
TEST_F(DrawingTest, AFigureHiddenByWhatStandsWellInFrontOfItShowsItsSilhouetteThere) {
    SkinnedMeshRenderer* figure = AddFigure();
    figure->node()->SetPosition({0, -3, 0});
    figure->material.SetRenderQueue(Material::kSolidQueue + 2);
    figure->overlays.push_back({.color = kRed, .queue = Material::kSolidQueue + 1, .behind = true});
    MeshRenderer* wall = AddSquare({-1, 0, -5}, kGreen);
    MeshRenderer* nearlyTouching = AddSquare({1.5f, 0, -0.1f}, kGreen);

    const Vec3 behind = At(-0.5f, 0);  // a tint over the wall that hides it, which shows through a little
    EXPECT_GT(behind.x, 0.5f);
    EXPECT_GT(behind.y, 0.1f);
    EXPECT_LT(behind.y, 0.5f);
    EXPECT_LT(behind.z, 0.05f);
    EXPECT_THAT(At(-1.5f, 0), Is(kGreen));
    EXPECT_THAT(At(0.25f, 0), Is(kBlue));
    EXPECT_THAT(At(0.75f, 0), Is(kGreen));  // too close in front of it to hide it
    EXPECT_EQ(TestScreen().Measure().drawCalls, 4);

    // Where nothing hides it, it is drawn as it would be without the overlay.
    wall->SetEnabled(false);
    nearlyTouching->SetEnabled(false);
    const Vec3 seen = At(-0.5f, 0);
    EXPECT_THAT(seen, Is(kBlue));
    figure->overlays.clear();
    EXPECT_EQ(At(-0.5f, 0), seen);
}

// A flash that yields grows faint where it crosses a figure kept clear, and keeps its light beside it; so does a big
// one whose middle stands beside the figure but whose body lies over it. One that does not yield, and any once the
// figure is no longer kept clear, shine over it in full.
TEST_F(DrawingTest, AFlashThatYieldsGrowsFaintOverAFigureKeptClear) {
    auto* figure = Node::Create("Figure")->AddComponent<ClearOfEffects>();
    figure->node()->SetPosition({0, -3, 0});
    figure->height = 2;
    const auto addFlash = [](const Vec3& at, bool yields) {
        auto* flash = Node::Create("Flash")->AddComponent<ParticleSystem>();
        flash->node()->SetPosition(at);
        flash->material.onTop = true;
        flash->material.yields = yields;
        flash->burst = 1;
        flash->life = Vec2(100);
        flash->colors = {Color(1, 1, 1)};
        return flash;
    };
    addFlash({0, -2, 0}, true);
    addFlash({3, -2, 0}, true);
    ParticleSystem* steady = addFlash({0, 2, 0}, false);
    RunFrames();
    EXPECT_NEAR(At(0, -2).x, figure->faint, 0.05);
    EXPECT_GT(At(3, -2).x, 0.9f);
    EXPECT_GT(At(0, 2).x, 0.9f);

    // A puff 2.4 wide beside the figure's edge, 0.8 out: its near half covers the figure's side.
    ParticleSystem* beside = addFlash({1.5f, -2, 0}, true);
    beside->size = Vec2(2.4f);
    RunFrames();
    EXPECT_NEAR(At(0.6f, -2).x, figure->faint, 0.05);
    beside->node()->SetActive(false);

    steady->node()->SetPosition({0, -2, 0});
    EXPECT_GT(At(0, -2).x, 0.9f);
    steady->node()->SetActive(false);
    figure->SetEnabled(false);
    EXPECT_GT(At(0, -2).x, 0.9f);
}

// A trail that yields fades along the stretch of it that crosses a figure kept clear, and keeps its light on each
// side.
TEST_F(DrawingTest, ATrailThatYieldsGrowsFaintOverAFigureKeptClear) {
    auto* figure = Node::Create("Figure")->AddComponent<ClearOfEffects>();
    figure->node()->SetPosition({0, -3, 0});
    figure->height = 2;
    figure->width = 0.5f;
    auto* trail = Node::Create("Streak")->AddComponent<TrailRenderer>();
    trail->time = 100;
    trail->width = 0.6f;
    trail->colors = {Color(1, 1, 1)};
    trail->material.onTop = true;
    trail->material.yields = true;
    for (float x = -4; x <= 4; x += 0.25f) {
        trail->node()->SetPosition({x, -2, 0});
        RunFrames();
    }
    EXPECT_LT(At(0, -2).x, figure->faint + 0.1f);
    EXPECT_GT(At(-3, -2).x, 0.9f);
    EXPECT_GT(At(3, -2).x, 0.9f);

    trail->material.yields = false;
    EXPECT_GT(At(0, -2).x, 0.9f);
}

}  // namespace
}  // namespace Ostrevan::Testing
