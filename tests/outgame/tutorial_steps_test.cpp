#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "engine/ui/components.h"
#include "engine/ui/label.h"
#include "outgame/shell/tutorial/components.h"
#include "outgame/shell/tutorial/league_tutorials.h"
#include "outgame/shell/tutorial/outgame_tutorial_start.h"
#include "outgame/shell/tutorial/path_tutorials.h"
#include "outgame/shell/widgets/components.h"
#include "player/data_mngr.h"
#include "player/user.h"
#include "support/profile_stub.h"
#include "support/world_test.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A screen that just remembers which step serves each role.
struct GuidedScreen : Component, IGuidedScreen {
    void SetTutorial(TutorialRole role, Component* step) override { steps[role] = step; }
    void ClearTutorial(TutorialRole role, const Component* step) override {
        // Removes the entry only if it is still this step's, so a step that clears late cannot
        // throw out its successor. The contains check comes first because the index operator would
        // insert an empty entry.
        if (steps.contains(role) && steps[role] == step) steps.erase(role);
    }

    std::map<TutorialRole, Component*> steps;
};

class TutorialSteps : public Testing::WorldTest {
protected:
    TutorialSteps() {
        RegisterUiComponents();
        RegisterWidgetComponents();
        RegisterTutorialComponents();
    }
    // The global pointer refers to the profile inside this fixture and would dangle once the
    // fixture is gone.
    ~TutorialSteps() override { IProfileOwner::current = nullptr; }

    // A chain that begins at the child "First", with one screen, two buttons and an overlay.
    void MakeChain(std::string_view steps) {
        // The steps go into the same JSON array, so they must be objects separated by commas, and
        // one must be called First because the head refers to it.
        root = Instantiate(Templates::Build("chain", Json::Parse(R"({"children": [
            {"name": "Screen"}, {"name": "Arrow", "active": false},
            {"name": "Near", "at": [100, 0], "Button": {}, "ButtonLock": {"_button": "$", "_defaultInTutorial": true}},
            {"name": "Far", "at": [300, 0], "active": false, "Button": {}},
            {"name": "Overlay", "OutgameTutorialUI": {"_arrowTr": "$Arrow", "_showArrowMove": true, "_arrowMoveSpeed": 2000}},
            {"name": "Head", "OutgameTutorialStart": {"_ui": "$Overlay", "_offOtherButtons": true, "_targetButton": "$Near", "_nextTutorial": "$First"}},)" +
                                                                 std::string(steps) + "]}")
                                                         .value()));
        // Added after the tree has been built, so steps have to look the screen up on its node
        // when they begin.
        screen = root->Find("Screen")->AddComponent<GuidedScreen>();
        IProfileOwner::current = &profile;
    }
    template <class T>
    T* Part(std::string_view name) const {
        return root->Find(name)->GetComponent<T>();
    }
    bool Start(int counter) {
        profile.user.tutorial = counter;
        // The result tells whether the chain took the counter; a refusal leaves it unstarted.
        return OutgameTutorialStart::StartTutorial(std::array{Handle(Part<OutgameTutorialStart>("Head"))});
    }
    void ReturnWithCounter(int counter) {
        // The counter changes while the tree is off, as when the player comes back from a match;
        // switching the tree on again makes the chain find its place.
        root->SetActive(false);
        profile.user.tutorial = counter;
        root->SetActive(true);
    }
    std::vector<std::string> Registered() const {
        std::vector<std::string> names;
        for (const auto& [role, step] : screen->steps) names.push_back(step->node()->Name());
        return names;
    }

    Testing::ProfileStub profile;
    Node* root = nullptr;
    GuidedScreen* screen = nullptr;
};

TEST_F(TutorialSteps, AChainSkipsToTheCurrentIdAndFollowsTheCounterToItsEnd) {
    MakeChain(R"(
        {"name": "First", "OutgameTutorialScene": {"_tutorialId": 5, "_leagueMode": "$Screen", "_nextTutorial": "$Map"}},
        {"name": "Map", "OutgameTutorialMapSetting": {"_tutorialId": 6, "_leagueMode": "$Screen", "_nextTutorial": "$Play"}},
        {"name": "Play", "OutgameTutorialPlay": {"_tutorialIdMin": 7, "_tutorialIdMax": 9, "_leagueMode": "$Screen"}})");
    // The chain covers ids 5 to 9, so 4 comes too early and 10 too late. Starting at 6 passes over
    // First.
    EXPECT_FALSE(Start(4));
    EXPECT_FALSE(Start(10));
    ASSERT_TRUE(Start(6));
    EXPECT_FALSE(Part<ButtonLock>("Near")->IsButtonOn());

    for (const auto& [counter, step] : {std::pair(6, "Map"), std::pair(7, "Play"), std::pair(9, "Play")}) {
        ReturnWithCounter(counter);
        EXPECT_THAT(Registered(), ElementsAre(step));
        EXPECT_EQ(Part<OutgameTutorial>(step)->GetTutorialId(), counter);
    }
    // 10 lies past the last step's range, which ends the chain: the overlay goes and the locked
    // button is released.
    ReturnWithCounter(10);
    EXPECT_THAT(Registered(), IsEmpty());
    EXPECT_FALSE(root->Find("Overlay")->IsActive());
    EXPECT_TRUE(Part<ButtonLock>("Near")->IsButtonOn());
}

TEST_F(TutorialSteps, TheArrowRestsOnItsGoalAndGlidesToTheFurthestButtonShown) {
    MakeChain(R"({"name": "First", "OutgameTutorialShop": {"_shopMode": "$Screen",
                  "_buttonInfos": [{"button": "$Near"}, {}]}})");
    ASSERT_TRUE(Start(0));
    const Node* arrow = root->Find("Arrow");
    RunFrames(3);
    EXPECT_EQ(arrow->Position(), root->Find("Near")->Position());

    auto* step = Part<OutgameTutorialShop>("First");
    EXPECT_TRUE(step->CanClickShopGoodsButton(Part<Button>("Near")));
    // Until the goods button is handed in, any button may be clicked; from then on just that one.
    step->SetGoodsButton(Part<Button>("Far"));
    EXPECT_FALSE(step->CanClickShopGoodsButton(Part<Button>("Near")));
    root->Find("Far")->SetActive(true);
    RunFrames(2);
    // Near stands at 100 and Far at 300, so a value below 290 shows that the arrow is still under
    // way and did not jump.
    EXPECT_LT(arrow->Position().x, 290);
    RunSeconds(1);
    EXPECT_NEAR(arrow->Position().x, 300, 1);

    step->OnBuyComplete();
    EXPECT_THAT(Registered(), IsEmpty());
    EXPECT_FALSE(arrow->IsActive());
}

TEST_F(TutorialSteps, ACompletionThatIsRefusedStillHandsOnAndAnswersTheScreen) {
    // It has loaded no profile, and so refuses.
    Node::Create("Data")->AddComponent<DataMngr>();
    // Both steps carry id 1 because the refused completion leaves the counter at 1, and Box must
    // still be current then. The first step does not register with the screen.
    MakeChain(R"(
        {"name": "First", "OutgameTutorialButtonGem": {"_tutorialId": 1, "_button": "$Near", "_nextTutorial": "$Box"}},
        {"name": "Box", "OutgameTutorialReward": {"_tutorialId": 1, "_rewardMode": "$Screen"}})");
    ASSERT_TRUE(Start(1));
    EXPECT_THAT(Registered(), IsEmpty());
    Part<Button>("Near")->onClick.Invoke();
    EXPECT_THAT(Registered(), ElementsAre("Box"));

    std::vector<bool> answers;
    Part<OutgameTutorialReward>("Box")->BoxOpenClicked([&](bool success) { answers.push_back(success); });
    // The screen gets its one answer even on failure; without it, it would go on waiting for the
    // box.
    EXPECT_THAT(answers, ElementsAre(false));
    Part<OutgameTutorialReward>("Box")->BoxClosed();
    EXPECT_FALSE(root->Find("Head")->IsActive());
}

TEST_F(TutorialSteps, APlayStepHoldsTheCounterWithinItsRange) {
    MakeChain(R"(
        {"name": "First", "OutgameTutorialPlay": {"_tutorialIdMin": 10, "_tutorialIdMax": 12, "_leagueMode": "$Screen",
                                                  "_nextTutorial": "$Last"}},
        {"name": "Last", "OutgameTutorialCharacter": {"_buttonInfos": [{}]}})");
    auto* head = Part<OutgameTutorialStart>("Head");
    EXPECT_EQ(head->GetMinTutorialId(), 10);
    // Last has no id and does not widen the range, which stays 10 to 12.
    EXPECT_EQ(head->GetMaxTutorialId(), 12);
    // Played whatever the counter, as a chain that was started elsewhere would be.
    const std::tuple<int, const char*, bool> cases[] = {
        {9, "", false}, {10, "First", true}, {12, "First", true}, {13, "", false}};
    for (const auto& [counter, registered, running] : cases) {
        profile.user.tutorial = counter;
        // Skips the check that Start makes, so the chain itself has to end at once for 9 and 13.
        // At 13 it does not run on to Last either.
        head->PlayTutorial();
        const std::vector<std::string> expected =
            *registered ? std::vector<std::string>{registered} : std::vector<std::string>{};
        EXPECT_EQ(Registered(), expected) << counter;
        EXPECT_EQ(root->Find("Head")->IsActive(), running) << counter;
        if (running) {
            EXPECT_EQ(Part<OutgameTutorial>("First")->GetTutorialId(), counter);
        }
        // Resets the chain so that the next counter begins from a stopped one.
        head->StopTutorialAll();
    }
}

TEST_F(TutorialSteps, AChainWithoutIdsStartsOnlyBeforeAnyAndEveryCardMayBeClickedUntilOneIsHandedIn) {
    // Index 1 is left empty for the card that the screen hands in later. Far then serves twice, as
    // that card and as the level-up button at index 2, so clicking it finishes the step.
    MakeChain(
        R"({"name": "First", "OutgameTutorialCharacter": {"_deckMode": "$Screen", "_cardButtonIndex": 1, "_levelUpButtonIndex": 2,
                  "_buttonInfos": [{"button": "$Near"}, {}, {"button": "$Far"}]}})");
    EXPECT_FALSE(Start(1));
    ASSERT_TRUE(Start(0));
    auto* step = Part<OutgameTutorialCharacter>("First");
    EXPECT_TRUE(step->CanClickCardButton(Part<Button>("Near")));
    EXPECT_TRUE(step->CanClickCardButton(Part<Button>("Far")));
    step->SetCardButton(Part<Button>("Far"));
    EXPECT_FALSE(step->CanClickCardButton(Part<Button>("Near")));
    EXPECT_TRUE(step->CanClickCardButton(Part<Button>("Far")));

    Part<Button>("Far")->onClick.Invoke();  // The level-up button.
    EXPECT_THAT(Registered(), IsEmpty());
    EXPECT_TRUE(step->CanClickCardButton(Part<Button>("Near"))) << "once it is over";
}

TEST_F(TutorialSteps, AModeStepPointsOnceAtTheWayToItsScreenUnlessThatIsOpen) {
    // Far stands for the screen to be reached and is inactive at first, so the step has to point
    // at Near.
    MakeChain(R"({"name": "First", "OutgameTutorialMode": {"_mode": "$Far", "_buttonToMode": "$Near",
                  "_arrowOffset": [0, 50, 0], "_leagueMode": "$Screen", "_noTouch": "$Blocker", "_nextTutorial": "$Then"}},
                 {"name": "Blocker", "active": false},
                 {"name": "Then", "OutgameTutorialShop": {"_shopMode": "$Screen", "_buttonInfos": [{}, {}]}})");
    ASSERT_TRUE(Start(0));
    EXPECT_THAT(Registered(), ElementsAre("First"));
    EXPECT_TRUE(root->Find("Blocker")->IsActive());
    EXPECT_TRUE(Part<ButtonLock>("Near")->IsButtonOn()) << "its own button is let through the tutorial's locks";
    RunFrames(2);
    EXPECT_EQ(root->Find("Arrow")->Position(), root->Find("Near")->Position() + Vec3(0, 50, 0));

    Part<Button>("Near")->onClick.Invoke();
    EXPECT_THAT(Registered(), ElementsAre("Then"));
    EXPECT_FALSE(root->Find("Blocker")->IsActive());
    Part<OutgameTutorialShop>("Then")->OnBuyComplete();

    // With Far active there is nothing to point at, so the same start goes straight to the second
    // step.
    root->Find("Far")->SetActive(true);  // The screen is open already.
    ASSERT_TRUE(Start(0));
    EXPECT_THAT(Registered(), ElementsAre("Then"));
}

TEST_F(TutorialSteps, TheOverlaysMessageCountsItsProgress) {
    // First is here merely the parent of the label, kept because the head refers to that name. The
    // chain is never started; the second overlay is used alone.
    MakeChain(R"({"name": "First", "children": [{"name": "Message", "Label": {}}]},
                 {"name": "Counted", "OutgameTutorialUI": {"_messageLabel": "$First/Message"}})");
    auto* overlay = Part<OutgameTutorialUI>("Counted");
    const auto shown = [&] { return root->Find("First")->Find("Message")->GetComponent<Label>()->text(); };
    overlay->ShowMessage(0, "Lay ground");
    overlay->InitCount(3);
    EXPECT_EQ(shown(), "Lay ground (0/3)");
    overlay->SetCount(1);
    // The count is set and not added to: 1 followed by 2 shows 2, not 3.
    overlay->SetCount(2);
    EXPECT_EQ(shown(), "Lay ground (2/3)");
    EXPECT_FALSE(overlay->IsCountEnd());
    overlay->SetCount(3);
    EXPECT_TRUE(overlay->IsCountEnd());
    overlay->Hide();
    EXPECT_FALSE(root->Find("First")->Find("Message")->IsActive());
}

}  // namespace
}  // namespace Ostrevan::Outgame
