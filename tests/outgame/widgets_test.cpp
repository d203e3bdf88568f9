/*
 * Tests the small widgets of the outgame shell in a running scene. A test describes a node tree as
 * JSON, Make builds it into root and returns the component asked for, and the test then calls that
 * component, lets frames or seconds pass and reads labels, scales, active flags or the hub's
 * records. The hub is reached through the global IOutgameHub::instance, which the fixture points
 * at its own Hub before the test body runs. Make replaces root, so Text and direct uses of root
 * refer to the tree made last. A test also fails at its end if a problem was logged.
 */
#include "engine/audio/components.h"
#include "engine/base/json.h"
#include "engine/platform/input.h"
#include "engine/scene/templates.h"
#include "engine/ui/components.h"
#include "outgame/shell/widgets/back_key.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/change_digit.h"
#include "outgame/shell/widgets/components.h"
#include "outgame/shell/widgets/exp_bar.h"
#include "outgame/shell/widgets/gem_up.h"
#include "outgame/shell/widgets/grid_ctrl.h"
#include "outgame/shell/widgets/scalers.h"
#include "outgame/shell/widgets/shared_obj_on_off.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"
#include "outgame/shell/widgets/time_labels.h"
#include "outgame/shell/widgets/wrap_ctrl.h"
#include "support/quiet_hub.h"
#include "support/world_test.h"

namespace Ostrevan::Outgame {
namespace {

// Keeps what is held back from the counters.
class Hub : public Object, public Ostrevan::Testing::QuietHub {
public:
    void ShowError(int localId) override { shown.push_back(localId); }
    // Gold, gems and energy share one map, so a second amount held under the same key replaces the
    // first instead of adding to it.
    void ResvGoldUp(ResvKey key, int add, bool) override { held[key] = add; }
    void ResvGemUp(ResvKey key, int add, bool) override { held[key] = add; }
    void ResvEnergyUp(ResvKey key, int add, bool) override { held[key] = add; }
    // Erasing a key that is not held does nothing, so held shows which amounts are still waiting,
    // not how often one was released.
    void ApplyGoldUp(ResvKey key, bool) override { held.erase(key); }
    void ApplyGemUp(ResvKey key, bool) override { held.erase(key); }
    void ApplyEnergyUp(ResvKey key, bool) override { held.erase(key); }

    std::map<ResvKey, int> held;
    std::vector<int> shown;
};

class Widgets : public Testing::WorldTest {
protected:
    // The component types are registered before a tree is built, because the JSON refers to them
    // by name. The instance pointer leads to a member of this fixture, so it is set anew for each
    // test.
    Widgets() {
        RegisterUiComponents();
        RegisterAudioComponents();
        RegisterWidgetComponents();
        IOutgameHub::instance = &hub;
    }
    void TearDown() override { EXPECT_THAT(log.problems, testing::IsEmpty()); }

    // T may sit on the root itself, like ButtonHandler, or deeper, like Grid. The JSON must parse,
    // as its value is taken at once.
    template <class T>
    T* Make(std::string_view description) {
        root = Instantiate(Templates::Build("made", Json::Parse(description).value()));
        return root->GetComponentInChildren<T>(true);
    }
    const std::string& Text() const { return root->GetComponentInChildren<Label>(true)->text(); }

    Hub hub;
    Node* root = nullptr;
};

TEST_F(Widgets, BothTracksFollowTheMusicSwitchAlone) {
    SoundMngr* sounds =
        Make<SoundMngr>(R"({"SoundMngr": {"_bgm": "$", "_bgm_sprint": "$:AudioSource[1]"}, "AudioSource": [{}, {}]})");
    // With sound off throughout, a track that obeyed the sound switch would still be muted in the
    // round where music is on.
    sounds->SetSoundOn(false, false);
    for (const bool music : {false, true}) {
        sounds->SetMusicOn(music, false);
        for (const AudioSource* track : root->GetComponents<AudioSource>())
            EXPECT_TRUE(track->mute != music && track->ignoreListenerPause);
    }
    // Sound off pauses the listener, which is why both tracks must ignore that pause to keep
    // playing.
    EXPECT_TRUE(AudioListener::paused());
}

TEST_F(Widgets, AClickMayRebindItsButtonAndALockRefusesIt) {
    ButtonHandler* handler = Make<ButtonHandler>(
        R"({"Button": {}, "ButtonHandler": {}, "ButtonLockV2": {"_unlockStage": 3, "_lockedMsgLocalId": 9}})");
    std::vector<int> clicks;
    handler->SetClickHandler(4, [&, kept = std::vector{1}](int index) {
        // This replaces the handler while it is still running, and the next line reads its
        // captures. The button must therefore keep the running function alive until it returns.
        handler->SetClickHandler([&] { clicks.push_back(0); });
        clicks.push_back(index + kept[0]);
    });
    // Level 4 passes the lock of stage 3, so the first click adds 4 + 1 = 5 and rebinds. Level 3
    // is refused with message 9, and the last click runs the new handler, which adds 0.
    for (const int level : {4, 3, 4}) {
        handler->buttonLock->UpdateLock(level);
        handler->button->onClick.Invoke();
    }
    EXPECT_THAT(clicks, testing::ElementsAre(5, 0));
    EXPECT_THAT(hub.shown, testing::ElementsAre(9));
}

TEST_F(Widgets, ALockFollowsItsParentAndDestroyedLocksAreForgotten) {
    Make<ButtonLock>(
        R"({"children": [{"name": "Parent", "ButtonLock": {"_unlockLevel": 2}}, {"name": "Child", "ButtonLock": {"_parent": "$Parent"}}, {"name": "Gone", "ButtonLock": {"_parent": "$Parent"}}]})");
    const ButtonLock* child = root->Find("Child")->GetComponent<ButtonLock>();
    Destroy(root->Find("Gone"));
    // Lets the destruction take effect before the level changes, so that the change meets a lock
    // that is gone.
    RunFrames();
    EXPECT_FALSE(child->IsButtonOn());
    // The level is set for the class, not for one lock. 3 satisfies the parent's level of 2, and
    // the child, which has no level of its own, opens with it.
    ButtonLock::SetNextUserLevel(3);
    EXPECT_TRUE(child->IsButtonOn());
    // An inactive parent closes the child although the level is still high enough.
    root->Find("Parent")->SetActive(false);
    EXPECT_FALSE(child->IsButtonOn());
}

TEST_F(Widgets, EachPressOfTheBackKeyClosesOnlyThePanelInFront) {
    Make<BackKey>(R"({"children": [
        {"name": "Front", "Widget": {"depth": 2}, "BackKey": {"_clickHandler": "$"}, "ButtonActivate": {"target": "$", "state": false}},
        {"name": "Behind", "Widget": {"depth": 1}, "BackKey": {"_clickHandler": "$"}, "ButtonActivate": {"target": "$", "state": false}}]})");
    // The first press closes Front and leaves Behind active; the second finds Behind in front and
    // closes it.
    for (const bool behindStays : {true, false}) {
        Input::BeginFrame();
        RunFrames();
        // The press is followed by a new input frame before the widgets run, and released
        // afterwards, so each round counts as one fresh press.
        Input::KeyDown(Key::Escape);
        Input::BeginFrame();
        RunFrames();
        Input::KeyUp(Key::Escape);
        EXPECT_FALSE(root->Find("Front")->IsActive());
        EXPECT_EQ(root->Find("Behind")->IsActive(), behindStays);
    }
    // Input is global and would carry its state into the next test.
    Input::Reset();
}

TEST_F(Widgets, CountersEndExactlyOnTheirTargets) {
    ChangeDigit* digit = Make<ChangeDigit>(R"({"Label": {}, "ChangeDigit": {}})");
    // A float cannot hold this number and rounds it to 2,147,483,648, so the last text must come
    // from the integer target and not from an interpolated value.
    digit->CountTo(kIntMax);
    RunFrames(10);
    EXPECT_NE(Text(), "2,147,483,647");
    RunSeconds(1);
    EXPECT_EQ(Text(), "2,147,483,647");

    ExpBar* bar = Make<ExpBar>(R"({"Label": {}, "ProgressBar": {}, "ExpBar": {"_bar": "$", "_levelLabel": "$"}})");
    // The steps cover a jump over a level (3 to 5), a level with no experience yet and a fall back
    // to 2. After 2.1 seconds the bar must rest at exp / 100, for example 0.5 for 50.
    for (const auto& [level, exp] : {std::pair(3, 50), std::pair(5, 20), std::pair(6, 0), std::pair(2, 70)}) {
        bar->Set(level, exp, 100, 0, false);
        RunSeconds(2.1f);
        EXPECT_EQ(Text(), std::to_string(level));
        EXPECT_NEAR(root->GetComponent<ProgressBar>()->value(), exp / 100.0f, 1e-4f);
    }
}

TEST_F(Widgets, TimesReadAsClocksOrWords) {
    RestTimeLabel* words = Make<RestTimeLabel>(
        R"({"Label": {}, "RestTimeLabel": {"_label": "$", "_showDay": true}, "TimeLabel": {"useLocal": true}})");
    // 90061 seconds are one day, one hour, one minute and one second. The rest time keeps the two
    // largest units, while the length adds the minutes once there are days. A zero second is
    // dropped from the first form and kept in the second.
    const std::tuple<int, const char*, const char*> cases[] = {
        {90061, "1D 1H", "1d 1h 1m"}, {3725, "1H 2M", "1h 2m"}, {120, "2M", "2m 0s"}, {59, "59S", "59s"}};
    for (const auto& [seconds, rest, length] : cases) {
        words->Set(seconds, {});
        EXPECT_EQ(Text(), rest);
        EXPECT_EQ(root->GetComponent<TimeLabel>()->GetTimeString(seconds), length);
    }
    // Without _showDay the hours do not wrap at 24: 360005 = 100 * 3600 + 5.
    Make<RestTimeLabel>(R"({"Label": {}, "RestTimeLabel": {"_label": "$"}})")->Set(360005, {});
    EXPECT_EQ(Text(), "100:00:05");
    EXPECT_EQ(LabelUtil::GetExpStr(1234), "1.2k");
}

TEST_F(Widgets, HeldBackAmountsAreAlwaysReleased) {
    SpriteParticleResver* resver = Make<SpriteParticleResver>(R"({
        "SpriteParticleResver": {"_particle": "$"}, "SpriteParticleIconParam": {}, "GemUp": {"_upType": "GemUp"},
        "SpriteParticleHelper": {"_system": "$System", "_goldIconParam": "$"},
        "children": [{"name": "System", "SpriteParticleSystem": {"_template": "$Icon"}},
                     {"name": "Icon", "active": false, "TweenPosition": [{}, {}], "SpriteParticle": {"_spread": "$", "_absorb": "$:TweenPosition[1]"}}]})");
    Node* system = root->Find("System");
    resver->ResvParticlesGold(900, root);
    resver->ResvParticlesGem(5, root);  // Gems have no icon here.
    resver->StartResvdParticles();
    RunSeconds(0.5f);
    // Only the gold is still held back, since the gems have no icon to wait for.
    EXPECT_EQ(hub.held.size(), 1u);
    // 900 gold does not mean 900 icons; their number stops at MaxParticleCount.
    EXPECT_EQ(system->Find("_alive_")->ChildCount(), SpriteParticleSystem::MaxParticleCount);
    RunSeconds(1.2f);
    EXPECT_TRUE(hub.held.empty());

    resver->ResvParticlesGold(900, root);
    resver->StartResvdParticles();
    system->SetActive(false);  // Before any icon has started.
    EXPECT_EQ(system->Find("_pool_")->ChildCount(), SpriteParticleSystem::MaxParticleCount);
    // The check below covers both the gold whose icons were cut off and the amount that GemUp
    // handles.
    root->GetComponent<GemUp>()->Set(7, nullptr);
    EXPECT_TRUE(hub.held.empty());
}

TEST_F(Widgets, TheSharedIndicatorBearsKeysShownOrHiddenTwice) {
    SharedObjOnOff* shared =
        Make<SharedObjOnOff>(R"({"SharedObjOnOff": {"_obj": "$Mark"}, "children": [{"name": "Mark"}]})");
    // The delayed mark is still hidden after 0.5 seconds and visible after 1.1, counted from the
    // first Show. Showing the same key again neither restarts the delay nor adds a second claim.
    OnOffKey* first = shared->Show(true);
    shared->Show(first);
    RunSeconds(0.5f);
    EXPECT_FALSE(root->Find("Mark")->IsActive());
    RunSeconds(0.6f);
    EXPECT_TRUE(root->Find("Mark")->IsActive());
    shared->Hide(first);
    // Hiding a key that is already gone must be harmless.
    shared->Hide(first);
    EXPECT_FALSE(root->IsActive());
    EXPECT_NE(shared->Show(false), shared->Show(false));
}

TEST_F(Widgets, ARatioReturnsWithItsWidgetsSize) {
    Widget* widget = Make<Widget>(R"({"Widget": {"size": 100}, "scale": 3, "RatioOfWidget": {"widget": "$"}})");
    // At width 200 the scale is the bare ratio 200 / 100 = 2, not 3 times that. Back at width 100
    // the node's own scale of 3 returns, not the ratio 1.
    for (const auto& [width, scale] : {std::pair(200.0f, 2.0f), std::pair(100.0f, 3.0f)}) {
        widget->SetWidth(width);
        RunFrames();
        EXPECT_EQ(root->LocalScale(), Vec3(scale));
    }
    // A starting size of 0 would mean a division by zero, so the scale stays as it was.
    Make<Widget>(R"({"Widget": {"size": 0}, "scale": 3, "RatioOfWidget": {"widget": "$"}})")->SetWidth(200);
    RunFrames();
    EXPECT_EQ(root->LocalScale(), Vec3(3)) << "a widget that had no size gives no ratio";
}

TEST_F(Widgets, AGridPoolsItsCellsAndClosesTheGapTheyLeave) {
    Grid* grid =
        Make<Grid>(R"({"Panel": {"clips": true, "clipSize": [300, 100]}, "ScrollView": {"movement": "horizontal"},
                                "children": [{"Grid": {"cell": 100, "pivot": "left"}, "at": [-150, 0]}]})");
    GridCtrl<Widget> list(
        grid, Templates::Build("cell", *Json::Parse(R"({"Widget": {"size": 100}})"))->GetComponent<Widget>());
    bool isNew;
    for (int index = 0; index < 10; ++index) list.MakeItem(index, isNew);
    list.RepositionGrid();
    // The window shows three cells of 100. With the last one, 9, at its right edge, 8 is in the
    // middle.
    list.ScrollTo_x(9, 20);
    RunSeconds(2);
    EXPECT_EQ(list.GetCenterItemIndex_x(), 8);

    const Widget* sixth = list.GetItem(5);
    // Pools the cells from index 5 on. Cells 0 to 4 remain, and scrolling back within their bounds
    // shows 2, 3 and 4, with 3 in the middle.
    list.PoolingItems(5);
    list.RepositionGrid();
    list.ScrollToItemBounds_x(20);
    RunSeconds(2);
    EXPECT_EQ(list.GetCenterItemIndex_x(), 3);
    EXPECT_EQ(list.MakeItem(5, isNew), sixth);
}

TEST_F(Widgets, AWrappedListGoesToAnyEntryAndCanKeepItsEndsAtTheEdges) {
    WrapCtrl* list = Make<WrapCtrl>(
        R"({"children": [{"Panel": {"clips": true, "clipSize": [300, 100]}, "ScrollView": {"movement": "horizontal"},
        "children": [{"WrapCtrl": {"minIndex": 1, "maxIndex": 50}, "children": [{}, {}, {}, {}, {}]}]}]})");
    // Five cells serve fifty entries. Naming a cell after the entry it currently shows lets the
    // test read which entry is in the centre.
    list->onInitializeItem = [](Node* cell, int, int realIndex) { cell->SetName(std::to_string(realIndex)); };
    RunFrames();
    list->MoveTo(20);
    EXPECT_EQ(list->GetCenterChild()->Name(), "20");
    // Unlike MoveTo, which is checked at once, this scrolls there over time.
    list->CenterOn(24);
    RunSeconds(2);
    EXPECT_EQ(list->GetCenterChild()->Name(), "24");
    // From here on the list may not scroll past its ends, so entry 50 stops at the edge and 49 is
    // in the centre.
    list->SetRestrictWithinPanel();
    list->MoveTo(50);
    EXPECT_EQ(list->GetCenterChild()->Name(), "49");
}

TEST_F(Widgets, AGridShrinksToFitItsWidgetWheneverThatChangesSize) {
    Widget* widget = Make<Widget>(R"({"Widget": {"size": [400, 200]}, "children": [{"name": "Grid",
        "Grid": {"maxPerLine": 2, "cell": [100, 100]}, "SafeAreaGrid": {"widget": "$..", "grid": "$"},
        "children": [{}, {}, {}]}]})");
    Node* grid = root->Find("Grid");
    // Three cells, two to a line, fill 200 x 200. The smaller ratio wins: 100 x 400 gives min(0.5,
    // 2) = 0.5, and 800 x 800 enlarges the grid to 4.
    const std::pair<Vec2, float> cases[] = {{{400, 200}, 1}, {{100, 400}, 0.5f}, {{800, 800}, 4}};
    for (const auto& [size, scale] : cases) {
        widget->SetWidth(RoundToInt(size.x));
        widget->SetHeight(RoundToInt(size.y));
        RunFrames();
        EXPECT_EQ(grid->LocalScale(), Vec3(scale, scale, 1)) << size.x << " x " << size.y;
    }
}

}  // namespace
}  // namespace Ostrevan::Outgame
