#include "engine/base/content.h"
#include "engine/base/temp_folder.h"
#include "engine/ui/atlas.h"
#include "engine/ui/components.h"
#include "engine/ui/sprite.h"
#include "outgame/shop/legacy/shop_mode.h"
#include "support/world_test.h"

namespace Ostrevan::Outgame {
namespace {

using Group = ShopMode::GoodsGroup;

// Over content of its own, without pictures: the sprite index that the backgrounds fill stays empty for the tests
// that follow.
class OlderShopLayout : public Ostrevan::Testing::WorldTest {
protected:
    OlderShopLayout() {
        Content::SetFolder(content.path());
        Atlas::Rescan();
        RegisterUiComponents();
    }
    ~OlderShopLayout() override { Content::SetFolder(shippedContent); }

    // A grid of `count` goods, `perLine` to a column, with a background behind it.
    Group MakeGroup(int count, int perLine) {
        Node* grid = Node::Create("Grid");
        auto* layout = grid->AddComponent<Grid>();
        layout->cell = {100, 100};
        layout->maxPerLine = perLine;
        for (int i = 0; i < count; ++i) Node::Create("Goods")->SetParent(grid, false);
        Group group;
        group._grid = layout;
        group._background = Node::Create("Background")->AddComponent<Sprite>();
        return group;
    }

    const Path shippedContent = Content::Folder();
    TempFolder content;
};

TEST_F(OlderShopLayout, AGroupSpansItsColumnsAndAnEmptyOneTakesNoRoom) {
    const Group five = MakeGroup(5, 4);
    const Group none = MakeGroup(0, 4);
    const float next = five.UpdatePos(10);
    EXPECT_FLOAT_EQ(next, 10 + 250);
    EXPECT_FLOAT_EQ(five._grid->node()->LocalPosition().x, 10);
    EXPECT_FLOAT_EQ(five._background->node()->LocalPosition().x, 10 - 75);
    EXPECT_EQ(five._background->width(), 250);
    EXPECT_TRUE(five._background->node()->IsActive());

    EXPECT_FLOAT_EQ(none.UpdatePos(next), next);
    EXPECT_FALSE(none._grid->node()->IsActive());
    EXPECT_FALSE(none._background->node()->IsActive());

    // No limit to a column counts as a single one.
    EXPECT_FLOAT_EQ(MakeGroup(3, 0).UpdatePos(0), 150);
}

TEST_F(OlderShopLayout, KindsWithoutAGroupGoToTheDefaultOneAndDailyAndSalesGroupsTakeNone) {
    std::vector<Group> groups(5);
    groups[0]._daily = true;
    groups[1]._rewardType = ShopRewardType::Gold;
    groups[2]._rewardType = ShopRewardType::Gem;
    groups[3]._sales = true;
    groups[4]._rewardType = ShopRewardType::None;
    const ShopMode::GoodsGroupIndexer indexer(groups);
    EXPECT_EQ(indexer.GetIndex(ShopRewardType::Gold), 1);
    EXPECT_EQ(indexer.GetIndex(ShopRewardType::Gem), 2);
    for (ShopRewardType other : {ShopRewardType::Energy, ShopRewardType::Buff, ShopRewardType::Token})
        EXPECT_EQ(indexer.GetIndex(other), 4);
    EXPECT_EQ(indexer.GetIndex(ShopRewardType::None), -1);
    EXPECT_EQ(indexer.GetIndex(ShopRewardType::Size), -1);
    EXPECT_EQ(indexer.daily(), 0);
    EXPECT_EQ(indexer.sales(), 3);

    // Without a default group, a kind without a group of its own stays off the panel.
    groups.pop_back();
    EXPECT_EQ(ShopMode::GoodsGroupIndexer(groups).GetIndex(ShopRewardType::Energy), -1);
}

}  // namespace
}  // namespace Ostrevan::Outgame
