// The league panel's progress marker, the gold chest and its box rows.
#include "outgame/competitive/league/league_progress.h"
#include "core/tables/db_tier.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "outgame/competitive/components.h"
#include "outgame/competitive/league/gold_chest_mode.h"
#include "outgame/competitive/league/level_up_gold_box_stat.h"
#include "outgame/league_hub.h"
#include "outgame/legacy_screens.h"
#include "outgame/outgame_data_test.h"
#include "player/server_time_util.h"
#include "support/league_fixture.h"

namespace Ostrevan::Outgame {
namespace {

class LeagueProgressTest : public OutgameDataTest {
protected:
    // The tiers begin at 0, 1100, 1200 and 1300 points, and the marker positions expected below
    // follow from these bounds.
    LeagueProgressTest() {
        RegisterCompetitiveComponents();
        LoadTable<DbTier>(
            "id,min,L1_first,icon,name\n1,0,0,tier_iron,0\n2,1100,10,tier_iron,0\n"
            "3,1200,15,tier_iron,0\n4,1300,20,tier_iron,0");
        StartData();
    }

    template <class T>
    T* Make(std::string_view json) {
        // The component has to sit on the root node of the JSON, because children are not
        // searched.
        return Instantiate(Templates::Build("made", Json::Parse(json).value()))->GetComponent<T>();
    }
    static Node* At(const Component* component, std::string_view path) { return component->node()->Find(path); }
    static std::string Text(const Component* component, std::string_view path) {
        return At(component, path)->GetComponent<Label>()->text();
    }

    // Four tier buttons one world unit apart along x, and the marker over them; the overshoot is a tenth of a unit.
    LeagueProgress* MakeProgress() {
        // The template stays under an inactive node, so just the four buttons made from it belong
        // to the row.
        Node* row = Instantiate(Templates::Build("row", Json::Parse(R"({"name": "Row", "children": [
            {"name": "Grid", "Grid": {}}, {"name": "Templates", "active": false, "children": [{"name": "Tier", "TierButton": {}}]}]})")
                                                            .value()));
        grid = std::make_unique<GridCtrl<TierButton>>(row->Find("Grid")->GetComponent<Grid>(),
                                                      row->Find("Templates/Tier")->GetComponent<TierButton>(), true);
        for (int tierId = 1; tierId <= 4; ++tierId) {
            Node* anchor = nullptr;
            // MakeItem hands the item's anchor back through its first argument, so it must run
            // before the anchor is used as scaler and moved into place.
            TierButton* button = grid->MakeItem(anchor, nullptr);
            button->SetScaler(anchor);
            button->Set(LeagueType::Racing, tierId);
            anchor->SetLocalPosition(Vec3(static_cast<float>(tierId - 1), 0, 0));
        }
        auto* progress = Make<LeagueProgress>(R"({"name": "Progress", "LeagueProgress": {"_progress": "$Marker",
            "_tierUpFx": "$Fx", "_bounce": 0.1}, "children": [{"name": "Marker"}, {"name": "Fx", "active": false}]})");
        // The progress gets a plain pointer to the grid, so the buttons must be in place and the
        // fixture must go on owning them while the marker is in use.
        progress->Init(grid.get());
        return progress;
    }
    // With the buttons at x 0 to 3, a place reads as the tier's index plus the share of that tier
    // already covered: 1250 points in tier 3 is 2 + 0.5 = 2.5.
    static float MarkerX(const LeagueProgress* progress) { return At(progress, "Marker")->Position().x; }

    // Runs the slide to its end, and gives how far the marker went either way.
    std::pair<float, float> Slide(const LeagueProgress* progress) {
        // The starting place counts towards both bounds. The marker is read only between frames,
        // so a turning point can fall between two readings, and cases compare the peak with a
        // tolerance.
        float low = MarkerX(progress), high = low;
        for (int frame = 0; frame < 120; ++frame) {
            RunFrames();
            low = std::min(low, MarkerX(progress));
            high = std::max(high, MarkerX(progress));
        }
        return {low, high};
    }

    // Kept by the fixture so that it outlives MakeProgress, whose result still points to it.
    std::unique_ptr<GridCtrl<TierButton>> grid;
};

// Tiers are given by index here, not by id. The first tier's table minimum is 0, but its share
// runs from 1000 to 1100, so 1050 gives 0.5 and 900 is held at 0. The second follows the table: 25
// of the 100 points from 1100 to 1200 is 0.25.
TEST_F(LeagueProgressTest, TheFirstTierCountsFromTheStartingPoints) {
    MakeProgress();
    const std::vector<TierButton*> buttons = grid->GetItems();
    EXPECT_EQ(LeagueProgress::GetRatioInTier(buttons, 0, 900), 0);
    EXPECT_FLOAT_EQ(LeagueProgress::GetRatioInTier(buttons, 0, 1050), 0.5f);
    EXPECT_FLOAT_EQ(LeagueProgress::GetRatioInTier(buttons, 1, 1125), 0.25f);
    EXPECT_EQ(LeagueProgress::GetRatioInTier(buttons, 3, 5000), 0);  // The top tier has no next.
}

// A climb of two tiers is a slide of 2.1 units, which at 0.5 a second would take over four: it is squeezed into one
// second, and the spring-back takes the overshoot at that speed.
TEST_F(LeagueProgressTest, ALongClimbIsSqueezedIntoASecondAndOvershootsOnce) {
    LeagueProgress* progress = MakeProgress();
    int finished = 0;
    progress->UpdateProgress(1, 1, 1000, [&] { ++finished; });
    EXPECT_EQ(finished, 1);  // The first showing never slides.
    EXPECT_EQ(MarkerX(progress), 0);

    // Tier 3 at exactly 1200 points is place 2, and the overshoot takes the marker to 2.1 first.
    // Halfway through the second it should have gone 1.05, with its completion still to come.
    progress->UpdateProgress(1, 3, 1200, [&] { ++finished; });
    RunSeconds(0.5f);
    EXPECT_NEAR(MarkerX(progress), 1.05f, 0.1f);
    EXPECT_EQ(finished, 1);
    const auto [low, high] = Slide(progress);
    EXPECT_NEAR(high, 2.1f, 0.05f);
    EXPECT_FLOAT_EQ(MarkerX(progress), 2);
    // The completion comes once per slide, after the spring-back: one from the first showing and
    // one from this climb.
    EXPECT_EQ(finished, 2);
    // Reaching a higher tier switches the effect on and enlarges the button of the tier reached,
    // which is index 2 for tier 3.
    EXPECT_TRUE(At(progress, "Fx")->IsActive());
    EXPECT_TRUE(grid->GetItem(2)->node()->Parent()->LocalScale().x > 1);
}

// 1280 points put the marker at 2.8 without a slide, and 1220 call it back to 2.2. It moves down,
// so it passes its goal by a tenth to 2.1 before it settles. The tier stays the same, so the
// effect remains off, and a null completion is accepted.
TEST_F(LeagueProgressTest, FallingPointsOvershootBackwards) {
    LeagueProgress* progress = MakeProgress();
    progress->UpdateProgress(1, 3, 1280, nullptr);
    progress->UpdateProgress(1, 3, 1220, nullptr);
    const auto [low, high] = Slide(progress);
    EXPECT_NEAR(low, 2.1f, 0.02f);
    EXPECT_FLOAT_EQ(MarkerX(progress), 2.2f);
    EXPECT_FALSE(At(progress, "Fx")->IsActive());
}

TEST_F(LeagueProgressTest, AHiddenMarkerSlidesOnceShownAndANewSlideDropsTheOld) {
    LeagueProgress* progress = MakeProgress();
    progress->UpdateProgress(1, 1, 1000, nullptr);
    progress->node()->SetActive(false);
    // Two counters tell the completions apart, because a replaced slide and a hidden one are
    // treated differently.
    int dropped = 0, finished = 0;
    progress->UpdateProgress(1, 2, 1150, [&] { ++dropped; });
    progress->UpdateProgress(1, 3, 1250, [&] { ++finished; });
    // Time alone must not move a hidden marker: both requests were made while it was off, and the
    // later one waits.
    RunSeconds(2);
    EXPECT_FLOAT_EQ(MarkerX(progress), 1.5f);  // Where the slide that waits will start: the call before it.
    progress->node()->SetActive(true);
    Slide(progress);
    EXPECT_FLOAT_EQ(MarkerX(progress), 2.5f);
    // A slide replaced by a newer one never runs its completion, so a caller cannot count on every
    // callback it passes being called.
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(finished, 1);

    // Two frames leave this slide towards 2 unfinished, so the completion that follows comes from
    // the hiding and not from arrival.
    progress->UpdateProgress(1, 3, 1200, [&] { ++finished; });
    RunFrames(2);
    progress->node()->SetActive(false);  // Hiding ends the slide, and its completion still runs.
    EXPECT_EQ(finished, 2);
}

// 150 in a box for 100 fills the bar and reads 100/100, since the label is capped along with the
// bar. A box with no room shows an empty bar and no text, which also avoids dividing by zero.
TEST_F(LeagueProgressTest, AChestGaugeNeverShowsMoreThanItsRoom) {
    auto* chest = Make<GoldChest>(R"({"GoldChest": {"gague": "$Bar", "label": "$Label"},
        "children": [{"name": "Bar", "ProgressBar": {}}, {"name": "Label", "Label": {"text": "-"}}]})");
    chest->Set(150, 100);
    EXPECT_EQ(chest->gague->value(), 1);
    EXPECT_EQ(Text(chest, "Label"), "100/100");
    chest->Set(5, 0);
    EXPECT_EQ(chest->gague->value(), 0);
    EXPECT_EQ(Text(chest, "Label"), "");
}

// A whole JSON object, because the outer braces are cut off when it is placed into the chest's
// boxes.
constexpr std::string_view kChestBox = R"({"GoldChest": {"gague": "$Bar", "label": "$Label"},
    "children": [{"name": "Bar", "ProgressBar": {}}, {"name": "Label", "Label": {}}]})";

// The braces are doubled because the text goes through fmt, while the inserted box text is taken
// as it is. The substr drops the first and last character, the box's own braces, so its members
// join the object that already holds the name.
std::string ChestJson() {
    return fmt::format(R"({{"name": "Chest", "active": false,
        "GoldChestMode": {{"goldChests": ["$Box1", "$Box2", "$Box3"], "goldPerHour": "$PerHour", "getButton": "$Get",
          "goldPrefixCanGetLabel": "$CanGet", "goldPrefixCanNotGetLabel": "$CanNotGet", "goldLabel": "$Gold",
          "getLabel": "$Get/Label", "restTimeLabel": "$Rest", "_particle": "$System", "_particleParam": {{}}}},
        "children": [{{"name": "Box1", {box}}}, {{"name": "Box2", {box}}}, {{"name": "Box3", {box}}},
          {{"name": "PerHour", "Label": {{}}}}, {{"name": "Get", "Button": {{}}, "children": [{{"name": "Label", "Label": {{}}}}]}},
          {{"name": "CanGet", "Label": {{}}}}, {{"name": "CanNotGet", "Label": {{}}}}, {{"name": "Gold", "Label": {{}}}},
          {{"name": "Rest", "RestTimeLabel": {{"_label": "$"}}, "Label": {{}}}},
          {{"name": "System", "SpriteParticleSystem": {{"_template": "$Icon"}}}},
          {{"name": "Icon", "active": false, "TweenPosition": [{{}}, {{}}], "SpriteParticle": {{"_spread": "$", "_absorb": "$:TweenPosition[1]"}}}}]}})",
                       fmt::arg("box", std::string_view(kChestBox).substr(1, kChestBox.size() - 2)));
}

// No league is lent, so the amount is 0, each box has no room and therefore a blank label, and the
// button is shut with its caption hidden. The countdown still runs, from a full 24 hours.
TEST_F(LeagueProgressTest, WithoutALeagueTheChestIsEmptyForAWholeDay) {
    LeagueHub hub;
    auto* chest = Make<GoldChestMode>(ChestJson());
    chest->Show(nullptr);
    EXPECT_EQ(Text(chest, "Gold"), "0");
    EXPECT_EQ(Text(chest, "Box1/Label"), "");
    EXPECT_FALSE(At(chest, "Get")->GetComponent<Button>()->IsEnabled());
    EXPECT_FALSE(At(chest, "Get/Label")->IsActive());
    EXPECT_TRUE(At(chest, "Rest")->IsActive());
    EXPECT_EQ(Text(chest, "Rest"), "24:00:00");
}

// Three full boxes of 100 at 2 gold a second: 7,200 an hour.
TEST_F(LeagueProgressTest, TheChestOffersItsGoldOnlyWithADefenceMap) {
    LeagueHub hub;
    // The field goldPerHourInChest is applied per second despite its name: 2 x 3600 gives the 7200
    // shown.
    Ostrevan::Testing::LentLeague lent(user(), Ostrevan::Testing::LentLeague::Racing(),
                                       {.goldPerHourInChest = 2, .maxGoldInChest = 100, .boxKeyMax = 5});
    // Nothing is stolen from any of the three boxes, so the full 3 x 100 can be offered.
    lent.league().stolenGold = {0, 0, 0};
    int closed = 0;
    auto* chest = Make<GoldChestMode>(ChestJson());
    chest->Show([&] { ++closed; });
    EXPECT_EQ(Text(chest, "PerHour"), "7200");
    EXPECT_FALSE(At(chest, "Get")->GetComponent<Button>()->IsEnabled());
    EXPECT_TRUE(At(chest, "CanNotGet")->IsActive());
    EXPECT_TRUE(At(chest, "Rest")->IsActive());

    // The chest is not told of the new map; it notices by itself while it runs, so a little over a
    // second passes before the button opens.
    lent.AddDefenseMap();
    RunSeconds(1.1f);
    EXPECT_TRUE(At(chest, "Get")->GetComponent<Button>()->IsEnabled());
    EXPECT_TRUE(At(chest, "CanGet")->IsActive());
    EXPECT_FALSE(At(chest, "CanNotGet")->IsActive());
    EXPECT_FALSE(At(chest, "Rest")->IsActive());
    EXPECT_EQ(Text(chest, "Gold"), "300");

    // Hiding the chest runs the callback of the Show before it. The second Show replaces that
    // callback with none, so the next hiding leaves the count at 1.
    chest->node()->SetActive(false);
    chest->Show(nullptr);
    chest->node()->SetActive(false);
    EXPECT_EQ(closed, 1);
}

// The gold is held back in the hub while its icons fly and is applied when they land. A failed
// answer reserves nothing.
TEST_F(LeagueProgressTest, CollectedGoldFliesToTheCountersAndCountsWhenItLands) {
    LeagueHub hub;
    auto* ui = Node::Create("Ui")->AddComponent<Testing::ScreenUi>();
    data->SetDataMngrUI(Handle<IDataMngrUI>(ui));
    Ostrevan::Testing::LentLeague lent(user());
    auto* chest = Make<GoldChestMode>(ChestJson());
    chest->Show(nullptr);
    chest->GetGoldInChestCallback(false, 35);
    EXPECT_TRUE(hub.held.empty());
    chest->GetGoldInChestCallback(true, 35);
    // Has to stop the case on failure, because the next line reads the first entry of the map.
    ASSERT_EQ(hub.held.size(), 1u);
    EXPECT_EQ(hub.held.begin()->second, 35);
    RunFrames(2);
    // Above ten gold an icon stands for ten and the rest is dropped, so 35 gives 3 icons; up to
    // ten there is one for each gold. That is why 10 gives 10 but 11 gives just 1.
    EXPECT_EQ(At(chest, "System/_alive_")->ChildCount(), 3);
    RunSeconds(2);
    EXPECT_TRUE(hub.held.empty());
    EXPECT_EQ(hub.applied.begin()->second, 35);
    EXPECT_EQ(ui->TakeShown(), std::vector<std::string>{"user false"});
    EXPECT_EQ(GoldChestMode::GetGoldParticleCount(7), 7);
    EXPECT_EQ(GoldChestMode::GetGoldParticleCount(10), 10);
    EXPECT_EQ(GoldChestMode::GetGoldParticleCount(11), 1);
}

// The row draws itself when it is made, so the league must be lent and its figures set before
// Make. Without one it shows zeros instead of failing.
TEST_F(LeagueProgressTest, ABoxRowShowsItsFillAndTheHourlyYield) {
    const std::string_view json = R"({"LevelUpGoldBoxStat": {"_goldBar": "$Bar", "_goldLabel": "$Gold",
        "_yieldLabel": "$Yield", "_goldBoxIndex": 1},
        "children": [{"name": "Bar", "ProgressBar": {}}, {"name": "Gold", "Label": {}}, {"name": "Yield", "Label": {}}]})";
    auto* bare = Make<LevelUpGoldBoxStat>(json);
    EXPECT_EQ(Text(bare, "Gold"), "0/0");
    EXPECT_EQ(Text(bare, "Yield"), "0");

    // What was stolen today comes off the box before it is capped at its room.
    Ostrevan::Testing::LentLeague lent(user(), Ostrevan::Testing::LentLeague::Racing(),
                                       {.goldPerHourInChest = 3, .maxGoldInChest = 100});
    // Only box 1 is robbed, the one this row's `_goldBoxIndex` points to. Even a whole day at 3 a
    // second brings 259,200, so a million stolen leaves it empty.
    lent.league().stolenGold = {0, 1000000, 0};
    // The theft is stamped with the present server time so that it counts as today's.
    lent.league().stolenTime = ServerTimeUtil::instance()->GetServerUnixtime();
    auto* robbed = Make<LevelUpGoldBoxStat>(json);
    EXPECT_EQ(Text(robbed, "Gold"), "0/100");
    EXPECT_EQ(At(robbed, "Bar")->GetComponent<ProgressBar>()->value(), 0);
    EXPECT_EQ(Text(robbed, "Yield"), "10800");
    // Set picks another box, here the one nobody robbed, and UpdateView then draws it: full at
    // 100/100.
    robbed->Set(0);
    robbed->UpdateView();
    EXPECT_EQ(Text(robbed, "Gold"), "100/100");
    EXPECT_EQ(At(robbed, "Bar")->GetComponent<ProgressBar>()->value(), 1);
}

}  // namespace
}  // namespace Ostrevan::Outgame
