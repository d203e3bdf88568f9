/*
 * Builds small screens and checks how they are batched, drawn and cut into quads. The canvas tests
 * step a frame first, because batches exist only after the widgets have been gathered, and then
 * read counters, captured pixels or the batch list. The shape test needs no screen: it fills quad
 * lists directly and measures their area.
 */
#include "engine/ui/canvas.h"

#include "engine/render/texture.h"
#include "engine/text/shaper.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_shapes.h"
#include "engine/ui/ui_fixture.h"
#include "support/screenshot.h"

namespace Ostrevan::Testing {
namespace {

class CanvasTest : public UiTest {
protected:
    Picture* AddPicture(Node* parent, Vec2 at, Vec2 size, const std::shared_ptr<Texture>& texture) {
        auto* picture = Add<Picture>(parent, at, size);
        picture->SetTexture(texture);
        return picture;
    }
    static std::shared_ptr<Texture> White() {
        return std::make_shared<Texture>("white", Image{1, 1, {255, 255, 255, 255}});
    }
    // Prepares the batches without drawing them, which is enough to bring the rebuild and shaping
    // counters up to date.
    void StepAndPrepare() {
        Step();
        Batch2D::Prepare();
    }
};

TEST_F(CanvasTest, AFullScreenTakesFewDrawCallsAndCostsNothingWhileItRests) {
    const std::array pages = {White(), White(), White()};
    std::vector<ScrollView*> lists = {AddScrollView(root), AddScrollView(root), AddScrollView(root)};
    Label* label = nullptr;
    for (int cell = 0; cell < 100; ++cell) {
        // Every fourth cell goes to the root and the rest to the three lists, 25 cells each, so
        // that batching has to cope with four parents.
        Node* parent = cell % 4 == 3 ? root : lists[cell % 4]->node();
        Node* frame = AddPicture(parent, {cell - 50, 0}, {100, 100}, pages[0])->node();
        frame->AddComponent<Button>();
        AddPicture(frame, {}, {50, 50}, pages[1 + cell % 2]);
        label = Add<Label>(frame, {}, {100, 40});
        label->SetText(std::to_string(cell));
    }
    Step();
    const DrawStats stats = TestScreen().Measure();
    // At two triangles a picture, the 200 pictures give 400, so the floor of 600 is reached only
    // if the labels are drawn as well.
    EXPECT_GE(stats.triangles, 600);
    EXPECT_LE(stats.drawCalls, 20);

    // The counters are static and keep running, so only their growth from here on is compared.
    const int rebuilds = Canvas::rebuildCount(), shapings = Shaper::requestCount();
    // The label left over from the loop belongs to cell 99 and already reads "99", so this sets an
    // equal text.
    label->SetText("99");
    lists[0]->MoveRelative({0, 20, 0});
    for (int frame = 0; frame < 5; ++frame) StepAndPrepare();
    EXPECT_EQ(Canvas::rebuildCount(), rebuilds) << "neither the same text nor scrolling is a change";
    label->SetColor({1, 0, 0, 1});
    StepAndPrepare();
    EXPECT_EQ(Canvas::rebuildCount(), rebuilds + 1);
    // A new color rebuilds the canvas but leaves the glyphs as they were, so nothing is shaped
    // again.
    EXPECT_EQ(Shaper::requestCount(), shapings);
}

TEST_F(CanvasTest, ThePictureFollowsDepthAlphaAndClipping) {
    // One pixel now covers 10 interface units. The red picture spans x 66 to 96, and the list's
    // window spans x 76 to 116 and y 34 to 74.
    Screen::SetSize(192, 108);
    Picture* red = AddPicture(root, {-150, 0}, {300, 1080}, White());
    red->SetColor({1, 0, 0, 1});
    red->depth = 1;
    ScrollView* list = AddScrollView(root);
    // More textures than one draw call holds.
    for (int layer = 0; layer < 6; ++layer) AddPicture(list->node(), {}, {2000, 2000}, White())->SetColor({0, 1, 0, 1});
    red->SetAlpha(0.5f);
    // The green pictures reach 1000 units each way, so after moving by 500 they still fill the
    // window, which itself must stay in place.
    list->MoveRelative({0, 500, 0});
    Step();

    const Image picture = TestScreen().Capture();
    const auto at = [&](int x, int y) {
        // Four bytes make a pixel and 192 pixels a row; the range stops before the fourth byte,
        // leaving alpha out.
        return std::vector<int>(&picture.pixels[4 * (y * 192 + x)], &picture.pixels[4 * (y * 192 + x) + 3]);
    };
    const auto half = testing::AllOf(testing::Ge(125), testing::Le(130));
    EXPECT_THAT(at(106, 54), testing::ElementsAre(0, 255, 0));
    EXPECT_THAT(at(106, 20), testing::ElementsAre(0, 0, 0));
    // Red at half alpha lies over opaque green, so each gives about 127. Red was added first and
    // is in front only through its depth.
    EXPECT_THAT(at(86, 54), testing::ElementsAre(half, half, 0));
}

TEST_F(CanvasTest, AClaimedDrawCallLeavesRoomForAnEffectOnEitherSide) {
    const auto texture = White();
    AddPicture(root, {}, {9, 9}, texture);
    Picture* middle = AddPicture(root, {}, {9, 9}, texture);
    AddPicture(root, {}, {9, 9}, texture);
    middle->ClaimDrawCall();
    Step();
    // The claim made before the frame is answered with a batch only after it, and the next line
    // reads through that pointer.
    ASSERT_NE(middle->ClaimDrawCall(), nullptr);
    const int queue = middle->ClaimDrawCall()->renderQueue;
    std::vector<int> queues;
    for (const Batch2D* batch : Batch2D::All()) queues.push_back(batch->renderQueue);
    // Three pictures with one texture could share a draw call; the claim splits them into three.
    // The strict bounds keep queue - 1 and queue + 1 free for an effect.
    EXPECT_THAT(queues, testing::ElementsAre(testing::Lt(queue - 1), queue, testing::Gt(queue + 1)));
}

TEST(SpriteShapes, CoverExactlyWhatTheyShould) {
    SpriteImage image{.size = {40, 40}, .border = Vec4(16)};
    const auto page = std::make_shared<Texture>("page", 1, 1, Texture::Format::Rgba);
    image.loaded = page;
    const auto area = [](const Quads& quads) {
        float sum = 0;
        for (const Quad& quad : quads) {
            // Half the cross product of the diagonals is the area of a quad, slanted ones
            // included: for 8 by 100 it is 1600 / 2 = 800. Overlapping quads would be counted
            // twice and show up in the sum.
            const Vec2 a = quad.corners[2].position - quad.corners[0].position;
            const Vec2 b = quad.corners[3].position - quad.corners[1].position;
            sum += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return sum;
    };
    Quads thin, tiled, sector;
    SpriteShapes::Sliced(thin, image, {{0, 0}, {8, 100}}, {});
    EXPECT_FLOAT_EQ(area(thin), 800) << "margins that do not fit shrink and do not overlap";
    // Neither the 40 units of the image nor the 8 between its borders divide 90 or 50 evenly, so
    // the outer pieces have to be cut.
    SpriteShapes::Tiled(tiled, image, {{0, 0}, {90, 50}}, {});
    EXPECT_FLOAT_EQ(area(tiled), 4500);
    // 0.375 of a turn is 135 degrees: one quadrant of 100 and half of the next, 50. Swept
    // clockwise from the top, it ends in the corner (10, -10).
    SpriteShapes::Radial(sector, image, {{-10, -10}, {10, 10}}, 0.375f, true, {});
    EXPECT_NEAR(area(sector), 150, 0.01f);
    EXPECT_LT(Distance(sector.back().corners[2].position, Vec2(10, -10)), 0.01f);
}

}  // namespace
}  // namespace Ostrevan::Testing
