// The reward box and the monthly pass's login reward in the whole game, from the title's end to the lobby.
#include <gmock/gmock.h>

#include "app/in_game.h"
#include "engine/scene/world.h"
#include "outgame/shop/box/login_reward_ctrl.h"
#include "outgame/shop/box/open_box.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

class LoginRewardInGame : public InGame {
protected:
    static OpenBox& box() { return *World::Current().FindComponent<OpenBox>(true); }
    static LoginRewardCtrl& login() { return *World::Current().FindComponent<LoginRewardCtrl>(true); }
};

// The pass's day comes as its message, then the common box, which comes down all the way since no battle came
// before it; the sequence ends once the box has gone.
TEST_F(LoginRewardInGame, TheMonthlyPassesDayComesAsAMessageAndThenTheBox) {
    Launch();
    CurrentUser()->StartPremium();
    const int gems = CurrentUser()->gem;
    int first = 0, second = 0;
    login().SetOnComplete([&] { ++first; });
    login().SetOnComplete([&] { ++second; });
    Run({"tap TitleEnd", "wait-for MonthReward/Window 3", "wait 0.5"});
    EXPECT_FALSE(box().node()->IsActiveInTree());
    EXPECT_EQ(CurrentUser()->GetMonthRewardCount(), 1);

    Run({"tap MonthReward/Window/Body/Ok", "wait 1.2"});
    ASSERT_TRUE(box().node()->IsActiveInTree());
    EXPECT_EQ(CurrentUser()->GetMonthRewardCount(), 0);
    EXPECT_EQ(CurrentUser()->gem, gems + 40);
    Run({"wait 1.5"});
    EXPECT_EQ(box().phase(), OpenBox::Phase::Open);
    EXPECT_EQ(Label("RewardBox/Stage/Reward/Slot/Gem/Plate/Count"), "40");

    // The energy has no panel: the next tap shows nothing, the one after it the summary.
    Run({"tap RewardBox/Dim", "wait 1", "tap RewardBox/Dim", "wait 1"});
    EXPECT_EQ(box().phase(), OpenBox::Phase::Summary);
    Run({"tap RewardBox/Dim", "wait 2"});
    EXPECT_FALSE(box().node()->IsActiveInTree());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(login().done());
    EXPECT_TRUE(DataMngr::instance()->rewards.empty());
}

// A box that shows only summary pages, on the scroll archive's rewards: each tap turns a page of at most ten, and the
// tap after the last page closes the box.
TEST_F(LoginRewardInGame, ASummaryOnlyBoxTurnsItsPagesByTaps) {
    Launch();
    Run({"tap TitleEnd", "wait 2.5"});
    CurrentUser()->gem = 1000;
    bool bought = false;
    DataMngr::instance()->Buy(503, [&](bool success) { bought = success; });
    ASSERT_TRUE(bought);
    const int rewards = static_cast<int>(DataMngr::instance()->rewards.size());
    ASSERT_GT(rewards, 0);
    int hidden = 0;
    box().Open(
        BoxType::BigBox, false, [&] { ++hidden; }, true);
    Run({"wait-for RewardBox/Stage/Summary 3", "wait 2"});
    EXPECT_TRUE(DataMngr::instance()->rewards.empty()) << "the whole queue is taken at once";

    int shown = 0;
    for (int page = 0; page * 10 < rewards; ++page) {
        if (page > 0) Run({"tap RewardBox/Dim", "wait 2"});
        ASSERT_EQ(box().phase(), OpenBox::Phase::Open) << "page " << page;
        int slots = 0;
        for (const Node* slot : box().node()->Find("Stage/Summary/Grid")->Children()) {
            slots += slot->IsActive();
        }
        EXPECT_EQ(slots, std::min(10, rewards - shown)) << "page " << page;
        shown += slots;
    }
    EXPECT_EQ(shown, rewards);
    Run({"tap RewardBox/Dim", "wait 2"});
    EXPECT_FALSE(box().node()->IsActiveInTree());
    EXPECT_EQ(hidden, 1);
}

// An owned card shows its skills once it has arrived; a tap on one opens its tooltip and leaves the box where it is.
TEST_F(LoginRewardInGame, AnOwnedCardShowsItsSkillsAndTheirTooltip) {
    Launch();
    Run({"tap TitleEnd", "wait 2.5"});
    DataMngr::instance()->rewards = {{.type = RewardType::Unit, .id = CurrentUser()->cards.back()->id, .count = 1},
                                     {.type = RewardType::Gem, .id = 0, .count = 5}};
    box().Open(BoxType::CommonBox, false, nullptr, false);
    Run({"wait 3"});
    ASSERT_EQ(box().phase(), OpenBox::Phase::Open);
    Run({"expect-no RewardBox/SkillTooltip/Body"});
    TapWidget("RewardBox/Stage/Skills/Icons/Skill");
    Run({"wait 0.5"});
    EXPECT_FALSE(Label("SkillTooltip/Body/Name").empty());
    EXPECT_EQ(box().phase(), OpenBox::Phase::Open);
    EXPECT_EQ(DataMngr::instance()->rewards.size(), 1u) << "the gems wait for the next tap";
}

// Without a pass the title ends straight into the lobby.
TEST_F(LoginRewardInGame, WithoutAPassNothingIsShown) {
    Launch();
    Run({"tap TitleEnd", "wait 2.5"});
    EXPECT_TRUE(login().done());
    EXPECT_FALSE(box().node()->IsActiveInTree());
    Run({"expect-no MonthReward/Window"});
}

}  // namespace
}  // namespace Ostrevan::Outgame
