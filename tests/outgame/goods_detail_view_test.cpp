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
        view->ResvParticles(RewardType::Gold, view->node(), 900, 0);
        view->Hide();
    }

    GoodsDetailViewV2* view = nullptr;
};

TEST_F(GoodsDetailView, ReservedParticlesKeepTheViewUpForHalfASecond) {
    CloseWithParticles();
    RunSeconds(0.3f);
    EXPECT_TRUE(view->node()->IsActive());
    RunSeconds(0.4f);
    EXPECT_FALSE(view->node()->IsActive());
}

// A new flow that starts while the last one's particles leave keeps its view.
TEST_F(GoodsDetailView, APopUpShownWhileTheLastOneClosesStays) {
    const ShopItem gold(101);
    const std::function<void()> shows[] = {
        [&] { view->Block(); },
        [&] { EXPECT_TRUE(view->ShowDetail(&gold, GoodsViewV2::SharedInfo{}, false)); },
    };
    for (const auto& show : shows) {
        CloseWithParticles();
        RunSeconds(0.2f);
        show();
        RunSeconds(1);
        EXPECT_TRUE(view->node()->IsActive());
    }
    EXPECT_TRUE(view->node()->Find("Goods")->IsActive());
}

}  // namespace
}  // namespace Ostrevan::Outgame
