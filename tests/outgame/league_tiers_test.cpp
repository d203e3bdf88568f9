// The league's tiers: the strip entries, the tier-up sequence with its first-reach gems and the season rewards.
#include "core/tables/db_tier.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "outgame/competitive/components.h"
#include "outgame/competitive/league/league_button.h"
#include "outgame/competitive/league/season_reward.h"
#include "outgame/competitive/league/tier_button.h"
#include "outgame/competitive/league/tier_up.h"
#include "outgame/competitive/league/tier_user.h"
#include "outgame/outgame_data_test.h"
#include "support/league_fixture.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;

// Twelve tiers: the first starts at nothing and gives nothing, the third gives no first-reach gems.
constexpr std::string_view kTiers =
    "id,min,L1_reward,L1_first,icon,name\n"
    "1,0,20,0,tier_iron,87000\n2,1100,30,10,tier_iron,87001\n3,1500,40,0,tier_iron,87002\n"
    "4,1600,50,20,tier_iron,87003\n5,1700,60,25,tier_iron,87004\n6,1800,70,30,tier_bronze,87005\n"
    "7,1900,80,35,tier_bronze,87006\n8,2000,90,40,tier_bronze,87007\n9,2100,100,45,tier_bronze,87008\n"
    "10,2200,110,50,tier_bronze,87009\n11,2300,120,55,tier_silver,87010\n12,2400,130,60,tier_silver,87011";

// Every test here reads its expected values from kTiers, so a changed row there changes the
// numbers below. Twelve rows matter to the season rewards, which fill two groups of five tiers and
// leave two tiers for a third group.
class LeagueTiers : public OutgameDataTest {
protected:
    LeagueTiers() {
        RegisterCompetitiveComponents();
        LoadTable<DbTier>(kTiers);
        // Only tiers 1, 2, 3, 6 and 11 have a name text. Tiers 1, 6 and 11 open the three reward
        // groups, tier 3 is the first name shown in the tier-up test, and tier 6 is the league
        // entry's reached case. A test that reads another tier's name needs its text added here.
        LoadTexts("id,english\n87000,Iron 5\n87001,Iron 4\n87002,Iron 3\n87005,Bronze 5\n87010,Silver 5\n");
        StartData();
    }

    // Builds a fresh node from the JSON on each call, so no state passes from one case to the
    // next. The component is looked up on the root node, so T must stand at the top level of the
    // JSON and not on a child.
    template <class T>
    T* Make(std::string_view name, std::string_view json) {
        return Instantiate(Templates::Build(name, Json::Parse(json).value()))->GetComponent<T>();
    }
    // Paths start at the component's own node. The helpers use what Find and GetComponent return
    // without a check, so a path has to match the names in the JSON.
    static Node* At(const Component* component, std::string_view path) { return component->node()->Find(path); }
    static std::string Text(const Component* component, std::string_view path) {
        return At(component, path)->GetComponent<Label>()->text();
    }
};

// The gem label starts as "-" so that a test can tell a label that was never written from one that
// was set. The point label starts empty for the same use.
constexpr std::string_view kEntry = R"({"TierButton": {"_icon": "$Icon", "_panel": "$Panel", "_point": "$Panel/Point",
    "_firstGem": "$Panel/Gem"}, "children": [{"name": "Icon", "Sprite": {}},
    {"name": "Panel", "children": [{"name": "Point", "Label": {}}, {"name": "Gem", "Label": {"text": "-"}}]}]})";

// Tier 1 starts at 0, so its panel is hidden and both labels keep their first texts. Tier 3 has
// L1_first 0, so only the gem label is disabled and "-" stays in it. Tier 4 has 1600 and 20, shown
// as "1,600" and "20".
TEST_F(LeagueTiers, AStripEntryShowsWhatItsTierStartsAtAndGives) {
    struct Case {
        int tierId;
        bool panel;
        std::string point;
        bool gemEnabled;
        std::string gem;
    };
    for (const Case& c :
         {Case{1, false, "", true, "-"}, Case{3, true, "1,500", false, "-"}, Case{4, true, "1,600", true, "20"}}) {
        auto* entry = Make<TierButton>("entry", kEntry);
        entry->Set(LeagueType::Racing, c.tierId);
        EXPECT_TRUE(entry->node()->IsActive()) << c.tierId;
        EXPECT_EQ(At(entry, "Panel")->IsActive(), c.panel) << c.tierId;
        EXPECT_EQ(Text(entry, "Panel/Point"), c.point) << c.tierId;
        EXPECT_EQ(At(entry, "Panel/Gem")->GetComponent<Label>()->IsEnabled(), c.gemEnabled) << c.tierId;
        EXPECT_EQ(Text(entry, "Panel/Gem"), c.gem) << c.tierId;
    }
    // Id 0 has no row in the table, and the whole entry goes out of sight instead of showing
    // blanks.
    auto* none = Make<TierButton>("entry", kEntry);
    none->Set(LeagueType::Racing, 0);
    EXPECT_FALSE(none->node()->IsActive());

    // The same tier 4 gives 0 first-reach gems here, not the 20 that its L1_first holds for
    // racing, while the starting points of 1600 hold for both leagues.
    auto* survival = Make<TierButton>("entry", kEntry);
    survival->Set(LeagueType::Survival, 4);
    EXPECT_EQ(survival->GetTierFirstGem(), 0);
    EXPECT_EQ(survival->GetTierMinPoint(), 1600);
}

constexpr std::string_view kLeagueEntry = R"({"Button": {}, "LeagueButton": {"button": "$", "tierIcon": "$Icon",
    "tierName": "$Name", "tierPoint": "$Point", "notyet": "$NotYet"}, "children": [{"name": "Icon", "Sprite": {}},
    {"name": "Name", "Label": {}}, {"name": "Point", "Label": {}}, {"name": "NotYet", "Sprite": {}}]})";

// Tier 6 starts at 1800, so 1,850 points fit it. Ids -1 and 99 are both missing from the table and
// lead to the same fallback: a fixed icon, "0" for the name and a button that takes no tap.
TEST_F(LeagueTiers, ALeagueEntryShowsItsTierOrThatThePlayerIsNotThereYet) {
    struct Case {
        int tierId;
        bool reached;
        std::string icon, name, point;  // The icon of a reached tier comes from its atlas.
    };
    for (const Case& c : {Case{6, true, "", "Bronze 5", "1,850"}, Case{-1, false, "ico_grade_br01", "0", "0"},
                          Case{99, false, "ico_grade_br01", "0", "0"}}) {
        auto* entry = Make<LeagueButton>("league", kLeagueEntry);
        // The points are 1850 in every case, so the "0" expected of an unreached tier shows that
        // the entry drops the points it was given.
        entry->SetTier(c.tierId, 1850);
        EXPECT_EQ(entry->button->IsEnabled(), c.reached) << c.tierId;
        EXPECT_NE(At(entry, "NotYet")->IsActive(), c.reached) << c.tierId;
        if (!c.reached) {
            EXPECT_EQ(At(entry, "Icon")->GetComponent<Sprite>()->spriteName(), c.icon) << c.tierId;
        }
        EXPECT_EQ(Text(entry, "Name"), c.name) << c.tierId;
        EXPECT_EQ(Text(entry, "Point"), c.point) << c.tierId;
    }
}

// point() is a value of its own: the three-argument Set writes 2400 to the label and leaves the
// stored 120 alone. The one-argument Set changes only the id, so the labels keep the row set
// before it. The points are shown without a thousands separator here, unlike in the strip.
TEST_F(LeagueTiers, ARankingRowKeepsItsPointsApartFromWhatItShows) {
    auto* row = Make<TierUser>("row", R"({"TierUser": {"userRank": "$Rank", "userName": "$Name", "userPoint": "$Point"},
        "children": [{"name": "Rank", "Label": {}}, {"name": "Name", "Label": {}}, {"name": "Point", "Label": {}}]})");
    row->point(120);
    row->Set(3, "Mira", 2400);
    row->Set(17);
    EXPECT_EQ(row->point(), 120);
    EXPECT_EQ(row->id(), 17);
    EXPECT_EQ(Text(row, "Rank") + " " + Text(row, "Name") + " " + Text(row, "Point"), "3 Mira 2400");
}

constexpr std::string_view kTierUp = R"({"name": "TierUp", "active": false,
    "TierUp": {"_tierPopup": "$Tier", "_gemUp": "$Gems"},
    "children": [{"name": "Tier", "active": false, "TierPopup": {"_icon": "$Icon", "_name": "$Name"},
                  "children": [{"name": "Icon", "Sprite": {}}, {"name": "Name", "Label": {}}]},
                 {"name": "Gems", "active": false, "GemUp": {"_upType": "GemUp", "_gemLabel": "$Count"},
                  "children": [{"name": "Count", "Label": {}}]}]})";

// Both ends of the range are queued, so 3 to 5 gives three tiers. Play shows tier 3 without a tap,
// two taps lead to 4 and 5, and the third closes the sequence and runs the callback. The extra tap
// at the end must not run it again.
TEST_F(LeagueTiers, WithoutALeagueTheTiersPlayOneATapAndTheEndRunsTheCallbackOnce) {
    auto* tierUp = Make<TierUp>("tierUp", kTierUp);
    tierUp->Set(LeagueType::Racing, 3, 5);
    EXPECT_THAT(tierUp->tierIds(), ElementsAre(3, 4, 5));

    int hidden = 0;
    tierUp->Play([&] { ++hidden; });
    EXPECT_TRUE(tierUp->IsOn());
    EXPECT_EQ(Text(tierUp, "Tier/Name"), "Iron 3");
    for (const int next : {4, 5}) {
        tierUp->Click();
        EXPECT_EQ(tierUp->playedTierId(), next);
    }
    tierUp->Click();
    EXPECT_FALSE(tierUp->IsOn());
    tierUp->Click();
    EXPECT_EQ(hidden, 1);
}

TEST_F(LeagueTiers, AnUnknownTopTierQueuesOnlyTheFirstAndNothingToShowEndsAtOnce) {
    auto* tierUp = Make<TierUp>("tierUp", kTierUp);
    tierUp->Set(LeagueType::Racing, 3, 99);
    EXPECT_THAT(tierUp->tierIds(), ElementsAre(3));

    // This Set replaces the queue of the one before: if tier 3 were still in it, Play would turn
    // the sequence on. With an empty queue Play runs the callback before it returns.
    tierUp->Set(LeagueType::Racing, 98, 99);
    int hidden = 0;
    tierUp->Play([&] { ++hidden; });
    EXPECT_FALSE(tierUp->IsOn());
    EXPECT_EQ(hidden, 1);
}

// With a league the gems are asked for one tier at a time; the tiers wait for the first answer, and a tier whose
// answer is still out waits on its own.
TEST_F(LeagueTiers, FirstReachGemsFollowTheirTierAsTheAnswersComeIn) {
    Testing::LentLeague lent(user(), Testing::LentLeague::Racing(2000, 2000));
    // The value lies just below tier 3, the first tier queued here.
    lent.league().first = 2;
    auto* tierUp = Make<TierUp>("tierUp", kTierUp);
    tierUp->Set(LeagueType::Racing, 3, 5);
    int hidden = 0;
    tierUp->Play([&] { ++hidden; });
    EXPECT_FALSE(tierUp->IsOn());

    // The gem count comes from the answer and not from the table: tier 3 has L1_first 0, yet the
    // pop-up shows the 15 given here. This first answer is also what turns the sequence on.
    tierUp->MultiplayGetFirstResponse(true, 3, 15);
    ASSERT_TRUE(tierUp->IsOn());
    EXPECT_EQ(tierUp->playedTierId(), 3);
    // With gems to show, a tier takes two taps: the first swaps the tier pop-up for the gem
    // pop-up, the second goes on to the next tier.
    tierUp->Click();
    EXPECT_TRUE(At(tierUp, "Gems")->IsActive());
    EXPECT_FALSE(At(tierUp, "Tier")->IsActive());
    EXPECT_EQ(Text(tierUp, "Gems/Count"), "15");

    tierUp->Click();
    EXPECT_EQ(tierUp->playedTierId(), 4);
    tierUp->Click();  // Tier 4's answer has not come.
    EXPECT_EQ(tierUp->playedTierId(), 4);
    // A failed answer brings no gem pop-up. The tap made while tier 4 was waiting still counts, so
    // the sequence moves to tier 5 without another one, and tier 5 then ends on a single tap.
    tierUp->MultiplayGetFirstResponse(false, 0, 0);
    EXPECT_EQ(tierUp->playedTierId(), 5);
    tierUp->Click();
    EXPECT_FALSE(tierUp->IsOn());
    EXPECT_EQ(hidden, 1);
}

// Writes one reward group with its rows R0, R1 and so on. The loop follows TierCountPerGroup, but
// the "_rewards" list names exactly five rows, so both must change together. Doubled braces are
// fmt's escape for a literal brace.
std::string GroupJson(std::string_view name) {
    std::string rows;
    for (int slot = 0; slot < SeasonReward::TierCountPerGroup; ++slot) {
        rows +=
            fmt::format(R"({}{{"name": "R{}", "active": false, "TierReward": {{"_name": "$Name", "_minPoint": "$Min",
            "_gem": "$Gem", "_check": "$Check"}}, "children": [{{"name": "Name", "Label": {{}}}},
            {{"name": "Min", "Label": {{}}}}, {{"name": "Gem", "Label": {{}}}}, {{"name": "Check", "active": false}}]}})",
                        slot > 0 ? "," : "", slot);
    }
    // The finished rows go in as an argument, and fmt does not scan arguments for braces, so their
    // single braces survive here and again when the whole group is put into the screen's JSON.
    return fmt::format(R"({{"name": "{}", "TierRewardGroup": {{"_icon": "$Icon", "_name": "$Name",
        "_rewards": ["$R0", "$R1", "$R2", "$R3", "$R4"]}},
        "children": [{{"name": "Icon", "Sprite": {{}}}}, {{"name": "Name", "Label": {{}}}}, {}]}})",
                       name, rows);
}

// Tiers 1 to 5, 6 to 10 and 11 to 12 make three groups. With 1900 points the player is in tier 7,
// which starts at exactly 1900, so the check mark belongs to group 1, slot 1.
TEST_F(LeagueTiers, TheSeasonRewardsGroupFiveTiersAndMarkThePlayersOwn) {
    Testing::LentLeague lent(user(), Testing::LentLeague::Racing(1900, 1900));
    ASSERT_EQ(lent.league().tier(), 7);
    auto* rewards = Make<SeasonReward>("rewards", fmt::format(R"({{"name": "Rewards", "active": false,
        "SeasonReward": {{"_tierGrid": "$Grid", "_groupTemplate": "$Templates/Group", "_topGroupTemplate": "$Templates/Top"}},
        "children": [{{"name": "Templates", "active": false, "children": [{}, {}]}}, {{"name": "Grid", "Grid": {{}}}}]}})",
                                                              GroupJson("Group"), GroupJson("Top")));
    int closed = 0;
    rewards->Show([&] { ++closed; });
    // The search starts at the grid, so the two templates under "Templates" are not counted. The
    // true argument takes in inactive nodes as well.
    const std::vector<TierRewardGroup*> groups = At(rewards, "Grid")->GetComponentsInChildren<TierRewardGroup>(true);
    ASSERT_EQ(groups.size(), 3u);
    const auto row = [&](int group, int slot, std::string_view part) {
        return Text(groups[group], fmt::format("R{}/{}", slot, part));
    };
    EXPECT_EQ(Text(groups[1], "Name"), "Bronze");
    // Names count down within a group: slot 0 is "Tier5" and slot 1 "Tier4". The last tier of the
    // table is the exception: tier 12 stands in slot 1 of its group and reads "Tier1".
    EXPECT_EQ(row(1, 1, "Name"), "Tier4");
    EXPECT_EQ(row(1, 1, "Min"), "1,900+");
    EXPECT_EQ(row(1, 1, "Gem"), "80");
    EXPECT_TRUE(At(groups[1], "R1/Check")->IsActive());
    EXPECT_FALSE(At(groups[1], "R2/Check")->IsActive());
    EXPECT_EQ(row(2, 1, "Name"), "Tier1");
    EXPECT_EQ(row(2, 0, "Name"), "Tier5");
    EXPECT_FALSE(At(groups[2], "R2")->IsActive());
    // Tier 11 made the last group, so it is of the normal kind.
    EXPECT_EQ(groups[2]->node()->GetComponentsInChildren<TierReward>(true).size(), 5u);

    // The second Hide finds the screen closed already and must not run the callback again.
    rewards->Hide();
    rewards->Hide();
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Ostrevan::Outgame
