/*
 * Checks what the growth screen shows and which taps it lets through before a purchase, after it
 * and while a request is pending. Each test sets progress and claimed levels on the profile,
 * enters through the controller and then reads labels and buttons of the built scene. The
 * controller's callbacks only count or record, so no request answers itself: a test changes the
 * profile and then calls the matching response method. That order matters, as the entries are
 * compared with the new profile right after the response.
 */
#include "core/tables/db_shop.h"
#include "core/text/local_mngr.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "engine/ui/label.h"
#include "outgame/outgame_data_test.h"
#include "outgame/shop/components.h"
#include "outgame/shop/growth/growth_ctrl_v2.h"
#include "outgame/shop/growth/growth_view_v2.h"

namespace Ostrevan::Outgame {
namespace {

// The growth screen on a real data manager, whose pack grants 250 gems at once. Purchases and claims go straight to
// the data manager, as the outgame controller would send them.
class GrowthScreen : public OutgameDataTest {
protected:
    GrowthScreen() {
        RegisterShopComponents();
        // The cost 1500 comes back as "1,500" on the buy label, and the 250 gems as "x 250" on the
        // entry of level 0.
        LoadTable<DbShop>("id,rewardType,costType,cost,rewardJson\n1701,17,2,1500,\"{\"\"gem\"\":250}\"");
        // The rows hold the strings the tests compare with; {0} takes the stage level, so level
        // 110 reads "Stage 110".
        LoadTexts("id,english\n1041,Claim\n1052,Claimed\n1054,Removes ads\n1055,No ads\n4035,At once\n4070,Stage {0}");
        Node::Create("LocalMngr")->AddComponent<LocalMngr>();
        StartData();
        view = Instantiate(Templates::Build("growth", Json::Parse(kView).value()))->GetComponent<GrowthViewV2>();
        // Nothing here calls the controller back, which leaves it waiting after a tap until the
        // test plays the answer.
        ctrl = std::make_unique<GrowthCtrlV2>(GrowthCtrlV2::Args{
            .view = view,
            .onExit = [this](bool) { ++exits; },
            .isLocked = [this] { return locked; },
            .buy = [this] { ++requests; },
            .getGrowthReward = [this](int level) { claims.push_back(level); },
        });
    }

    // Writes into the first progress entry, so StartData must have left at least one.
    void SetProgress(int mainLevel) { user().progress.front().level = mainLevel; }
    // Only adds to the profile: a second call keeps what an earlier one marked, and level 0 needs
    // no mark because it comes with the pack.
    void Own(const std::vector<int>& claimed) {
        user().SetHaveGrowthPack();
        for (int level : claimed) user().SetGrowthRewarded(level);
    }
    // Entries stand ten levels apart from level 0, so the child index is level / 10: level 110 is
    // child 11 and level 200 is child 20, the last.
    GrowthV2* Entry(int level) const { return view->node()->Find("Grid")->Child(level / 10)->GetComponent<GrowthV2>(); }
    std::string Text(const GrowthV2* entry, std::string_view part) const {
        return entry->node()->Find(part)->GetComponent<Label>()->text();
    }
    bool Shown(const GrowthV2* entry, std::string_view part) const { return entry->node()->Find(part)->IsActive(); }
    bool CanClaim(const GrowthV2* entry) const {
        return entry->node()->Find("Get")->GetComponent<Button>()->IsEnabled();
    }
    // Goes through the button's own click, so whatever reaches claims has passed the view and the
    // controller.
    void Claim(int level) { Entry(level)->node()->Find("Get")->GetComponent<Button>()->OnClick(); }
    std::string RemoveAdText() const { return view->node()->Find("RemoveAd")->GetComponent<Label>()->text(); }
    bool BuyShown() const { return view->node()->Find("Buy")->IsActive(); }

    // The grid starts empty and Level is the inactive prefab, so the children counted under Grid
    // are made by the screen itself. Ready marks a level that can be claimed, Done one that has
    // been.
    static constexpr std::string_view kView = R"({"name": "Growth", "active": false,
        "GrowthViewV2": {"_back": "$Back", "_buy": "$Buy", "_buyLabel": "$Buy/Label", "_removeAdLabel": "$RemoveAd", "_grid": "$Grid", "_prefab": "$Level"},
        "children": [
            {"name": "Back", "Button": {}, "ButtonHandler": {}},
            {"name": "Buy", "Button": {}, "ButtonHandler": {}, "children": [{"name": "Label", "Label": {}}]},
            {"name": "RemoveAd", "Label": {}, "QelLocalization": {}},
            {"name": "Grid", "Grid": {"cell": [800, 100], "maxPerLine": 1}},
            {"name": "Level", "active": false,
             "GrowthV2": {"_get": "$Get", "_getLabel": "$Get/Label", "_name": "$Name", "_reward": "$Gems", "_fx_complete": "$Ready", "_fx_rewarded": "$Done"},
             "children": [{"name": "Get", "Button": {}, "ButtonHandler": {}, "children": [{"name": "Label", "Label": {}, "QelLocalization": {}}]},
                          {"name": "Name", "Label": {}, "QelLocalization": {}}, {"name": "Gems", "Label": {}},
                          {"name": "Ready"}, {"name": "Done"}]}]})";

    GrowthViewV2* view = nullptr;
    std::unique_ptr<GrowthCtrlV2> ctrl;
    int exits = 0;
    // Read through isLocked when the controller asks, so a test can change it after Enter.
    bool locked = false;
    int requests = 0;
    std::vector<int> claims;
};

TEST_F(GrowthScreen, BeforeThePurchaseEveryLevelShowsItsGemsAndNoneCanBeClaimed) {
    SetProgress(57);
    ASSERT_TRUE(ctrl->Enter(false));
    EXPECT_TRUE(BuyShown());
    EXPECT_EQ(view->node()->Find("Buy/Label")->GetComponent<Label>()->text(), "1,500") << "the shop's price";
    EXPECT_EQ(RemoveAdText(), "Removes ads");
    // Levels 0 to 200 in steps of ten make 21 entries.
    EXPECT_EQ(view->node()->Find("Grid")->ChildCount(), 21);
    struct Case {
        int level;
        std::string name, gems;
    };
    // 100 and 110 sit on either side of the step from 300 to 400 gems; 0 and 200 are the ends of
    // the list.
    for (const Case& test :
         {Case{0, "At once", "x 250"}, Case{10, "Stage 10", "x 300"}, Case{100, "Stage 100", "x 300"},
          Case{110, "Stage 110", "x 400"}, Case{200, "Stage 200", "x 400"}}) {
        const GrowthV2* entry = Entry(test.level);
        EXPECT_EQ(entry->stageLevel(), test.level);
        EXPECT_EQ(Text(entry, "Name"), test.name);
        EXPECT_EQ(Text(entry, "Gems"), test.gems);
        EXPECT_EQ(Text(entry, "Get/Label"), "Claim");
        // Progress 57 already covers levels 0 and 10, so here it is the missing pack that keeps
        // them shut.
        EXPECT_FALSE(CanClaim(entry)) << test.level;
        EXPECT_FALSE(Shown(entry, "Ready"));
        EXPECT_FALSE(Shown(entry, "Done"));
    }
}

TEST_F(GrowthScreen, AnOwnedPackOffersTheLevelsBelowTheProgress) {
    SetProgress(57);
    Own({10, 20});
    ASSERT_TRUE(ctrl->Enter(false));
    EXPECT_FALSE(BuyShown());
    EXPECT_EQ(RemoveAdText(), "No ads");
    // Level 0 reads as claimed though Own was given only 10 and 20.
    for (int level : {0, 10, 20}) {
        EXPECT_EQ(Text(Entry(level), "Get/Label"), "Claimed") << level;
        EXPECT_TRUE(Shown(Entry(level), "Done"));
        EXPECT_FALSE(CanClaim(Entry(level)));
    }
    // What is left below 57 after 10 and 20; level 60 is the first one out of reach.
    for (int level : {30, 40, 50}) {
        EXPECT_TRUE(CanClaim(Entry(level))) << level;
        EXPECT_TRUE(Shown(Entry(level), "Ready"));
        EXPECT_FALSE(Shown(Entry(level), "Done"));
    }
    EXPECT_FALSE(CanClaim(Entry(60)));
    EXPECT_FALSE(Shown(Entry(60), "Ready"));
}

TEST_F(GrowthScreen, AClaimWaitsForItsAnswer) {
    SetProgress(57);
    Own({10, 20});
    ASSERT_TRUE(ctrl->Enter(false));
    // The first claim is still unanswered, so both the second claim and the back button are
    // dropped, not queued: claims holds 30 alone and exits stays 0.
    Claim(30);
    Claim(40);
    ctrl->OnBackClicked();
    EXPECT_THAT(claims, testing::ElementsAre(30));
    EXPECT_EQ(exits, 0);

    bool answered = false;
    // Marks the level in the profile for real. The answer comes within the call, which is why it
    // can be asserted on the next line.
    data->GetGrowthReward(30, [&](bool success) { answered = success; });
    ASSERT_TRUE(answered);
    ctrl->OnGetGrowthRewardResponse(true, 30, data->rewards);
    EXPECT_EQ(Text(Entry(30), "Get/Label"), "Claimed");
    EXPECT_FALSE(CanClaim(Entry(30)));
    // The same tap that was dropped before now goes out, so the answer has ended the wait.
    Claim(40);
    EXPECT_THAT(claims, testing::ElementsAre(30, 40));

    ctrl->OnGetGrowthRewardResponse(false, 40, {});
    EXPECT_TRUE(CanClaim(Entry(40))) << "a refused claim changes nothing";
    // No claim is pending any more, so it is the lock alone that stops this tap.
    locked = true;
    Claim(40);
    EXPECT_THAT(claims, testing::ElementsAre(30, 40)) << "nothing is asked while the owner is busy";
}

TEST_F(GrowthScreen, ThePurchaseTurnsTheOfferIntoClaims) {
    SetProgress(23);
    ASSERT_TRUE(ctrl->Enter(false));
    view->node()->Find("Buy")->GetComponent<Button>()->OnClick();
    // A second tap before the answer must not buy twice.
    view->node()->Find("Buy")->GetComponent<Button>()->OnClick();
    EXPECT_EQ(requests, 1);
    user().SetHaveGrowthPack();
    ctrl->OnBuyResponse(true, {Reward{.type = RewardType::Gem, .id = 0, .count = 250}});
    EXPECT_FALSE(BuyShown());
    EXPECT_EQ(Text(Entry(0), "Get/Label"), "Claimed");
    EXPECT_TRUE(CanClaim(Entry(10)));
    EXPECT_TRUE(CanClaim(Entry(20)));
    // Progress 23 reaches 10 and 20 but not 30.
    EXPECT_FALSE(CanClaim(Entry(30)));
    // With the purchase answered, leaving works again and also hides the view.
    ctrl->OnBackClicked();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(view->node()->IsActive());
}

TEST_F(GrowthScreen, OpensAtTheNextLevelToClaim) {
    struct Case {
        int progress;
        std::vector<int> claimed;
        // A child index, not a level: 3 stands for level 30.
        int shown;
    };
    std::vector<int> all;
    // Level 0 is left out, as the purchase itself claims it.
    for (int level = 10; level <= 200; level += 10) all.push_back(level);
    // Past level 200 the next level would be 210, which the list does not hold.
    for (const Case& test : {Case{57, {10, 20}, 3}, Case{57, {10, 20, 30, 40, 50}, 5}, Case{250, all, 20}}) {
        SetProgress(test.progress);
        // Claims pile up across the cases, so each list has to contain the one before it.
        Own(test.claimed);
        ctrl->Enter(true);
        // With 10 to 50 claimed at progress 57 the target stays at index 5, level 50, since 60 is
        // not reached yet; progress 250 ends at index 20.
        EXPECT_EQ(view->moveTargetViewIndex(), test.shown) << test.progress;
    }
}

}  // namespace
}  // namespace Ostrevan::Outgame
