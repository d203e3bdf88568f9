// The goods detail overlay, the energy pop-up and the go-to-shop suggestion in every language: each label of every
// pop-up fits its room and has all its glyphs, at 4:3 and 16:9, also with the longest goods names and amounts shown.
#include <gtest/gtest.h>

#include "app/text_fit.h"
#include "app/text_fit_tour.h"
#include "core/tables/db_shop.h"
#include "core/text/localization.h"
#include "drive/driver.h"
#include "outgame/shop/detail/goods_detail_view_v2.h"

namespace Ostrevan::Outgame {
namespace {

class GoodsDetailTextFit : public TextFitTour {
protected:
    GoodsDetailTextFit() { Run({"tap TitleEnd", "wait 2.5"}); }
};

TEST_P(GoodsDetailTextFit, OnEveryPopUp) {
    Node& screens = driver.FindNode("Outgame/Screens");
    Node* found = screens.Find("GoodsDetail");
    ASSERT_NE(found, nullptr);
    Node& overlay = *found;
    auto* view = overlay.GetComponent<GoodsDetailViewV2>();
    ASSERT_NE(view, nullptr);
    // Each notice with what it names, and each goods in the detail pop-up.
    for (const int id : DbShop::instance()->GetKeys()) {
        const ShopItem goods(id);
        if (view->ShowBuyNotification(&goods)) fit.Look(overlay);
        if (view->ShowDetail(&goods, GoodsViewV2::SharedInfo{}, false)) fit.Look(overlay);
    }
    view->Hide();
    driver.RunFrames(2);
    fit.LookAtAllOf(overlay);
    for (std::string_view popUp : {"BuyEnergy", "Suggest"}) {
        Node* node = screens.Find(popUp);
        ASSERT_NE(node, nullptr) << popUp;
        fit.LookAtAllOf(*node);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GoodsDetailTextFit, testing::ValuesIn(kLanguageNames),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace Ostrevan::Outgame
