/*
 * Drives the reward boxes of the shop by taps and simulated time. The main fixture builds an
 * OpenBox from a template, fills the data manager's reward queue, and follows the phases Down,
 * Open, Summary, Close and Up until the callback runs. Opening takes rewards off the queue, taps
 * move on to the next reward, page or phase, and short blocks swallow taps that come too early, so
 * the waits between taps are part of what is tested. Further tests cover the slot data, the login
 * reward, the shop's own opening effect and the button that turns keys into boxes.
 */
#include <fmt/format.h>

#include "engine/base/json.h"
#include "engine/scene/register_components.h"
#include "engine/scene/templates.h"
#include "engine/ui/label.h"
#include "outgame/older_panels.h"
#include "outgame/outgame_data_test.h"
#include "outgame/shop/box/box_button.h"
#include "outgame/shop/box/box_open_v2.h"
#include "outgame/shop/box/login_reward_ctrl.h"
#include "outgame/shop/box/open_box.h"
#include "outgame/shop/components.h"

namespace Ostrevan::Outgame {
namespace {

constexpr float kStep = 0.2f;  // Every tween of the test box.

// One slot: a gem panel with its own name, a gold panel, and no panel for anything else.
std::string Slot(std::string_view name) {
    // Text 82090 is the one the fixture loads as "Gems". Only the gem panel has a name label, and
    // both panels start inactive, so a visible panel proves that the slot chose it.
    return fmt::format(R"({{"name": "{0}", "RewardSlot": {{"_gem": "$Gem", "_gold": "$Gold"}}, "children": [
        {{"name": "Gem", "active": false, "RewardBox": {{"localDbId": 82090, "nameLabel": "$Gem/Name", "countLabel": "$Gem/Count"}},
         "children": [{{"name": "Name", "Label": {{}}}}, {{"name": "Count", "Label": {{}}}}]}},
        {{"name": "Gold", "active": false, "RewardBox": {{"countLabel": "$Gold/Count"}},
         "children": [{{"name": "Count", "Label": {{}}}}]}}]}})",
                       name);
}

// The box with three steps down, an opening tween, the reward's tween and a summary grid of `slots`.
std::string BoxTemplate(int slots) {
    std::string grid;
    // The comma goes before each slot but the first, which keeps the JSON array valid. Slots are
    // named S0, S1 and so on, and tests address them by these names.
    for (int slot = 0; slot < slots; ++slot) grid += (slot ? "," : "") + Slot(fmt::format("S{}", slot));
    // Made once and inserted as {0} on each animated node. The tweens start disabled, so nothing
    // moves until the box starts them.
    const std::string tween = fmt::format(R"({{"duration": {}, "enabled": false}})", kStep);
    // Stage, Fall and Land are nested in the order they come down, with the chest innermost. Dim
    // lies outside Stage, so it can be tapped whatever the stage is doing. `$Stage:TweenAlpha`
    // names a node and the component wanted on it, which matters for the chest, as it carries a
    // sprite and a tween.
    return fmt::format(R"({{"name": "Box", "active": false,
        "OpenBox": {{"_button": "$Dim", "_boxIcon": "$Chest", "_firstOpenedFx": "$Rays", "_openedFx": "$Sparks",
            "_showBoxTweens": ["$Stage:TweenAlpha", "$Fall:TweenPosition", "$Land:TweenScale"],
            "_boxOpenStartTween": "$Chest:TweenScale", "_reward": "$Reward", "_rewardEndTween": "$Reward:TweenScale",
            "_rewardSlot": "$Reward/One", "_rewardSummary": "$Summary"}},
        "children": [
            {{"name": "Dim", "Button": {{}}}},
            {{"name": "Stage", "TweenAlpha": {0}, "children": [
                {{"name": "Rays", "active": false}},
                {{"name": "Fall", "TweenPosition": {0}, "children": [
                    {{"name": "Land", "TweenScale": {0}, "children": [{{"name": "Chest", "Sprite": {{}}, "TweenScale": {0}}}]}},
                    {{"name": "Sparks", "active": false}}]}},
                {{"name": "Reward", "TweenScale": {0}, "children": [{1}]}},
                {{"name": "Summary", "active": false, "RewardSummary": {{"_grid": "$Grid"}},
                 "children": [{{"name": "Grid", "Grid": {{}}, "children": [{2}]}}]}}]}}]}})",
                       tween, Slot("One"), grid);
}

class RewardBoxes : public OutgameDataTest {
protected:
    RewardBoxes() {
        RegisterShopComponents();
        LoadTexts("id,english\n82090,Gems");
        StartData();
    }

    // `slots` is the size of a summary page. The checks are EXPECT and not ASSERT because a fatal
    // assertion can only stand in a function returning void. Another call builds a new box and
    // `box` then points to that one.
    OpenBox* MakeBox(int slots = 10) {
        const std::optional<Json> json = Json::Parse(BoxTemplate(slots));
        EXPECT_TRUE(json);
        box = Instantiate(Templates::Build("box", json.value()))->GetComponent<OpenBox>();
        EXPECT_TRUE(box);
        return box;
    }
    // Replaces the queue, so whatever an earlier step left in it is gone.
    void Queue(std::initializer_list<Reward> rewards) { data->rewards.assign(rewards); }
    void Show(bool onlySummary = false) {
        // Turned off so that all three steps down are played; APlayResultSkipsTheFirstStepDown
        // covers the other way in.
        box->SetOnPlayResult(false);
        box->SetBox(static_cast<int>(BoxType::CommonBox), onlySummary);
        box->Show([this] { ++hidden; });
    }
    // Searches from the box itself, since Part() looks only below Stage.
    void Tap() { box->node()->Find("Dim")->GetComponent<Button>()->OnClick(); }
    // Below the stage that comes down.
    Node* Part(std::string_view path) const { return box->node()->Find(fmt::format("Stage/{}", path)); }
    std::string Text(std::string_view path) const { return Part(path)->GetComponent<Label>()->text(); }
    bool Shown(std::string_view path) const { return Part(path)->IsActiveInTree(); }
    int ShownSummarySlots() const {
        int shown = 0;
        for (const Node* slot : Part("Summary/Grid")->Children()) shown += slot->IsActive();
        return shown;
    }
    // Down takes three steps; then the box opens on the first reward.
    void ToOpen() {
        // Stops after 100 rounds, so a box stuck on its way down fails at the next phase check
        // instead of hanging the run.
        for (int frame = 0; frame < 100 && box->phase() == OpenBox::Phase::Down; ++frame) RunFrames();
    }

    OpenBox* box = nullptr;
    // Counts the callbacks, so a test sees both one that did not come and one that came twice.
    int hidden = 0;
};

constexpr Reward Gem(int count) {
    return {.type = RewardType::Gem, .id = 0, .count = count};
}
constexpr Reward Gold(int count) {
    return {.type = RewardType::Gold, .id = 0, .count = count};
}
// Slot() has no panel for this type, which makes it the reward that cannot be shown.
constexpr Reward Energy(int count) {
    return {.type = RewardType::Energy, .id = 0, .count = count};
}

TEST_F(RewardBoxes, ASingleRewardBlocksTapsForASecondAndClosesWithoutASummary) {
    MakeBox();
    Queue({Gem(1234)});
    Show();
    ToOpen();
    ASSERT_EQ(box->phase(), OpenBox::Phase::Open);
    // The reward leaves the queue when it is put on show, not when the box closes.
    EXPECT_TRUE(data->rewards.empty());
    EXPECT_TRUE(Shown("Reward/One/Gem"));
    EXPECT_EQ(Text("Reward/One/Gem/Name"), "Gems");
    EXPECT_EQ(Text("Reward/One/Gem/Count"), "1,234");

    Tap();
    EXPECT_EQ(box->phase(), OpenBox::Phase::Open) << "blocked for a second after the box opened";
    // One second ends the block and is also far longer than the chest's 0.2 s tween, so the
    // effects that follow the lid are on by now.
    RunSeconds(1.0f);
    EXPECT_TRUE(Shown("Rays")) << "the lid is off";
    EXPECT_TRUE(Shown("Fall/Sparks"));
    // With a single reward there is nothing to sum up, so this tap goes straight to closing.
    Tap();
    EXPECT_EQ(box->phase(), OpenBox::Phase::Close);
    EXPECT_FALSE(Shown("Summary"));
    // The reward's end tween takes 0.2 s and the extra 0.05 s carries the box past it into Up,
    // where both effects must be off again.
    RunSeconds(kStep + 0.05f);
    EXPECT_EQ(box->phase(), OpenBox::Phase::Up);
    EXPECT_FALSE(Shown("Rays"));
    EXPECT_FALSE(Shown("Fall/Sparks"));

    // 0.8 s is more than three steps of 0.2 s could need, so the way up has ended by then.
    RunSeconds(4 * kStep);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(box->node()->IsActive());
}

TEST_F(RewardBoxes, EachTapShowsTheNextRewardThenTheSummaryOfAll) {
    MakeBox();
    Queue({Gem(5), Gold(700), Gem(9)});
    Show();
    ToOpen();
    EXPECT_EQ(Text("Reward/One/Gem/Count"), "5");
    // No wait is needed here: while more rewards are queued a tap works at once, unlike with the
    // single reward above.
    Tap();
    EXPECT_TRUE(Shown("Reward/One/Gold"));
    EXPECT_FALSE(Shown("Reward/One/Gem"));
    Tap();
    EXPECT_EQ(Text("Reward/One/Gem/Count"), "9");
    Tap();
    ASSERT_EQ(box->phase(), OpenBox::Phase::Summary);
    EXPECT_EQ(ShownSummarySlots(), 3);
    // Slots keep the order of the queue: the gold came second and sits in S1.
    EXPECT_EQ(Text("Summary/Grid/S1/Gold/Count"), "700");
    EXPECT_EQ(Text("Summary/Grid/S0/Gem/Name"), "") << "the summary shows no names";

    Tap();
    EXPECT_EQ(box->phase(), OpenBox::Phase::Summary) << "blocked for half a second";
    RunSeconds(0.5f);
    Tap();
    EXPECT_EQ(box->phase(), OpenBox::Phase::Close);
}

// A reward without a panel is still taken from the queue and counted, but shown nowhere.
TEST_F(RewardBoxes, SummaryPagesPassOverWhatNoPanelShows) {
    // `pages` and `blocks` run in parallel: blocks[page] is how long taps are ignored on that
    // page, in seconds.
    struct Case {
        std::vector<Reward> rewards;
        int slots;
        std::vector<int> pages;  // Slot positions used, page by page.
        std::vector<float> blocks;
    };
    const std::vector<Reward> twelve(12, Gold(1));
    // Twelve rewards on ten slots make pages of 10 and 2. In the second case energy takes no slot,
    // so five rewards fill 4. The blocks here match 0.3 s plus 0.1 s for each used slot: 10 give
    // 1.3, 2 give 0.5 and 4 give 0.7.
    for (const Case& test : {Case{twelve, 10, {10, 2}, {1.3f, 0.5f}},
                             Case{{Gem(1), Energy(20), Gold(2), Gem(3), Gold(4)}, 10, {4}, {0.7f}}}) {
        MakeBox(test.slots);
        data->rewards = test.rewards;
        Show(true);
        ToOpen();
        for (size_t page = 0; page < test.pages.size(); ++page) {
            // Opening shows the first page by itself; each later page needs a tap.
            if (page > 0) Tap();
            EXPECT_EQ(ShownSummarySlots(), test.pages[page]) << "page " << page;
            // The tap lands 0.05 s before the block ends and must do nothing. The 0.1 s after it
            // then passes the end by 0.05 s, so the next tap counts.
            RunSeconds(test.blocks[page] - 0.05f);
            Tap();
            // With only the summary asked for, its pages are shown in the Open phase, so the phase
            // alone does not tell which page is up.
            EXPECT_EQ(box->phase(), OpenBox::Phase::Open) << "still blocked on page " << page;
            RunSeconds(0.1f);
        }
        Tap();
        EXPECT_EQ(box->phase(), OpenBox::Phase::Close);
        EXPECT_TRUE(data->rewards.empty());
        // Puts this box away at once, as the next case builds its own.
        box->Hide();
    }
}

TEST_F(RewardBoxes, TapsCutTheWayDownShortAndHideAtOnceOnTheWayOut) {
    MakeBox();
    Queue({Gem(1), Gold(2)});
    Show();
    RunFrames(2);
    ASSERT_EQ(box->phase(), OpenBox::Phase::Down);
    // A tap on the way down skips the remaining steps and opens on the first reward without losing
    // it.
    Tap();
    EXPECT_EQ(box->phase(), OpenBox::Phase::Open);
    EXPECT_TRUE(Shown("Reward/One/Gem"));
    // Three quick taps: the first shows the gold, the second the summary, and the third is
    // swallowed by the summary's block, so the phase stays Summary.
    Tap();
    Tap();
    Tap();
    EXPECT_EQ(box->phase(), OpenBox::Phase::Summary);
    RunSeconds(0.6f);
    Tap();
    ASSERT_EQ(box->phase(), OpenBox::Phase::Close);
    // During Close a tap does not wait for the animation: the box hides within the call and the
    // callback has run once.
    Tap();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(box->node()->IsActive());
}

TEST_F(RewardBoxes, AnEmptyQueueOpensAndClosesAndStillCallsBack) {
    MakeBox();
    Show();
    ToOpen();
    // With nothing to show, opening goes on to Close without a tap, and the callback still comes
    // after the usual way out. A caller waiting for it is not left hanging.
    EXPECT_EQ(box->phase(), OpenBox::Phase::Close);
    EXPECT_FALSE(Shown("Summary"));
    RunSeconds(4 * kStep);
    EXPECT_EQ(hidden, 1);
}

// After a battle the first step down is shown finished; going up skips the last one.
TEST_F(RewardBoxes, APlayResultSkipsTheFirstStepDown) {
    MakeBox();
    Queue({Gem(1)});
    box->OpenSingleplayBox([this] { ++hidden; });
    RunFrames(1);
    // Stage is looked up from the box because Part() would search below it.
    const auto* fade = box->node()->Find("Stage")->GetComponent<TweenAlpha>();
    const auto* fall = Part("Fall")->GetComponent<TweenPosition>();
    // Factor 1 on a disabled tween means the fade is at its end and not running, while the fall,
    // the second step, has already started.
    EXPECT_EQ(fade->tweenFactor(), 1);
    EXPECT_FALSE(fade->IsEnabled());
    EXPECT_TRUE(fall->IsEnabled());
    // Two steps remain, 0.4 s in all, so 0.6 s is enough to reach Open. The box then waits there
    // for a tap.
    RunSeconds(3 * kStep);
    EXPECT_EQ(box->phase(), OpenBox::Phase::Open);
}

// The box is put away before its callback runs, so that what comes next may show it again.
TEST_F(RewardBoxes, TheCallbackMayShowTheBoxAgain) {
    MakeBox();
    Queue({Gem(1)});
    box->SetOnPlayResult(false);
    // The callback refills the queue and shows the same box with a new callback. Had the box been
    // put away after this call, it would hide the second showing.
    box->Show([this] {
        ++hidden;
        Queue({Gold(3)});
        box->Show([this] { ++hidden; });
    });
    ToOpen();
    RunSeconds(1.0f);
    Tap();
    RunSeconds(4 * kStep);
    // Exactly one callback so far and an active box: the second round has begun and was not ended
    // by the first one's closing.
    ASSERT_EQ(hidden, 1);
    EXPECT_TRUE(box->node()->IsActive());
    // Does nothing if the second round is already past Down, so the test does not depend on how
    // much of the 0.8 s it used.
    ToOpen();
    EXPECT_TRUE(Shown("Reward/One/Gold"));
    RunSeconds(1.0f);
    Tap();
    RunSeconds(4 * kStep);
    EXPECT_EQ(hidden, 2);
    EXPECT_FALSE(box->node()->IsActive());
}

TEST_F(RewardBoxes, EmptiedDataListsReuseTheirEntries) {
    RewardSlot::DataList list;
    const Reward gem = Gem(1);
    std::vector<const RewardSlot::Data*> first;
    for (int entry = 0; entry < 3; ++entry) first.push_back(list.Add(&gem));
    list.Clear();
    EXPECT_EQ(list.GetData(0), nullptr);
    // Clear() empties the list but keeps its entries, and Add() hands out the same addresses in
    // the same order. A pointer held across Clear() will therefore show another reward's data
    // later.
    for (int entry = 0; entry < 3; ++entry) EXPECT_EQ(list.Add(&gem), first[entry]);
    // A null reward gets no entry, so the count stays at 3.
    EXPECT_EQ(list.Add(nullptr), nullptr);
    EXPECT_EQ(list.GetCount(), 3);
}

TEST_F(RewardBoxes, ACardRewardCountsItsLevel) {
    RewardSlot::Data card;
    const Reward wyvel{.type = RewardType::Wyvel, .id = 4, .count = 7};
    card.Set(&wyvel);
    // For this type the count is shown as a level, with two spaces before the 7.
    EXPECT_EQ(card.count, "Lv.  7");
    EXPECT_TRUE(card.canHaveSkills);
    // Setting null must clear what the card left behind, as entries are reused: the type returns
    // to None and the count holds no value.
    card.Set(nullptr);
    EXPECT_EQ(card.rewardType, RewardType::None);
    EXPECT_FALSE(card.count);
}

// Without a monthly pass there is nothing to hand over: the sequence ends within the call, and frees the screens.
TEST_F(RewardBoxes, TheLoginRewardEndsAtOnceWithoutAMonthlyPass) {
    Testing::LockingHub hub;
    // The hub must be in place before the login reward runs. It lives on this function's stack, so
    // the global pointer is reset at the end.
    IOutgameHub::instance = &hub;
    MakeBox();
    auto* login = Node::Create("Login")->AddComponent<LoginRewardCtrl>();
    int first = 0, second = 0, late = 0;
    login->SetOnComplete([&] { ++first; });
    // A second callback replaces the first instead of joining it, which is why `first` stays at 0.
    login->SetOnComplete([&] { ++second; });
    login->StartLoginReward();
    EXPECT_TRUE(login->done());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(hub.locked, 0);
    EXPECT_FALSE(box->node()->IsActive());
    // Once the sequence is done a new callback runs straight away, and the earlier one is not
    // called again.
    login->SetOnComplete([&] { ++late; });
    EXPECT_EQ(late, 1);
    EXPECT_EQ(second, 1);
    IOutgameHub::instance = nullptr;
}

// The shop's box reports its opening once: when the lid comes off, or at the latest when it is put away.
TEST_F(RewardBoxes, TheShopBoxReportsItsOpeningOnce) {
    auto* fx = Instantiate(Templates::Build("fx", Json::Parse(R"({"name": "Fx", "active": false,
        "BoxOpenV2": {"_boxIcon": "$Box", "_boxOpenStartTween": "$Box:TweenScale", "_background": "$Tap"},
        "children": [{"name": "Box", "Sprite": {}, "TweenScale": {"duration": 0.5, "enabled": false}},
                     {"name": "Tap", "Button": {}, "ButtonHandler": {}}]})")
                                                      .value()))
                   ->GetComponent<BoxOpenV2>();
    int opened = 0, background = 0;
    fx->Show(
        0, [&] { ++opened; }, [&] { ++background; });
    // The lid counts as off at 0.4 of the 0.5 s tween, that is at 0.2 s. The checks stand on
    // either side of it, at 0.1 s and 0.3 s.
    RunSeconds(0.1f);
    EXPECT_EQ(opened, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(opened, 1) << "past 0.4 of the opening";
    fx->node()->Find("Tap")->GetComponent<Button>()->OnClick();
    EXPECT_EQ(background, 1);
    // The opening was already reported, so hiding adds nothing to the count.
    fx->Hide();
    EXPECT_EQ(opened, 1);

    // Hidden before any frame runs, so the lid never comes off and Hide() itself has to report.
    // Showing again also rearms the report, and the background callback may be null.
    fx->Show(
        0, [&] { ++opened; }, nullptr);
    fx->Hide();
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(fx->node()->IsActive());
}

class BoxButtons : public OutgameDataTest {
protected:
    // Set() gets the box type and the number of keys directly, so this fixture needs neither
    // StartData() nor texts.
    BoxButtons() {
        RegisterShopComponents();
        button = Instantiate(Templates::Build("button", Json::Parse(R"({"name": "Box",
            "BoxButton": {"boxNum": "$Num", "keyGauge": "$Gauge", "keyLabel": "$Keys", "background": "$Box",
                          "keyGaugeFgOn": "grade_3", "keyGaugeFgOff": "grade_1", "backgroundOn": "button_gold", "backgroundOff": "button_slate"},
            "Sprite": {},
            "children": [{"name": "Num", "Label": {}}, {"name": "Keys", "Label": {}},
                         {"name": "Gauge", "ProgressBar": {"foreground": "$Fg"}, "children": [{"name": "Fg", "Sprite": {}}]}]})")
                                                            .value()))
                     ->GetComponent<BoxButton>();
    }
    BoxButton* button = nullptr;
};

TEST_F(BoxButtons, ShowTheBoxesTheKeysOpenAndTheWayToTheNext) {
    struct Case {
        BoxType type;
        int keys;
        bool on;
        std::string boxes, rest, background;
        float gauge;
    };
    // A common box takes 100 keys and a big one 10. So 250 keys open 2 boxes and leave 50 of 100,
    // a gauge of 0.5, while 99 open none: the number is hidden, though its text is still set to
    // "0", and the dull sprites are used.
    for (const Case& test : {Case{BoxType::CommonBox, 250, true, "2", "50/100", "button_gold", 0.5f},
                             Case{BoxType::CommonBox, 99, false, "0", "99/100", "button_slate", 0.99f},
                             Case{BoxType::BigBox, 12, true, "1", "2/10", "button_gold", 0.2f}}) {
        button->Set(test.type, test.keys);
        EXPECT_EQ(button->boxNum->node()->IsActive(), test.on) << test.keys;
        EXPECT_EQ(button->boxNum->text(), test.boxes);
        EXPECT_EQ(button->keyLabel->text(), test.rest);
        EXPECT_FLOAT_EQ(button->keyGauge->value(), test.gauge);
        EXPECT_EQ(button->background->spriteName(), test.background);
        EXPECT_EQ(button->keyGauge->foreground->spriteName(), test.on ? "grade_3" : "grade_1");
    }
    // This type hides the whole button, even with 1000 keys.
    button->Set(BoxType::MegaBox, 1000);
    EXPECT_FALSE(button->node()->IsActive());
}

}  // namespace
}  // namespace Ostrevan::Outgame
