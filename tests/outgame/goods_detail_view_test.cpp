#include <fmt/format.h>

#include "core/tables/db_shop.h"
#include "engine/audio/components.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "engine/ui/components.h"
#include "outgame/collection/components.h"
#include "outgame/shell/widgets/components.h"
#include "outgame/shop/components.h"
#include "outgame/shop/detail/goods_detail_view_v2.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Outgame {
namespace {

// The overlay's view with one detail pop-up and reward particles that fly to nowhere.
class GoodsDetailView : public Testing::WorldTest {
protected:
    GoodsDetailView() {
        RegisterUiComponents();
        RegisterAudioComponents();
        RegisterWidgetComponents();
        RegisterCollectionComponents();
        RegisterShopComponents();
        LoadTable<DbShop>("id,rewardType,costType,cost,rewardJson\n101,1,2,60,\"{\"\"gold\"\":5000}\"");
        // A bare "$" points a field at the node it stands on, so the detail node carries the
        // particle components itself. The icon has two position tweens: "$" serves for the spread
        // and "$:TweenPosition[1]" picks the second for the absorb.
        Node* root = Instantiate(Templates::Build("detail", Json::Parse(R"({"name": "Detail", "active": false,
            "GoodsDetailViewV2": {"_goodsDetail": "$Detail/Goods", "_particleResver": "$", "_waiting": "$Detail/Waiting"},
            "SpriteParticleResver": {"_particle": "$"}, "SpriteParticleIconParam": {},
            "SpriteParticleHelper": {"_system": "$System", "_goldIconParam": "$"},
            "children": [
                {"name": "Goods", "active": false, "BuyGoodsViewV2": {"_goods": "$Detail/Goods/Cell"},
                 "children": [{"name": "Cell", "GoodsViewV2": {}}]},
                {"name": "Waiting", "active": false},
                {"name": "System", "SpriteParticleSystem": {"_template": "$Icon"}},
                {"name": "Icon", "active": false, "TweenPosition": [{}, {}],
                 "SpriteParticle": {"_spread": "$", "_absorb": "$:TweenPosition[1]"}}]})")
                                                                .value()));
        view = root->GetComponent<GoodsDetailViewV2>();
    }
    ~GoodsDetailView() override { ClearTables(); }

    // Closes after a reveal that left particles to fly.
    void CloseWithParticles() {
        view->Block();
        // Reserved before Hide, because it is the waiting particles that make the close a delayed
        // one.
        view->ResvParticles(RewardType::Gold, view->node(), 900, 0);
        view->Hide();
    }

    GoodsDetailViewV2* view = nullptr;
};

TEST_F(GoodsDetailView, ReservedParticlesKeepTheViewUpForHalfASecond) {
    CloseWithParticles();
    // The two checks stand at 0.3 and 0.7 seconds after Hide, on either side of the half second,
    // so the length of a single frame does not matter.
    RunSeconds(0.3f);
    EXPECT_TRUE(view->node()->IsActive());
    RunSeconds(0.4f);
    EXPECT_FALSE(view->node()->IsActive());
}

// A new flow that starts while the last one's particles leave keeps its view.
TEST_F(GoodsDetailView, APopUpShownWhileTheLastOneClosesStays) {
    // The view is handed a pointer to this item, which lives until the test ends.
    const ShopItem gold(101);
    // Two ways a new flow can begin: blocking the screen for a request, or showing a pop-up
    // straight away. Either has to cancel the pending close.
    const std::function<void()> shows[] = {
        [&] { view->Block(); },
        [&] { EXPECT_TRUE(view->ShowDetail(&gold, GoodsViewV2::SharedInfo{}, false)); },
    };
    for (const auto& show : shows) {
        CloseWithParticles();
        // Still inside the half second, so the old close is pending when the new flow starts.
        RunSeconds(0.2f);
        show();
        // Runs well past the moment the old close was due, at 0.5 seconds, so a close that was not
        // cancelled would have hidden the view by now.
        RunSeconds(1);
        EXPECT_TRUE(view->node()->IsActive());
    }
    EXPECT_TRUE(view->node()->Find("Goods")->IsActive());
}

// Which pop-up each goods opens: the information by what the goods grant (a chest's by its order), the detail by the
// goods' kind and, for packages, the last digit of the shop id; goods that grant only currency have no information.
class GoodsPopUps : public Testing::WorldTest {
protected:
    GoodsPopUps() {
        RegisterUiComponents();
        RegisterAudioComponents();
        RegisterWidgetComponents();
        RegisterCollectionComponents();
        RegisterShopComponents();
        // The order column is filled in for the chests alone. Quotes inside the reward JSON are
        // doubled, as CSV asks.
        LoadTable<DbShop>(R"(id,rewardType,costType,cost,order,rewardJson
101,1,2,60,,"{""gold"":5000}"
501,5,2,80,,"{""scrolls"":[{""count"":2,""min"":1,""max"":3}]}"
601,6,2,80,1,"{""items"":[{""itemType"":1,""grades"":[{""id"":1,""weight"":1}]}]}"
603,6,2,260,3,"{""items"":[{""itemType"":3,""grades"":[{""id"":2,""weight"":1}]}]}"
801,8,2,100,,"{""tokens"":[{""count"":2,""min"":2,""max"":4}]}"
1001,10,2,150,,"{""buffs"":[{""type"":1}]}"
1502,15,2,500,,"{""gold"":1}"
1508,15,2,500,,"{""items"":[{""itemType"":1,""grades"":[{""id"":3,""weight"":1}]}]}"
1601,16,2,500,,"{""goldKey"":2}")");
        std::string children;
        std::string fields;
        for (std::string_view name : {"NormalChest", "MagicChest", "ScrollBox", "TokenBox", "Buffs"})
            children += fmt::format(R"({{"name": "{}", "active": false}},)", name);
        // These parts need a cell of their own because the detail shows the goods in it; the
        // information parts above are plain nodes that are just switched on.
        for (auto [field, name] : {std::pair{"_goodsDetail", "Goods"},
                                   {"_item1PackageDetail", "Weapons"},
                                   {"_itemset1PackageDetail", "Set1"}}) {
            // The comma at the end stays, since further fields follow in the template below.
            fields += fmt::format(R"("{}": "$Detail/{}",)", field, name);
            children +=
                fmt::format(R"({{"name": "{0}", "active": false, "BuyGoodsViewV2": {{"_goods": "$Detail/{0}/Cell"}},
                "children": [{{"name": "Cell", "GoodsViewV2": {{}}}}]}},)",
                            name);
        }
        // Drops the comma after the last child, which would not be valid JSON.
        children.pop_back();
        // Text inserted by fmt is not formatted again, so the braces in fields and children are
        // already single, while those written here are doubled.
        Node* root =
            Instantiate(Templates::Build("detail", Json::Parse(fmt::format(R"({{"name": "Detail", "active": false,
            "GoodsDetailViewV2": {{{} "_normalChestInfo": "$Detail/NormalChest", "_magicChestInfo": "$Detail/MagicChest",
                "_scrollBoxInfo": "$Detail/ScrollBox", "_tokenBoxInfo": "$Detail/TokenBox", "_buffInfo": "$Detail/Buffs"}},
            "children": [{}]}})",
                                                                           fields, children))
                                                       .value()));
        view = root->GetComponent<GoodsDetailViewV2>();
    }
    ~GoodsPopUps() override { ClearTables(); }

    // The one part of the view on screen, or "" when the view is closed.
    std::string Shown() const {
        if (!view->node()->IsActive()) return "";
        // Names are joined with a space, so two parts open at once give a text such as "Goods
        // Weapons" that matches no expected name.
        std::string shown;
        for (Node* part : view->node()->Children())
            if (part->IsActive()) shown += (shown.empty() ? "" : " ") + part->Name();
        return shown;
    }

    GoodsDetailViewV2* view = nullptr;
};

TEST_F(GoodsPopUps, EachGoodsOpensItsOwnInformationAndDetail) {
    // An empty text means that nothing opens and the call returns false; a null info means the
    // information is not asked for. Chest 601 has order 1 and opens the normal chest, 603 has
    // order 3 and opens the magic one. Package 1508 ends in 8 and opens the weapons, 1601 ends in
    // 1 and opens the set, and 1502 opens no detail here.
    const struct {
        int shopId;
        const char* info;
        const char* detail;
    } cases[] = {
        {101, "", "Goods"},
        {501, "ScrollBox", "Goods"},
        {601, "NormalChest", "Goods"},
        {603, "MagicChest", "Goods"},
        {801, "TokenBox", "Goods"},
        {1001, "Buffs", "Goods"},
        {1502, "", ""},
        {1508, nullptr, "Weapons"},
        {1601, "", "Set1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shopId);
        const ShopItem goods(c.shopId);
        // Each check starts from a closed view, so a part left over from the one before cannot
        // pass for the expected one. The first pass hides a view that was not shown yet.
        view->Hide();
        // A package's cell has no information button.
        if (c.info) {
            // The first character is zero just for the empty text, so the call must return true
            // exactly when a part is expected.
            EXPECT_EQ(view->ShowInfo(c.shopId), *c.info != 0);
            EXPECT_EQ(Shown(), c.info);
        }
        view->Hide();
        EXPECT_EQ(view->ShowDetail(&goods, GoodsViewV2::SharedInfo{}, false), *c.detail != 0);
        EXPECT_EQ(Shown(), c.detail);
    }
}

}  // namespace
}  // namespace Ostrevan::Outgame
