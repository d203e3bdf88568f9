/*
 * Drives the revenge list and the battle preview on small scene trees built from JSON, and checks
 * them by what a player would see. A case writes defence logs into the lent league, calls Show or
 * UpdateSlots to turn them into rows, then reads labels, sprites and button states back. Clicks go
 * in through the row's button, and their results come out in `revenges` for a revenge taken and in
 * the hub's `calls` for a refusal. Logs are read when the rows are drawn, so a change to one needs
 * another UpdateSlots before it shows.
 */
#include "core/tables/db_card.h"
#include "outgame/collection/cards/card_skill.h"
#include "outgame/collection/deck/defense_key_up_fx.h"
#include "outgame/collection/lists/skill_tooltip.h"
#include "outgame/competitive/league_battle/minimap_mode.h"
#include "outgame/competitive/league_battle/revenge_mode.h"
#include "outgame/league_battle_fixture.h"
#include "outgame/shell/widgets/day_limit.h"
#include "support/league_fixture.h"

namespace Ostrevan::Outgame {
namespace {

using Legacy::RevengeMode;
using Legacy::RevengeSlot;
using Legacy::RevengeSlotCard;
using testing::ElementsAre;

// A list whose rows have eight deck icons, a Wyvel slot and a button.
constexpr std::string_view kList = R"({"name": "Revenge", "active": false,
  "RevengeMode": {"_grid": "$Grid", "_slotPrefab": "$Templates/Row"},
  "children": [{"name": "Grid", "Grid": {}},
    {"name": "Templates", "active": false, "children": [{"name": "Row",
      "RevengeSlot": {"_button": "$Action", "_name": "$Name", "_round": "$Round", "_playTime": "$Time",
                      "_stolenGold": "$Gold", "_myPointUpDown": "$Change", "_wyvel": "$Wyvel", "_cardGrid": "$Cards"},
      "children": [{"name": "Action", "Button": {}}, {"name": "Name", "Label": {}}, {"name": "Round", "Label": {}},
        {"name": "Time", "Label": {}}, {"name": "Gold", "Label": {}}, {"name": "Change", "Label": {}},
        {"name": "Wyvel", "RevengeSlotCard": {}},
        {"name": "Cards", "Grid": {}, "children": [
          {"name": "C1", "RevengeSlotCard": {}}, {"name": "C2", "RevengeSlotCard": {}},
          {"name": "C3", "RevengeSlotCard": {}}, {"name": "C4", "RevengeSlotCard": {}},
          {"name": "C5", "RevengeSlotCard": {}}, {"name": "C6", "RevengeSlotCard": {}},
          {"name": "C7", "RevengeSlotCard": {}}, {"name": "C8", "RevengeSlotCard": {}}]}]}]}]})";

class RevengeListTest : public Testing::LeagueBattleTest {
protected:
    // The card table has to be loaded before StartData, and the league is lent only once there is
    // a user to lend it to. Cards 201 and 202 share type 1 and fill the icon grid, while 1001 of
    // type 2 goes to the Wyvel slot.
    RevengeListTest() {
        LoadTable<DbCard>("id,type\n201,1\n202,1\n1001,2");
        StartData();
        lent.emplace(user());
        list = Make<RevengeMode>(kList);
        list->SetStartRevange([this](const LeagueLog* log) { revenges.push_back(log->enemy_name); });
    }
    // Gives back the stored log itself, not a copy, so a case can go on filling it in, or change
    // it after the list has been drawn.
    LeagueLog& AddLog(bool won, int startTime, std::string name, int type = 1) {
        LeagueLog& log = lent->AddDefenseLog(won, 1400, std::move(name));
        log.type = type;
        log.startTime = startTime;
        return log;
    }
    // Searches below Grid only, which keeps the template row under Templates out of the result.
    // Cases ask again after each redraw instead of holding on to old row pointers.
    std::vector<RevengeSlot*> Rows() const {
        std::vector<RevengeSlot*> rows;
        for (RevengeSlot* row : Part("Grid")->GetComponentsInChildren<RevengeSlot>()) rows.push_back(row);
        return rows;
    }
    static std::string RowText(const RevengeSlot* row, std::string_view name) {
        return row->node()->Find(name)->GetComponent<Label>()->text();
    }
    // Counts the icons that are switched on. All eight exist in every row, so their number alone
    // would say nothing about the deck.
    static int ShownIcons(const RevengeSlot* row) {
        int shown = 0;
        for (const RevengeSlotCard* icon : row->node()->Find("Cards")->GetComponentsInChildren<RevengeSlotCard>(true))
            shown += icon->node()->IsActive() ? 1 : 0;
        return shown;
    }

    std::optional<Ostrevan::Testing::LentLeague> lent;
    RevengeMode* list = nullptr;
    std::vector<std::string> revenges;
};

// The logs go in as 100, 300, 200, so neither the order of adding nor its reverse gives the
// expected C, B, A. The log of type 2 is the newest, yet gets no row because the lent league is of
// type 1.
TEST_F(RevengeListTest, RowsOfTheListsLeagueNewestFirst) {
    AddLog(false, 100, "A");
    AddLog(false, 300, "C");
    AddLog(true, 200, "B");
    AddLog(false, 400, "Other", 2);
    list->Show(nullptr);
    std::vector<std::string> names;
    for (const RevengeSlot* row : Rows()) names.push_back(RowText(row, "Name"));
    EXPECT_THAT(names, ElementsAre("C", "B", "A"));
}

// The hub keeps a bare pointer to its listener, so the list has to take itself off both on Hide
// and when it is destroyed while still shown; otherwise the next notice would reach a dead object.
TEST_F(RevengeListTest, TheListTakesNewsOfTheLogsOnlyWhileShown) {
    list->Show(nullptr);
    EXPECT_EQ(hub.listeners.size(), 1u);
    list->Hide();
    EXPECT_TRUE(hub.listeners.empty());
    list->Show(nullptr);
    Destroy(root);
    EXPECT_TRUE(hub.listeners.empty());
}

// The figures trace as follows: tryCount 2 reads as round 3, 75 seconds as 01:15, and 950 - 1000
// as -50. Of the two goals only {40, 5} counts as stolen; {60, 0}, whose second value is zero,
// adds nothing to the -40.
TEST_F(RevengeListTest, ALostDefenceShowsItsBattleAndTakesRevengeOnce) {
    LeagueLog& log = AddLog(false, 100, "Raider");
    log.tryCount = 2;
    log.duration = 75;
    log.goals = {{40, 5}, {60, 0}};
    log.point = 1000;
    log.resultPoint = 950;
    list->Show(nullptr);
    const RevengeSlot* row = Rows().at(0);
    EXPECT_EQ(RowText(row, "Round"), "3 Round");
    EXPECT_EQ(RowText(row, "Time"), "01:15");
    EXPECT_EQ(RowText(row, "Gold"), "-40");
    EXPECT_EQ(RowText(row, "Change"), "-50");
    EXPECT_TRUE(row->button()->IsEnabled());
    EXPECT_EQ(row->button()->normalSprite(), "bt_revenge");
    row->button()->OnClick();
    EXPECT_THAT(revenges, ElementsAre("Raider"));

    // The flag alone changes nothing on screen; the redraw reads it and shuts the button, which
    // keeps a second revenge from starting.
    log.revenge = true;
    list->UpdateSlots();
    EXPECT_FALSE(Rows().at(0)->button()->IsEnabled());
}

TEST_F(RevengeListTest, AWonDefenceAlreadyRewardedIsAGuardThatDoesNothing) {
    AddLog(true, 100, "Guarded").defenseReward = true;
    list->Show(nullptr);
    RevengeSlot* row = Rows().at(0);
    EXPECT_EQ(row->button()->normalSprite(), "bt_guard");
    EXPECT_EQ(row->button()->disabledSprite(), "bt_guardoff");
    EXPECT_FALSE(row->button()->IsEnabled());
    // Calls the handler past the disabled button, to show that the handler refuses by itself and
    // does not rely on the button being shut.
    list->OnClickRevenge(row);
    EXPECT_THAT(revenges, ElementsAre());
    EXPECT_THAT(hub.calls, ElementsAre());
}

// A won defence without its reward keeps a live button. The tap ends in the hub's message, starts
// no request, and leaves the button enabled for another try.
TEST_F(RevengeListTest, AWonDefenceTheLeagueCannotRewardNowSaysSoAndAsksNothing) {
    AddLog(true, 100, "Guarded");
    list->Show(nullptr);
    RevengeSlot* row = Rows().at(0);
    EXPECT_TRUE(row->button()->IsEnabled());
    row->button()->OnClick();
    EXPECT_THAT(hub.calls, ElementsAre("no more reward"));
    EXPECT_TRUE(row->button()->IsEnabled());

    // Only where the hub lets the screens change does it say so.
    hub.calls.clear();
    hub.canChangeMode = false;
    row->button()->OnClick();
    EXPECT_THAT(hub.calls, ElementsAre());
}

// Cards are dealt in deck order with the Wyvel card last. Eight minions fill eight icons and the
// Wyvel still gets its slot; the ninth finds no icon and ends the dealing, so the card after it is
// never reached.
TEST_F(RevengeListTest, TheDeckFillsTheIconsAndStopsWhenTheyRunOut) {
    struct Case {
        int minions;
        int shownIcons;
        bool wyvelShown;
    };
    for (const Case& test : {Case{8, 8, true}, Case{9, 8, false}, Case{3, 3, true}}) {
        // Each case starts from an empty log list, so row 0 is the deck just made and not one from
        // the round before.
        user().leagueDefenseLogs.clear();
        LeagueLog& log = AddLog(false, 100, "Deck");
        for (int minion = 0; minion < test.minions; ++minion) log.deck.emplace_back(minion % 2 ? 201 : 202);
        log.deck.emplace_back(1001);
        list->UpdateSlots();
        const RevengeSlot* row = Rows().at(0);
        EXPECT_EQ(ShownIcons(row), test.shownIcons) << test.minions;
        EXPECT_EQ(row->node()->Find("Wyvel")->IsActive(), test.wyvelShown) << test.minions;
    }
}

// The preview itself: without the league of the log it only hands back to the panel.
constexpr std::string_view kPreview = R"({"name": "Preview", "active": false,
  "MinimapMode": {"_startButton": "$Go", "_cancelButton": "$Back", "_boxGoldLabels": ["$G1", "$G2"],
                  "_maxRewardGold": "$Max", "_maxRewardPoint": "$Points"},
  "children": [{"name": "Go", "Button": {}}, {"name": "Back", "Button": {}}, {"name": "G1", "Label": {}},
               {"name": "G2", "Label": {}}, {"name": "Max", "Label": {}}, {"name": "Points", "Label": {}}]})";

// The lent league is of type 1, so a log of type 2 calls cancel at once and leaves the preview
// hidden. Each Show starts afresh: the cancelled one does not use up the tap of the next.
TEST_F(RevengeListTest, ThePreviewNeedsTheLogsLeagueAndTakesOneTap) {
    auto* preview = Make<MinimapMode>(kPreview);
    LeagueLog log;
    log.type = 2;
    log.goals = {{100, 0}, {200, 0}, {300, 0}};
    log.winPoint = 1600;
    std::vector<std::string> calls;
    preview->Show(
        &log, true, false, nullptr, [&] { calls.push_back("start"); }, [&] { calls.push_back("cancel"); });
    EXPECT_THAT(calls, ElementsAre("cancel"));
    EXPECT_FALSE(preview->node()->IsActive());

    log.type = 1;
    preview->Show(
        &log, true, false, nullptr, [&] { calls.push_back("start"); }, [&] { calls.push_back("cancel"); });
    EXPECT_EQ(Text("G2"), "200");
    EXPECT_EQ(Text("Max"), "600");  // Goals past the last label count too.
    EXPECT_EQ(Text("Points"), "100");
    // The first tap settles the preview, so the second Go and the Back after it add no call.
    Tap("Go");
    Tap("Go");
    Tap("Back");
    EXPECT_THAT(calls, ElementsAre("cancel", "start"));

    // The log still holds its goals, but with false as the second argument the reward figures all
    // read zero.
    preview->Show(&log, false, false, nullptr, nullptr, nullptr);
    EXPECT_EQ(Text("G1"), "0");
    EXPECT_EQ(Text("Max"), "0");
    EXPECT_EQ(Text("Points"), "0");
}

}  // namespace
}  // namespace Ostrevan::Outgame
