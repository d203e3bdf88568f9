// The lessons of the older screens, each opened from its own template over the outgame with the shipped content and
// played by real taps: the arrow's way through the screen, and the id that the lesson completes at its end.
#include <gmock/gmock.h>

#include <sstream>

#include "app/past_the_welcome.h"
#include "drive/driver.h"
#include "engine/scene/templates.h"
#include "outgame/collection/deck/deck_slot.h"
#include "outgame/collection/legacy/card_button.h"
#include "outgame/shell/widgets/grid_ctrl.h"
#include "outgame/shell/widgets/outgame_tutorial.h"
#include "outgame/shop/legacy/goods_button.h"
#include "outgame/shop/legacy/shop_mode.h"
#include "player/data_mngr.h"
#include "player/user.h"

namespace Ostrevan::Outgame {
namespace {

class OlderScreenLessons : public testing::Test {
protected:
    void SetUp() override {
        driver.emplace(Driving::DriveOptions{}, output);
        PlayPastTheWelcome(*driver);
        ASSERT_TRUE(DataMngr::instance() && DataMngr::instance()->user());
        // The lobby's own lesson lies over everything, and these screens are not among its steps.
        driver->FindNode("Screens/Tutorial").SetActive(false);
    }
    Node* Open(std::string_view path, int tutorial) {
        user().tutorial = tutorial;
        Node* screen = Instantiate(Templates::Load(path), driver->FindNode("Screens").Parent());
        screen->SetActive(true);
        driver->RunFrames(3);
        return screen;
    }
    void Tap(std::string_view name, int frames = 30) {
        driver->RunLine(fmt::format("tap \"{}\"", name));
        driver->RunFrames(frames);
    }
    // The node that the arrow stands over, if it is shown.
    static const Node* Pointed(const Node& screen) {
        const Node* pointer = screen.FindDeep("GuideOverlay")->Find("Pointer");
        return pointer->IsActiveInTree() ? pointer : nullptr;
    }
    static User& user() { return *CurrentUser(); }

    std::ostringstream output;
    std::optional<Driving::Driver> driver;
};

TEST_F(OlderScreenLessons, TheFirstPurchaseIsShownWhereToConfirmAndBringsItsGems) {
    Node* shop = Open("ui/outgame/shop/older_shop", 11);
    const Node* overlay = shop->FindDeep("GuideOverlay");
    ASSERT_TRUE(overlay->IsActiveInTree());
    EXPECT_TRUE(overlay->Find("Caption")->IsActiveInTree());
    EXPECT_EQ(Pointed(*shop), nullptr) << "the panel names no goods of its own, so any may be chosen";

    user().gem = 1000;
    GoodsButton* gold = nullptr;
    for (GoodsButton* goods : shop->FindDeep("Groups")->GetComponentsInChildren<GoodsButton>()) {
        if (goods->id() == 101) gold = goods;
    }
    ASSERT_NE(gold, nullptr);
    ShopMode* panel = shop->GetComponent<ShopMode>();
    for (int group = 0; GridCtrl<GoodsButton>* ctrl = panel->GetGridCtrl(group); ++group) {
        if (gold->node()->IsUnder(ctrl->GetGridGo())) ctrl->JumpTo_x(gold->node());
    }
    gold->node()->SetName("FirstGoods");
    driver->RunFrames(2);
    Tap("FirstGoods");
    ASSERT_NE(Pointed(*shop), nullptr);
    const Node* yes = shop->FindDeep("BuyConfirm")->FindDeep("Yes");
    EXPECT_NEAR(Pointed(*shop)->Position().x, yes->Position().x, 2);
    EXPECT_GT(Pointed(*shop)->Position().y, yes->Position().y);

    Tap("BuyConfirm/Window/Body/Yes");
    EXPECT_EQ(user().tutorial, 12);
    EXPECT_EQ(user().gem, 1000 - 60 + 20);
    EXPECT_FALSE(overlay->IsActiveInTree());

    // Shown again once the lesson is done, the panel has nothing more to teach.
    shop->SetActive(false);
    shop->SetActive(true);
    driver->RunFrames(3);
    EXPECT_FALSE(overlay->IsActiveInTree());
}

TEST_F(OlderScreenLessons, TheDeckLessonLeadsToTheFirstCardAndItsInformation) {
    Node* panel = Open("ui/outgame/collection/older_character", 12);
    ASSERT_NE(panel->FindDeep("GuideOverlay"), nullptr);
    ASSERT_TRUE(panel->FindDeep("GuideOverlay")->IsActiveInTree());
    const auto pointsAt = [&](const Node* target) {
        const Node* pointer = Pointed(*panel);
        return pointer && glm::distance(Vec2(pointer->Position()), Vec2(target->Position())) < 150 &&
               pointer->Position().y >= target->Position().y - 1;
    };
    const Node* deckButton = panel->FindDeep("Modes")->Find("Deck");
    driver->RunSeconds(1);
    EXPECT_TRUE(pointsAt(deckButton));

    Tap("OlderCharacter/Modes/Deck", 60);
    const DeckSlot* first = panel->FindDeep("DeckPanel")->GetComponentInChildren<DeckSlot>();
    ASSERT_TRUE(first && first->cardButton);
    Node* card = first->cardButton->node();
    EXPECT_TRUE(pointsAt(card));
    // While the lesson runs only that card takes a tap.
    const std::vector<DeckSlot*> slots = panel->FindDeep("DeckPanel")->GetComponentsInChildren<DeckSlot>();
    ASSERT_GT(slots.size(), 1u);
    slots[1]->cardButton->node()->SetName("SecondDeckCard");
    Tap("SecondDeckCard", 60);
    EXPECT_FALSE(panel->FindDeep("DeckPanel")->Find("Info")->IsActiveInTree());
    const int gem = user().gem;
    card->SetName("FirstDeckCard");
    Tap("FirstDeckCard", 60);
    const Node* info = panel->FindDeep("DeckPanel")->Find("Info");
    ASSERT_TRUE(info && info->IsActiveInTree());
    Node* infoCard = info->Child(0);  // The cell takes the name of the card it shows.
    EXPECT_TRUE(pointsAt(infoCard));

    infoCard->SetName("InfoCard");
    Tap("InfoCard");
    EXPECT_EQ(user().tutorial, 13);
    EXPECT_EQ(user().gem, gem + 20);
    EXPECT_FALSE(panel->FindDeep("GuideOverlay")->IsActiveInTree());
}

TEST_F(OlderScreenLessons, APanelShownBeforeOrAfterItsLessonTeachesNothing) {
    for (const int tutorial : {10, 12}) {
        Node* shop = Open("ui/outgame/shop/older_shop", tutorial);
        EXPECT_FALSE(shop->FindDeep("GuideOverlay")->IsActiveInTree()) << tutorial;
        Destroy(shop);
        driver->RunFrames(1);
    }
}

}  // namespace
}  // namespace Ostrevan::Outgame
