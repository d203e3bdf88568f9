// The small widgets of the older menu and top bar, which the current screens no longer place.
#include <fmt/format.h>

#include "engine/audio/components.h"
#include "engine/render/components.h"
#include "engine/services/device.h"
#include "engine/services/preferences.h"
#include "engine/ui/components.h"
#include "outgame/shell/components.h"
#include "outgame/shell/destroy_by_time.h"
#include "outgame/shell/outgame_ui.h"
#include "outgame/shell/tap_button.h"
#include "outgame/shell/title/open_event_url.h"
#include "outgame/shell/widgets/activators.h"
#include "outgame/shell/widgets/back_button.h"
#include "outgame/shell/widgets/components.h"
#include "outgame/shell/widgets/day_limit.h"
#include "outgame/shell/widgets/label_animation.h"
#include "outgame/shell/widgets/new_count_mngr.h"
#include "outgame/shell/widgets/press_effects.h"
#include "outgame/shell/widgets/racing_fx_ctrl.h"
#include "support/made_tree.h"
#include "support/quiet_hub.h"
#include "support/world_test.h"

namespace Ostrevan::Outgame {
namespace {

// Answers the badge counts that a test sets, may refuse mode changes, and notes the locks and pauses asked of it.
class CountingHub : public Object, public Testing::QuietHub {
public:
    // Read through a reference in the tests, so flipping the flag takes effect at the next click
    // without setting the handlers again.
    bool CanChangeMode() override { return canChange; }
    // A type the test has not set reads as zero, because operator[] inserts a default entry.
    // Assigning a new map to counts therefore also clears the types it leaves out.
    int GetNewCount(NewCountType type, int) override { return counts[type]; }
    void LockModeChange(const void*) override { calls.emplace_back("lock"); }
    void UnlockModeChange(const void*) override { calls.emplace_back("unlock"); }
    void PauseLeagueInfoUpdate(const void*) override { calls.emplace_back("pause"); }
    void ResumeLeagueInfoUpdate(const void*) override { calls.emplace_back("resume"); }

    std::map<NewCountType, int> counts;
    bool canChange = true;
    // Kept in call order, so that a test can check the nesting of locks and pauses and not just
    // that they happened.
    std::vector<std::string> calls;
};

class OlderWidgets : public Testing::WorldTest, protected Testing::MadeTree {
protected:
    OlderWidgets() {
        RegisterUiComponents();
        RegisterAudioComponents();
        RegisterRenderComponents();
        RegisterWidgetComponents();
        RegisterShellComponents();
        IOutgameHub::instance = &hub;
    }
    void TearDown() override { EXPECT_THAT(log.problems, testing::IsEmpty()); }

    Node* Find(std::string_view name) const { return root->Find(name); }
    // Reads the node's own flag, not its parents': the badge test finds Card shown while root is
    // off. The node must exist, as Find gives null for one that is gone.
    bool Shown(std::string_view name) const { return Find(name)->IsActive(); }

    CountingHub hub;
};

// Opener carries its own target, B, which AddPusher picks up when it is given no target.
constexpr const char* kBackBar = R"({"children": [
    {"name": "Back", "Button": {}, "ButtonLock": {"_button": "$"}, "BackButton": {"_buttonLock": "$"}},
    {"name": "A"}, {"name": "B"}, {"name": "Opener", "ButtonActivate": {"target": "$../B"}}]})";

TEST_F(OlderWidgets, TheBackButtonClosesPanelsNewestFirstAndThenFallsBack) {
    BackButton* back = Make<BackButton>(kBackBar);
    Button* button = Find("Back")->GetComponent<Button>();
    int fallbacks = 0;
    // The first handler runs when a click finds no panel left to close; the second is asked at the
    // click whether the mode may change.
    back->SetHandlers([&] { ++fallbacks; }, [&] { return hub.canChange; });
    back->Push(Find("A"));
    back->AddPusher(Find("Opener"), nullptr);
    Find("Opener")->GetComponent<Button>()->onClick.Invoke();
    back->Push(Find("A"));  // Already open: stays below B.
    EXPECT_EQ(button->normalSprite(), "ico_back");

    hub.canChange = false;
    button->onClick.Invoke();
    EXPECT_TRUE(Shown("B")) << "a refused mode change keeps the panels";
    hub.canChange = true;
    // Each pair is {A shown, B shown} after one click. The stack holds A below B, so the first
    // click hides B, the second hides A, and the third finds nothing and calls the fallback, which
    // is why the count below is 1.
    const std::pair<bool, bool> afterEachClick[] = {{true, false}, {false, false}, {false, false}};
    for (const auto& [aShown, bShown] : afterEachClick) {
        button->onClick.Invoke();
        EXPECT_EQ(Shown("A"), aShown);
        EXPECT_EQ(Shown("B"), bShown);
    }
    EXPECT_EQ(fallbacks, 1);
    EXPECT_EQ(button->normalSprite(), "ico_option");

    Find("A")->SetActive(true);
    back->Push(Find("A"));
    // Clear(false) leaves CanBack true; it takes Reset to make it false. A's node stays active
    // through both.
    back->Clear(false);
    EXPECT_TRUE(back->CanBack());
    back->Reset();
    EXPECT_FALSE(back->CanBack());
    EXPECT_TRUE(Shown("A")) << "clearing forgets panels without hiding them";
}

TEST_F(OlderWidgets, APusherWithTwoTargetsSaysSo) {
    BackButton* back = Make<BackButton>(kBackBar);
    // The button's own target wins over the argument: the click pushes B, so BackToEnd hides B and
    // leaves A as it was.
    back->AddPusher(Find("Opener"), Find("A"));
    EXPECT_THAT(log.problems, testing::ElementsAre("multiple targets of [AddPusher]"));
    // TearDown fails on any logged problem, so the expected one has to be dropped once it is
    // checked.
    log.problems.clear();
    Find("Opener")->GetComponent<Button>()->onClick.Invoke();
    back->BackToEnd();
    EXPECT_TRUE(Shown("A"));
    EXPECT_FALSE(Shown("B"));
    EXPECT_FALSE(back->CanBack());
}

TEST_F(OlderWidgets, ATabTakesItsClickOnlyWhenFreeToChange) {
    TapButton* tab = Make<TapButton>(R"({"Toggle": {}, "Button": {}, "ButtonLock": {"_button": "$"},
        "TapButton": {"toggle": "$", "_buttonLock": "$"}})");
    // The tab takes its click only with the outgame's own hub in place. The last case below puts
    // the plain hub back, and the same click then leaves the toggle off.
    Node* shell = Node::Create("Shell");
    shell->AddComponent<OutgameUI>();
    const Toggle* toggle = root->GetComponent<Toggle>();
    Button* button = root->GetComponent<Button>();

    tab->IgnoreButtonClick(true);
    button->onClick.Invoke();
    EXPECT_FALSE(toggle->value());
    tab->IgnoreButtonClick(false);
    button->onClick.Invoke();
    EXPECT_TRUE(toggle->value());

    // Turned off again first, since a toggle already on could not show whether the next click was
    // refused.
    root->GetComponent<Toggle>()->SetValue(false);
    root->GetComponent<ButtonLock>()->SetTutorialLock(true);
    button->onClick.Invoke();
    EXPECT_FALSE(toggle->value()) << "a tutorial holds the tab";
    root->GetComponent<ButtonLock>()->SetTutorialLock(false);
    IOutgameHub::instance = &hub;  // Not the outgame's own hub: the tab stays as it is.
    button->onClick.Invoke();
    EXPECT_FALSE(toggle->value());
    Destroy(shell);
}

TEST_F(OlderWidgets, ObjectsAppearAfterTheDelayUnlessAskedAtOnce) {
    Make<ObjActivator>(
        R"({"ObjActivator": {"goArr": ["$A", "$B"], "delay": 0.5}, "children": [{"name": "A"}, {"name": "B"}]})");
    RunFrames();
    EXPECT_FALSE(Shown("A") || Shown("B"));
    RunSeconds(0.5f);
    EXPECT_TRUE(Shown("A") && Shown("B"));

    // Shown reads A's own flag, so this proves that the activator itself switches its objects off
    // with root, rather than their merely being hidden by their parent.
    root->SetActive(false);
    EXPECT_FALSE(Shown("A"));
    root->SetActive(true);
    RunFrames();
    // Called while the new delay is still running, so it must cut that wait short.
    root->GetComponent<ObjActivator>()->ShowWithoutDelay();
    EXPECT_TRUE(Shown("A") && Shown("B"));

    root->SetActive(false);
    // The call also has to turn root on, as the check below expects root itself to be active.
    // Skipping the delay holds for this showing alone.
    root->GetComponent<ObjActivator>()->ShowWithoutDelay();  // While off: shows on the spot, without waiting.
    EXPECT_TRUE(root->IsActive() && Shown("A"));
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(Shown("A")) << "the next showing waits again";
}

TEST_F(OlderWidgets, ALabelPlaysItsTextsAsFrames) {
    struct Case {
        bool loop;
        int frames;
        const char* text;
        bool playing;
    };
    // One text passes per world frame here, so frame n shows text (n - 1) mod 3 when looping:
    // frame 4 gives 0, "a", and frame 5 gives 1, "b". Without a loop the last text stays; it still
    // counts as playing on frame 3 and has stopped by frame 6.
    const Case cases[] = {{false, 1, "a", true},  {false, 2, "b", true}, {false, 3, "c", true},
                          {false, 6, "c", false}, {true, 4, "a", true},  {true, 5, "b", true}};
    for (const Case& at : cases) {
        // The doubled braces are fmt's escape for single ones, and a bool formats as true or
        // false, which is also how JSON spells it.
        LabelAnimation* animation = Make<LabelAnimation>(fmt::format(
            R"({{"Label": {{"text": "a"}}, "LabelAnimation": {{"_texts": ["a", "b", "c"], "_fps": 50, "_loop": {}}}}})",
            at.loop));
        RunFrames(at.frames);
        EXPECT_EQ(root->GetComponent<Label>()->text(), at.text) << at.frames << (at.loop ? " looping" : "");
        EXPECT_EQ(animation->isPlaying(), at.playing);
        // Must return to the first text from any state in the table, stopped or still playing.
        animation->ResetToBeginning();
        EXPECT_EQ(root->GetComponent<Label>()->text(), "a");
        Destroy(root);
    }
}

TEST_F(OlderWidgets, ANodeWithALifetimeIsGoneWhenItEnds) {
    Make<DestroyByTime>(
        R"({"children": [{"name": "Now", "DestroyByTime": {}}, {"name": "Later", "DestroyByTime": {"lifetime": 0.5}}]})");
    RunFrames();
    EXPECT_EQ(Find("Now"), nullptr);
    // The checks stand on both sides of the half second: about 0.45 seconds is still short of the
    // lifetime, and 0.1 more passes it. The frames already run count too, so the first margin has
    // to stay wide enough for them.
    RunSeconds(0.45f);
    EXPECT_NE(Find("Later"), nullptr);
    RunSeconds(0.1f);
    EXPECT_EQ(Find("Later"), nullptr);
}

TEST_F(OlderWidgets, BadgesShowTheHubsCountsEverySecondWhileOn) {
    hub.counts = {{NewCountType::Key, 3}};
    Make<NewCountMngr>(R"({"NewCountMngr": {"_key": "$Key", "_card": "$Card"}, "children": [
        {"name": "Key", "Label": {}}, {"name": "Card", "Label": {}}]})");
    // No frame has run since the tree was made, so the counts must be read as soon as the
    // component comes on, not after the first second.
    EXPECT_TRUE(Shown("Key"));
    EXPECT_EQ(Find("Key")->GetComponent<Label>()->text(), "3");
    EXPECT_FALSE(Shown("Card"));

    // The new map has no Key, which now counts zero. Half a second is too early for the next
    // refresh; with 0.6 more, 1.1 seconds have passed and both badges must have changed.
    hub.counts = {{NewCountType::Card, 2}};
    RunSeconds(0.5f);
    EXPECT_TRUE(Shown("Key")) << "between refreshes";
    RunSeconds(0.6f);
    EXPECT_FALSE(Shown("Key"));
    EXPECT_TRUE(Shown("Card"));

    root->SetActive(false);
    hub.counts = {};
    RunSeconds(1.1f);
    EXPECT_TRUE(Shown("Card")) << "off, it stopped refreshing";
    // Coming back on refreshes within the first frames; waiting for the next full second would
    // leave the old Card badge up.
    root->SetActive(true);
    RunFrames();
    EXPECT_FALSE(Shown("Card"));
}

TEST_F(OlderWidgets, EachCannonShotExplodesLaterWhereTheRegionSays) {
    // Equal minimum and maximum take the chance out of both the interval and the place. The boom
    // lands at the cannon's position plus the region, 100 + 40 and 0 + 20, and keeps its own depth
    // of 7.
    Make<RacingFxCtrl>(R"({"RacingFxCtrl": {"_muzzle": "$Muzzle",
        "_muzzleIntervalMin": 1, "_muzzleIntervalMax": 1, "_booms": ["$Boom"], "_boomRegionMin": [40, 20],
        "_boomRegionMax": [40, 20], "_boomStartDelay": 0.5, "_boomDuration": 2}, "at": [100, 0, 0],
        "children": [{"name": "Muzzle", "ParticleSystem": {}}, {"name": "Boom", "at": [0, 0, 7]}]})");
    EXPECT_FALSE(Shown("Muzzle"));
    RunFrames();
    EXPECT_TRUE(Shown("Muzzle"));
    EXPECT_FALSE(Shown("Boom"));
    RunSeconds(0.6f);
    EXPECT_TRUE(Shown("Boom"));
    EXPECT_EQ(Find("Boom")->Position(), Vec3(140, 20, 7));
    // The only boom shows from about 0.5 to 2.5 seconds. The second shot, at 1 second, would
    // explode at 1.5; had it restarted the boom, that would still be showing at the last check,
    // near 2.6 seconds.
    RunSeconds(1.5f);
    EXPECT_TRUE(Shown("Boom")) << "a second shot finds no idle boom and waits for none";
    RunSeconds(0.5f);
    EXPECT_FALSE(Shown("Boom"));

    root->SetActive(false);
    EXPECT_FALSE(Shown("Muzzle") || Shown("Boom"));
    // The cannon starts over with a new shot, so the boom again needs its half-second delay before
    // it shows.
    root->SetActive(true);
    RunSeconds(0.6f);
    EXPECT_TRUE(Shown("Boom")) << "booms start afresh after the cannon was silenced";
}

TEST_F(OlderWidgets, AnInscriptionSinksWhileHeldAndIsBackAtRestWhenHidden) {
    // The pressed value is an offset from the rest position, not a place: 40 - 10 gives the height
    // of 30 checked below.
    InscriptionOffset* offset = Make<InscriptionOffset>(R"({"children": [{"name": "Text", "at": [5, 40, 0]}],
        "InscriptionOffset": {"tweenTarget": "$Text", "pressed": [0, -10, 0], "duration": 0.1}})");
    Node* text = Find("Text");
    offset->OnPress(true);
    RunSeconds(0.2f);
    EXPECT_EQ(text->LocalPosition(), Vec3(5, 30, 0));
    // Dragging off the button counts as letting go, so the text must rise without an
    // OnPress(false).
    offset->OnDragOut();
    RunSeconds(0.2f);
    EXPECT_EQ(text->LocalPosition(), Vec3(5, 40, 0));
    offset->OnPress(true);
    // Half of the 0.1-second move. Hiding must put the text back at once, or the next press would
    // start from a wrong rest position.
    RunSeconds(0.05f);
    root->SetActive(false);
    EXPECT_EQ(text->LocalPosition(), Vec3(5, 40, 0)) << "hidden halfway down";
    offset->SetEnabled(false);
    root->SetActive(true);
    offset->OnPress(true);
    RunSeconds(0.2f);
    EXPECT_EQ(text->LocalPosition(), Vec3(5, 40, 0)) << "a disabled offset leaves the text alone";
}

TEST_F(OlderWidgets, APressedLookNeedsAnEnabledButton) {
    ButtonPresser* presser = Make<ButtonPresser>(R"({"Button": {}, "ButtonPresser": {}})");
    Button* button = root->GetComponent<Button>();
    presser->Press(true);
    EXPECT_EQ(button->state(), Button::State::Pressed);
    presser->Press(false);
    EXPECT_EQ(button->state(), Button::State::Normal);
    button->SetEnabled(false);
    // A disabled button may rest in a look of its own, so the check rules out just the pressed
    // one.
    presser->Press(true);
    EXPECT_NE(button->state(), Button::State::Pressed);
}

TEST_F(OlderWidgets, TheSurveyOpensOnceItsPlayerHasComeFarAndWonEnough) {
    std::vector<std::string> opened;
    // Records the address in place of opening a browser; the comma expression then reports
    // success.
    Device::SetUrlOpener([&](const std::string& url) { return opened.push_back(url), true; });
    // Wins are stored in the preferences, so leftovers from an earlier run would change the count.
    Preferences::DeleteAll();
    OpenEventUrl* survey = Make<OpenEventUrl>(
        R"({"OpenEventUrl": {"url": "https://survey.example/a", "key": "Survey", "singleStage": 3, "multiWin": 2}})");
    root->SetActive(false);
    survey->Init(2);
    survey->AddUserMultiWin();
    // Stage 4 meets the required 3, so the missing second win is all that keeps the survey shut.
    survey->SetUserSingleStage(4);
    EXPECT_FALSE(survey->CanOpen()) << "one win of two";
    survey->Open();
    EXPECT_TRUE(opened.empty());

    survey->Init(4);  // As after a restart: the win is kept.
    survey->AddUserMultiWin();
    EXPECT_TRUE(survey->CanOpen());
    survey->SetUserSingleStage(1);
    EXPECT_TRUE(survey->CanOpen()) << "it stays openable for the run";
    survey->Open();
    EXPECT_THAT(opened, testing::ElementsAre("https://survey.example/a"));

    int followed = 0;
    // The first call shows the pop-up and keeps its callback until root is hidden, which makes
    // followed 1. The second call shows nothing and runs its callback right away, which makes it
    // 2.
    survey->FirstOpen([&] { ++followed; });
    EXPECT_TRUE(root->IsActive());
    EXPECT_EQ(followed, 0) << "the callback waits for the pop-up to close";
    root->SetActive(false);
    survey->FirstOpen([&] { ++followed; });
    EXPECT_FALSE(root->IsActive()) << "only once";
    EXPECT_EQ(followed, 2);

    survey->ClearMultiWin();
    EXPECT_FALSE(survey->CanOpen());
    EXPECT_FALSE(Preferences::HasKey("Survey_Multi"));
}

TEST_F(OlderWidgets, DayLimitsReadAsPartsOfTheirLimits) {
    // The bar stays between 0 and 1, while the text lets a value exceed its limit and only raises
    // negatives to 0. With a limit of 0, a value of 0 fills the bar and a negative one empties it.
    const std::tuple<int, int, float, const char*> cases[] = {
        {100, 25, 0.25f, "25 / 100"}, {100, 250, 1, "250 / 100"}, {0, 0, 1, "0 / 0"},
        {5, -3, 0, "0 / 5"},          {0, -1, 0, "0 / 0"},        {10000, 1234, 0.1234f, "1,234 / 10,000"}};
    for (const auto& [max, value, ratio, text] : cases) {
        EXPECT_FLOAT_EQ(DayLimit::GetBarRatio(max, value), ratio) << max << " " << value;
        EXPECT_EQ(DayLimit::GetGoldText(max, value), text);
    }
    hub.canChange = false;
    EXPECT_FALSE(DayLimit::CanRequestToServer());
}

TEST_F(OlderWidgets, AnAdvertOnTheDayLimitsHoldsModeChangesUntilItsAnswer) {
    DayLimit* limits = Make<DayLimit>(R"({"DayLimit": {"_adv": "$Adv", "_advLabel": "$Adv/Label",
        "_advTimeLabel": "$Adv/Time", "_keyBar": "$Keys", "_keyLabel": "$Keys/Label"}, "children": [
        {"name": "Adv", "Button": {}, "children": [{"name": "Label", "Label": {}},
                                                   {"name": "Time", "Label": {}, "RestTimeLabel": {"_label": "$"}}]},
        {"name": "Keys", "ProgressBar": {}, "children": [{"name": "Label", "Label": {}}]}]})");
    EXPECT_FALSE(root->IsActive()) << "no league: hidden at once, while its parts still answer";
    const auto label = [&](std::string_view path) { return Find(path)->GetComponent<Label>(); };
    const auto enabled = [&](std::string_view path) { return label(path)->IsEnabled(); };
    // The 90 seconds left read as 00:01:30 on the time label, which replaces the advert's own
    // label until EnableAdv swaps them back.
    limits->DisableAdv(true, 90);
    EXPECT_FALSE(Find("Adv")->GetComponent<Button>()->IsEnabled() || enabled("Adv/Label"));
    EXPECT_EQ(label("Adv/Time")->text(), "00:01:30");
    limits->EnableAdv();
    EXPECT_TRUE(Find("Adv")->GetComponent<Button>()->IsEnabled() && enabled("Adv/Label"));
    EXPECT_FALSE(enabled("Adv/Time"));

    // The second argument is the count shown. The limit reads as 0 here, so 3 gives "3 / 0" and a
    // full bar, as in the ratio cases above.
    limits->UpdateKey(1, 3);
    EXPECT_EQ(label("Keys/Label")->text(), "3 / 0");
    EXPECT_FLOAT_EQ(Find("Keys")->GetComponent<ProgressBar>()->value(), 1);
    limits->UpdateDefenseKey(-1);  // Without its own widgets: nothing to show.

    // The answer undoes the start in reverse order, and it must do so for a failed advert too, or
    // the mode would stay locked.
    limits->OnAdvStarted();
    limits->MultiplayAdResponse(false);
    EXPECT_THAT(hub.calls, testing::ElementsAre("lock", "pause", "resume", "unlock"));
    // The last call noted so far is "unlock", so a "resume" at the end can only come from the
    // panel's destruction.
    Destroy(root);
    RunFrames();
    EXPECT_EQ(hub.calls.back(), "resume") << "a panel that goes resumes the league's updates";
}

}  // namespace
}  // namespace Ostrevan::Outgame
