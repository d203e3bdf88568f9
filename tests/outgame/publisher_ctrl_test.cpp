/*
 * Drives the overlay controllers through fake views, and the consent manager and start-up sequence
 * directly. The fakes store the handlers that a controller gives them, so a test plays the user by
 * calling those handlers after Enter. Exits are noted in a string or a counter, which shows their
 * order as well as their number. The consent tests depend on the stored preferences, which last
 * from one manager to the next until they are deleted.
 */
#include "engine/services/device.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "outgame/shell/overlays/gdpr_ctrl_v2.h"
#include "outgame/shell/overlays/more_game_ctrl_v2.h"
#include "outgame/shell/overlays/palunex_ctrl_v2.h"
#include "outgame/shell/overlays/palunex_mngr.h"
#include "publisher/consent/gdpr_mngr.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

using namespace Outgame;

struct FakeMoreGame : Object, IMoreGameView {
    void SetHandlers(std::function<void()> closeButton, std::function<void()> closedItselfReport) override {
        close = std::move(closeButton);
        closedItself = std::move(closedItselfReport);
    }
    void Show() override {
        ++shown;
        // Reports the close from inside Show, while the controller's Enter is still running.
        if (fillsNoSlot) closedItself();
    }
    void Close() override { ++closed; }

    std::function<void()> close, closedItself;
    int shown = 0, closed = 0;
    bool fillsNoSlot = false;
};

struct FakeStartUp : Object, IPalunexView {
    void SetCallback(std::function<void()> legal, std::function<void()> gdpr) override {
        legalAgreed = std::move(legal);
        gdprAgreed = std::move(gdpr);
    }
    void Start() override { ++started; }

    std::function<void()> legalAgreed, gdprAgreed;
    int started = 0;
};

class PublisherCtrlTest : public WorldTest {
protected:
    PublisherCtrlTest() { Settings::Set("country", ""); }

    std::shared_ptr<MoreGameCtrlV2> MoreGame(FakeMoreGame* view) {
        return std::make_shared<MoreGameCtrlV2>(MoreGameCtrlV2::Args{
            .view = view, .onEnter = [this] { events += "open "; }, .onExit = [this] { events += "close "; }});
    }

    std::string events;
};

TEST_F(PublisherCtrlTest, TheCrossPromotionOverlayRunsItsOneShotActionOnce) {
    FakeMoreGame view;
    const auto ctrl = MoreGame(&view);
    EXPECT_TRUE(ctrl->Enter(false));
    EXPECT_TRUE(ctrl->Enter(false));
    EXPECT_EQ(view.shown, 1) << "an open overlay is not shown again";
    // The action has to be taken out of its slot before it runs, as it sets its own successor. The
    // successor then waits for the next close: the first close gives "close once", the second
    // "close next".
    ctrl->SetDisposableCallback([&] {
        events += "once ";
        ctrl->SetDisposableCallback([&] { events += "next "; });
    });
    view.close();
    ctrl->OnBackClicked();
    EXPECT_EQ(events, "open open close once close next ");
    // With no view to show, Enter refuses.
    EXPECT_FALSE(MoreGame(nullptr)->Enter(false));
}

TEST_F(PublisherCtrlTest, AScreenThatClosesItselfExitsAfterItsEnter) {
    FakeMoreGame view;
    view.fillsNoSlot = true;
    const auto ctrl = MoreGame(&view);
    EXPECT_TRUE(ctrl->Enter(false));
    EXPECT_EQ(events, "open ");
    // The exit is put off until after Enter has returned, so the caller sees "open" before "close"
    // even though the view closed during Show.
    RunFrames(2);
    EXPECT_EQ(events, "open close ");
    EXPECT_FALSE(ctrl->IsOn());
}

TEST_F(PublisherCtrlTest, WithoutConsentOrCatalogueTheStartUpEndsAtTheAgreement) {
    FakeStartUp view;
    FakeMoreGame moreView;
    const auto moreGame = MoreGame(&moreView);
    int exits = 0;
    // The controller gets a bare pointer to the cross-promotion, so moreGame must outlive it.
    const auto ctrl = std::make_shared<PalunexCtrlV2>(
        PalunexCtrlV2::Args{.view = &view, .moreGameCtrl = moreGame.get(), .onExit = [&] { ++exits; }});
    EXPECT_TRUE(ctrl->Enter(false));
    EXPECT_TRUE(ctrl->Enter(false));
    EXPECT_EQ(view.started, 1);
    view.legalAgreed();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(moreView.shown, 0) << "the first start shows no cross-promotion";
    EXPECT_FALSE(std::make_shared<PalunexCtrlV2>(PalunexCtrlV2::Args{})->Enter(false));
}

TEST_F(PublisherCtrlTest, TheConsentIsAskedInTheEuUntilItIsGiven) {
    // Case does not matter, and the question goes beyond EU members: Norway and Liechtenstein are
    // asked, Switzerland and Turkey are not.
    for (const auto& [country, asked] : std::vector<std::pair<std::string, bool>>{
             {"de", true}, {"GB", true}, {"NO", true}, {"LI", true}, {"CH", false}, {"TR", false}, {"", false}}) {
        Preferences::DeleteAll();
        Settings::Set("country", country);
        Palunex::GdprMngr consent;
        EXPECT_EQ(consent.checkGdprOn(), asked) << country;
        // The default of 1 stands for a question still open, so reading 0 proves that the check
        // itself stored the answer.
        EXPECT_EQ(Preferences::GetInt("GDPR_CHECK_ON", 1), asked ? 1 : 0) << country;
    }
    Settings::Set("country", "DE");
    // Nothing was deleted since the loop's last case, so its stored 0 still decides, whatever the
    // country is now.
    Palunex::GdprMngr outsideFirst;
    EXPECT_FALSE(outsideFirst.checkGdprOn()) << "a start outside the EU turned the question off for good";

    Preferences::DeleteAll();
    Palunex::GdprMngr consent;
    consent.setDisAgree();
    EXPECT_TRUE(consent.checkGdprOn()) << "a refusal is asked again";
    consent.setAgree();
    EXPECT_EQ(Preferences::GetInt("GDPR_AGREE"), 1);
    EXPECT_FALSE(consent.checkGdprOn());
    // isEu follows the country and not the stored answer, so it stays true after the consent is
    // given.
    EXPECT_TRUE(Palunex::GdprMngr().isEu) << "the settings still offer the consent";
}

// The sequence without a logo or terms view reports its end a frame later, and only once; a later start does too.
TEST_F(PublisherCtrlTest, TheSequenceReportsTheAgreementAfterTheEntry) {
    Device::SetLocale("ko_KR");
    Node* node = Node::Create("Palunex", world.AddSceneRoot("scene"));
    PalunexMngr* startUp = node->AddComponent<PalunexMngr>();
    int agreed = 0;
    startUp->SetCallback([&] { ++agreed; }, {});
    for (int start = 0; start < 2; ++start) {
        startUp->Start();
        EXPECT_EQ(agreed, start) << "not inside the start";
        // The second frame is there to catch a report made twice.
        RunFrames(2);
        EXPECT_EQ(agreed, start + 1);
    }
    EXPECT_EQ(Preferences::GetInt("PLX_AGREE_INFO"), 1) << "without a terms view the terms count as agreed";
    // Removes the key rather than storing 0, so the terms count as never answered.
    PalunexMngr::ClearAgree();
    EXPECT_FALSE(Preferences::HasKey("PLX_AGREE_INFO"));
}

}  // namespace
}  // namespace Ostrevan::Testing
