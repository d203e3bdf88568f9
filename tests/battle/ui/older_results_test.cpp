// The two result screens that came before IngameResultV2, and the map editor tutorial's step that waits on a result.
// The battle UI opens neither; they serve any template that still carries them, so they are played here from a small
// one of each.
#include <gtest/gtest.h>

#include <stdexcept>

#include "battle/ui/results/components.h"
#include "battle/ui/results/ingame_result_multi.h"
#include "battle/ui/results/ingame_result_single.h"
#include "battle/ui/results/ingame_result_v2.h"
#include "battle/ui/results/league_player.h"
#include "battle/ui/results/map_tutorial_ingame_result.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/components.h"
#include "engine/ui/label.h"
#include "outgame/shell/widgets/components.h"
#include "outgame/shell/widgets/outgame_tutorial.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

using namespace Ingame::UI;

// All three faces start inactive, so a face that a test finds shown was switched on by the screen.
// Retry and revive belong to the defeat alone.
constexpr std::string_view kSingle = R"({"name": "Result",
    "IngameResultSingle": {"_win": {"root": "$Win", "ok": "$Win/Ok", "stageName": "$Win/Name"},
                           "_noRewardWin": {"root": "$Plain", "ok": "$Plain/Ok", "stageName": "$Plain/Name"},
                           "_defeat": {"root": "$Defeat", "ok": "$Defeat/Ok", "stageName": "$Defeat/Name",
                                       "retry": "$Defeat/Retry", "revive": "$Defeat/Revive"}},
    "children": [
        {"name": "Win", "active": false, "children": [{"name": "Ok", "Button": {}}, {"name": "Name", "Label": {}}]},
        {"name": "Plain", "active": false, "children": [{"name": "Ok", "Button": {}}, {"name": "Name", "Label": {}}]},
        {"name": "Defeat", "active": false, "children": [{"name": "Ok", "Button": {}}, {"name": "Name", "Label": {}},
                                                          {"name": "Retry", "Button": {}},
                                                          {"name": "Revive", "Button": {}}]}]})";

// Each LeaguePlayer says "$Name" and "$Point" and means the labels under its own node, so the same
// two paths serve three players. The plain win has neither time nor league info, and the deck at
// the end, unlike the faces, is not marked inactive.
constexpr std::string_view kMulti = R"({"name": "League",
    "IngameResultMulti": {"_win": {"root": "$Win", "ok": "$Win/Ok", "myLeagueInfo": "$Win/Me", "time": "$Win/Time"},
                          "_noRewardWin": {"root": "$Plain", "ok": "$Plain/Ok"},
                          "_defeat": {"root": "$Defeat", "ok": "$Defeat/Ok", "retry": "$Defeat/Retry",
                                      "deck": "$Defeat/Deck", "myLeagueInfo": "$Defeat/Me",
                                      "enemyLeagueInfo": "$Defeat/Foe", "time": "$Defeat/Time"},
                          "_ingameDeck": "$Deck"},
    "children": [
        {"name": "Win", "active": false, "children": [
            {"name": "Ok", "Button": {}}, {"name": "Time", "Label": {}},
            {"name": "Me", "LeaguePlayer": {"nameLabel": "$Name", "pointLabel": "$Point"},
             "children": [{"name": "Name", "Label": {}}, {"name": "Point", "Label": {}}]}]},
        {"name": "Plain", "active": false, "children": [{"name": "Ok", "Button": {}}]},
        {"name": "Defeat", "active": false, "children": [
            {"name": "Ok", "Button": {}}, {"name": "Retry", "Button": {}}, {"name": "Deck", "Button": {}},
            {"name": "Time", "Label": {}},
            {"name": "Me", "LeaguePlayer": {"nameLabel": "$Name", "pointLabel": "$Point"},
             "children": [{"name": "Name", "Label": {}}, {"name": "Point", "Label": {}}]},
            {"name": "Foe", "LeaguePlayer": {"nameLabel": "$Name", "pointLabel": "$Point"},
             "children": [{"name": "Name", "Label": {}}, {"name": "Point", "Label": {}}]}]},
        {"name": "Deck"}]})";

// The map editor tutorial's step that waits on the result of a test play, then one with no result to wait on.
constexpr std::string_view kTutorial = R"({"name": "Chain",
    "children": [
        {"name": "Wait", "MapTutorialIngameResult": {"_resultMulti": "$Result", "_nextTutorial": "$Skip"}},
        {"name": "Skip", "MapTutorialIngameResult": {}},
        {"name": "Result", "IngameResultV2": {"_exitButton": "$Result/Exit"},
         "children": [{"name": "Exit", "Button": {}}]},
        {"name": "Overlay", "OutgameTutorialUI": {"_arrowTr": "$Overlay/Arrow"}, "children": [{"name": "Arrow"}]}]})";

// Before any other test of this program makes a world, so that the first registration of these classes is theirs.
struct Registered : testing::Environment {
    void SetUp() override {
        RegisterUiComponents();
        RegisterResultComponents();
        Outgame::RegisterWidgetComponents();
    }
};
// googletest takes ownership of the object, so nothing here deletes it. The constant exists for
// its initialiser, which adds the environment at static initialisation, ahead of the tests.
const testing::Environment* const kRegistered = testing::AddGlobalTestEnvironment(new Registered);

class OlderResults : public WorldTest {
protected:
    OlderResults() {
        // The environment has made these calls already and each test repeats them, so registering
        // must bear being done more than once.
        RegisterUiComponents();
        RegisterResultComponents();
        Outgame::RegisterWidgetComponents();
    }

    // Builds the template under `path`, makes an instance of it and lets frames pass, so that its
    // components have started before a test talks to them. Callers assert the returned component
    // before use; `root` stays set for the helpers below.
    template <class Screen>
    Screen* Open(std::string_view path, std::string_view description) {
        root = Instantiate(Templates::Build(path, Json::Parse(description).value()));
        RunFrames();
        return root->GetComponent<Screen>();
    }
    // Throws instead of returning null, so a mistyped path, or a call before Open, fails the test
    // with the path in the message and not with a crash. The helpers below rely on this and use
    // the node unchecked.
    Node& At(std::string_view path) const {
        Node* found = root ? root->Find(path) : nullptr;
        if (!found) throw std::runtime_error(fmt::format("no {}", path));
        return *found;
    }
    bool Shown(std::string_view path) const { return At(path).IsActiveInTree(); }
    // Fires the event itself and asks neither whether the button is shown nor whether it is
    // enabled. A second click therefore still reaches the screen, which has to refuse it on its
    // own.
    void Click(std::string_view path) const { At(path).GetComponent<Button>()->onClick.Invoke(); }
    std::string Text(std::string_view path) const { return At(path).GetComponent<Label>()->text(); }

    Node* root = nullptr;
};

TEST_F(OlderResults, TheStageScreenShowsOneFaceAndLeavesOnce) {
    auto* screen = Open<IngameResultSingle>("single", kSingle);
    ASSERT_TRUE(screen);
    int quits = 0, retries = 0, revivals = 0;
    screen->SetButtonHandlers([&] { ++quits; }, [&] { ++retries; }, [&] { ++revivals; });
    screen->SetStageName("Mossy Ford");
    // The name is read from a face that is still hidden: the screen fills its labels before it
    // knows which face it will show.
    EXPECT_EQ(Text("Defeat/Name"), "Mossy Ford");

    // Without a data manager there is no reward queue, so a win shows the plain face.
    screen->ShowResult(true, 40, true);
    EXPECT_TRUE(Shown("Plain") && !Shown("Win") && !Shown("Defeat"));

    // On a defeat the last argument decides whether revive is offered: it is hidden here and shown
    // when the defeat comes again with true.
    screen->ShowResult(false, 40, false);
    EXPECT_TRUE(Shown("Defeat") && !Shown("Plain"));
    EXPECT_FALSE(Shown("Defeat/Revive"));
    // Retry comes first and uses up the one choice, so the click on Ok that follows must count for
    // nothing.
    Click("Defeat/Retry");
    Click("Defeat/Ok");
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(quits, 0) << "one choice is taken until the screen is shown again";

    // Without a fresh start the retry above would still stand in the way of the click on revive.
    screen->ClearWaitOnExit();
    screen->ShowResult(false, 40, true);
    EXPECT_TRUE(Shown("Defeat/Revive"));
    Click("Defeat/Revive");
    EXPECT_EQ(revivals, 1);
    EXPECT_TRUE(log.problems.empty());
}

TEST_F(OlderResults, TheLeagueScreenQuitsOnceAndOffersRetryAndDeckOutsideTheLeague) {
    auto* screen = Open<IngameResultMulti>("multi", kMulti);
    ASSERT_TRUE(screen);
    int quits = 0, retries = 0;
    screen->SetButtonHandlers([&] { ++quits; }, [&] { ++retries; });
    screen->SetLeaguePlayerInfo("Ada", 1, 1500, "Brom", 1, 900);
    EXPECT_EQ(Text("Defeat/Me/Name"), "Ada");
    // Points of a thousand and more are grouped: 1500 reads "1,500", while 900 stays as it is.
    EXPECT_EQ(Text("Defeat/Me/Point"), "1,500");
    EXPECT_EQ(Text("Defeat/Foe/Point"), "900");

    screen->ShowResult(true, "1:05", false);
    EXPECT_TRUE(Shown("Plain") && !Shown("Defeat"));
    // The button is that of the face on show, here the plain one; after the defeat below the same
    // call gives the defeat's.
    EXPECT_EQ(screen->GetActiveOkButton(), &At("Plain/Ok"));

    // With no scene manager no points change, and without a tutorial the player may retry or change his deck.
    screen->ShowResult(false, "2:10", false);
    EXPECT_TRUE(Shown("Defeat") && Shown("Defeat/Retry") && Shown("Defeat/Deck"));
    EXPECT_EQ(Text("Defeat/Time"), "2:10");
    EXPECT_EQ(screen->GetActiveOkButton(), &At("Defeat/Ok"));
    // The template does not hide the deck, so it is the screen that has put it away until the
    // player asks for it.
    EXPECT_FALSE(Shown("Deck"));
    // Opening the deck is not a choice that leaves: the click on Ok below still quits.
    Click("Defeat/Deck");
    EXPECT_TRUE(Shown("Deck"));

    // Only the first of these three clicks counts: neither the second Ok nor the retry gets
    // through.
    Click("Defeat/Ok");
    Click("Defeat/Ok");
    Click("Defeat/Retry");
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(retries, 0);
    // The buttons of the faces that are not on show go off too.
    for (const char* button : {"Win/Ok", "Plain/Ok", "Defeat/Ok", "Defeat/Retry", "Defeat/Deck"})
        EXPECT_FALSE(At(button).GetComponent<Button>()->IsEnabled()) << button;
    EXPECT_TRUE(log.problems.empty());
}

TEST_F(OlderResults, TheTutorialPointsAtTheResultsExitOnceItShowsAndHandsOnWhenItCloses) {
    Open<Component>("tutorial", kTutorial);
    auto* wait = At("Wait").GetComponent<MapTutorialIngameResult>();
    auto* result = At("Result").GetComponent<IngameResultV2>();
    auto* overlay = At("Overlay").GetComponent<Outgame::OutgameTutorialUI>();
    ASSERT_TRUE(wait && result && overlay);
    wait->SetTutorialUI(overlay, wait);
    wait->PlayTutorial();
    EXPECT_FALSE(overlay->HasArrowTarget());

    wait->ResultOkEnabled();  // what the result calls once its buttons have come in
    // 0.1 seconds are too few and 0.3 in all are enough, so the delay may be tuned between these
    // without touching the test.
    RunSeconds(0.1f);
    EXPECT_FALSE(overlay->HasArrowTarget()) << "the arrow waits for the buttons to settle";
    RunSeconds(0.2f);
    EXPECT_TRUE(overlay->HasArrowTarget());
    EXPECT_EQ(result->GetActiveOkButton(), &At("Result/Exit"));

    // Closing the result hands on; the next step has no result and passes the chain's end.
    At("Result").SetActive(false);
    // These frames let the waiting step see that the result has closed.
    RunFrames();
    // The result is opened again and the old arrow taken down, so that a missing arrow can only
    // mean that the step has let go, not that its target was hidden. Half a second is longer than
    // the 0.3 that sufficed above.
    At("Result").SetActive(true);
    overlay->HideArrow();
    wait->ResultOkEnabled();  // what the result calls once its buttons have come in
    RunSeconds(0.5f);
    EXPECT_FALSE(overlay->HasArrowTarget()) << "a step that has handed on no longer points";
    EXPECT_TRUE(log.problems.empty());
}

}  // namespace
}  // namespace Ostrevan::Testing
