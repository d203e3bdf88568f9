/*
 * Plays the start-up sequence, the terms and the consent screen as a user would, by clicking nodes
 * of a tree built from a JSON template. The sequence shows the logo, then the terms unless they
 * are already agreed, and reports through the two counters that the fixture hands it. Answers are
 * checked where they are stored, in the preferences or the data manager. Since those outlive a
 * single showing, tests that repeat the sequence must reset both the stored answer and the boxes.
 */
#include "engine/base/json.h"
#include "engine/scene/register_components.h"
#include "engine/scene/templates.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "outgame/outgame_data_test.h"
#include "outgame/shell/overlays/gdpr_agree.h"
#include "outgame/shell/overlays/palunex_mngr.h"
#include "publisher/consent/gdpr_mngr.h"

namespace Ostrevan::Outgame {
namespace {

// The start-up view with its logo and terms, and the consent screen, from templates; on a real data manager, which
// keeps the push consent.
class PublisherViews : public OutgameDataTest {
protected:
    PublisherViews() {
        RegisterComponents<PalunexMngr, LegalAgree, GdprAgree>();
        Settings::Set("country", "");
        StartData();
        // The sequence gets a parent of its own so that a test can hide it from above, as a battle
        // does.
        parent = Node::Create("Outgame");
        startUp = Instantiate(Templates::Build("palunex", Json::Parse(kStartUp).value()), parent)
                      ->GetComponent<PalunexMngr>();
        startUp->SetCallback([this] { ++agreed; }, [this] { ++consented; });
    }

    Node* Part(std::string_view path) const { return startUp->node()->Find(path); }
    // Counts the parents too, unlike the node's own flag: a notice inside hidden terms is not
    // shown.
    bool Shown(std::string_view path) const { return Part(path)->IsActiveInTree(); }
    void Click(std::string_view path) const {
        // The toggle is looked for first; a path without one must lead to a button, as nothing
        // checks for null.
        if (auto* toggle = Part(path)->GetComponent<Toggle>()) return toggle->OnClick();
        Part(path)->GetComponent<Button>()->OnClick();
    }
    // A Korean device that has passed the logo, on the terms.
    void ToTerms() {
        Device::SetLocale("ko_KR");
        startUp->Start();
        // Just past the logo, which is still up after 1.4 seconds and gone by 1.6.
        RunSeconds(1.6f);
        ASSERT_TRUE(Shown("Terms"));
    }

    static constexpr std::string_view kStartUp = R"({"name": "Palunex",
        "PalunexMngr": {"ci": "$Logo", "legalAgree": "$Terms", "gdprAgree": "$Consent"},
        "children": [
            {"name": "Logo", "active": false},
            {"name": "Terms", "active": false,
             "LegalAgree": {"_toggleAgrees": ["$Service", "$Privacy"], "_notificationAgree": "$Push",
                            "_notificationAgreePopup": "$Notice", "_notificationAgreeLabel": "$Notice/Date"},
             "children": [{"name": "Service", "Toggle": {}}, {"name": "Privacy", "Toggle": {}},
                          {"name": "Push", "Toggle": {}},
                          {"name": "Notice", "Button": {}, "children": [{"name": "Date", "Label": {}}]}]},
            {"name": "Consent", "active": false,
             "GdprAgree": {"_firstAgree": "$First", "_agree": "$Agree", "_disagree": "$Disagree", "_loading": "$Wait",
                           "_disagreePopup": "$Refusal", "_disagreePopup_yes": "$Refusal/Yes",
                           "_disagreePopup_no": "$Refusal/No"},
             "children": [{"name": "First", "Button": {}}, {"name": "Agree", "Button": {}},
                          {"name": "Disagree", "Button": {}}, {"name": "Wait"},
                          {"name": "Refusal", "children": [{"name": "Yes", "Button": {}}, {"name": "No", "Button": {}}]}]}]})";

    Node* parent = nullptr;
    PalunexMngr* startUp = nullptr;
    int agreed = 0, consented = 0;
};

TEST_F(PublisherViews, TheTermsHoldUntilEveryBoxIsTickedAndThePushConsentIsStoredAtEachChange) {
    ToTerms();
    EXPECT_FALSE(DataMngr::GetNotificationAgreed()) << "the untouched switch reports its refusal";
    Click("Terms/Push");
    EXPECT_TRUE(DataMngr::GetNotificationAgreed());
    Click("Terms/Push");
    EXPECT_FALSE(DataMngr::GetNotificationAgreed());

    Click("Terms/Service");
    // One box of two is not enough, and the frames make sure that no late report comes either.
    RunFrames(2);
    EXPECT_EQ(agreed, 0);
    Click("Terms/Privacy");
    // No frame runs between the last tick and this check, so the report is made inside the click.
    EXPECT_EQ(agreed, 1) << "without the push consent no notice is shown";
    EXPECT_FALSE(Shown("Terms"));
    EXPECT_FALSE(Shown("Terms/Notice"));
    EXPECT_EQ(Preferences::GetInt("PLX_AGREE_INFO"), 1);
}

// The notice closes by itself a second later, or at a tap; either way the agreement is reported once.
TEST_F(PublisherViews, ThePushNoticeReportsTheAgreementOnce) {
    for (const bool tapped : {false, true}) {
        // The first pass stores the agreement, and with it stored the second would go past the
        // terms without showing them.
        Preferences::DeleteKey("PLX_AGREE_INFO");
        agreed = 0;
        ToTerms();
        EXPECT_FALSE(Shown("Terms/Notice")) << "hidden whenever the terms are shown";
        Click("Terms/Push");
        Click("Terms/Service");
        Click("Terms/Privacy");
        EXPECT_TRUE(Shown("Terms/Notice"));
        // Half of the notice's second, so the agreement must still be waiting unless the tap
        // brings it forward.
        RunSeconds(0.5f);
        EXPECT_EQ(agreed, 0);
        if (tapped) Click("Terms/Notice");
        EXPECT_EQ(agreed, tapped ? 1 : 0);
        // Goes beyond the notice's own end in both cases. After a tap the count must stay at 1, so
        // closing early also has to cancel the timed report.
        RunSeconds(1);
        EXPECT_EQ(agreed, 1) << (tapped ? "tapped" : "waited");
        EXPECT_FALSE(Shown("Terms"));
        // The boxes keep their ticks between passes, and a click on a ticked box would clear it
        // instead.
        for (const char* box : {"Terms/Service", "Terms/Privacy", "Terms/Push"})
            Part(box)->GetComponent<Toggle>()->SetValue(false, false);
    }
}

// A battle that closes shows the outgame only after it asked for the start: the sequence waits to be shown, and its
// logo still takes its time.
TEST_F(PublisherViews, ASequenceAskedForWhileHiddenBeginsWhenShown) {
    // With the terms already agreed, only the logo stands between the start and the report.
    Preferences::SetInt("PLX_AGREE_INFO", 1);
    parent->SetActive(false);
    startUp->Start();
    // Longer than the logo takes, so a clock that ran while hidden would be found out here.
    RunSeconds(2);
    EXPECT_EQ(agreed, 0);
    parent->SetActive(true);
    EXPECT_TRUE(Shown("Logo"));
    RunSeconds(1.4f);
    EXPECT_EQ(agreed, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(agreed, 1);
    EXPECT_FALSE(Shown("Logo"));
}

TEST_F(PublisherViews, TheConsentScreenHasOneLayoutAtTheStartAndAnotherLater) {
    auto* consent = Part("Consent")->GetComponent<GdprAgree>();
    // At the start there is a single button to agree; later the player chooses between agreeing
    // and refusing. The pop-up and the wait sign are active in the template, so Show itself has to
    // hide them.
    for (const bool first : {true, false}) {
        consent->Show(first);
        EXPECT_EQ(Shown("Consent/First"), first);
        EXPECT_EQ(Shown("Consent/Agree"), !first);
        EXPECT_EQ(Shown("Consent/Disagree"), !first);
        EXPECT_FALSE(Shown("Consent/Refusal"));
        EXPECT_FALSE(Shown("Consent/Wait"));
        consent->Hide();
    }
    consent->Show(false);
    Click("Consent/Agree");
    // The screen was opened directly, yet the click reaches the fixture's counter, because the
    // start-up view has wired its callback to the consent screen.
    EXPECT_EQ(consented, 1);
    EXPECT_EQ(Preferences::GetInt("GDPR_AGREE"), 1);
    EXPECT_EQ(Preferences::GetInt("GDPR_CHECK_ON", 1), 0);
}

// The refusal is confirmed in a pop-up, stored at once, and ends the game a second later.
TEST_F(PublisherViews, ARefusalIsConfirmedStoredAndReportedASecondLater) {
    Settings::Set("country", "fr");
    // Stores a consent first, so that both the cancelled refusal, which keeps the 1, and the
    // confirmed one, which makes it 0, can be told apart.
    Palunex::GdprMngr::Instance().setAgree();
    auto* consent = Part("Consent")->GetComponent<GdprAgree>();
    int refused = 0;
    // Replaces both handlers that the start-up view had set, so consented must stay 0 to the end.
    consent->SetHandlers({}, [&] { ++refused; });
    consent->Show(false);
    Click("Consent/Disagree");
    EXPECT_TRUE(Shown("Consent/Refusal"));
    Click("Consent/Refusal/No");
    EXPECT_FALSE(Shown("Consent/Refusal"));
    EXPECT_EQ(Preferences::GetInt("GDPR_AGREE"), 1) << "a cancelled refusal changes nothing";

    Click("Consent/Disagree");
    Click("Consent/Refusal/Yes");
    EXPECT_FALSE(Shown("Consent/Refusal"));
    EXPECT_TRUE(Shown("Consent/Wait"));
    // Checked before any time passes: the refusal has to be kept even if the game ends during the
    // wait. The question is left on at 1, so the next start asks again.
    EXPECT_EQ(Preferences::GetInt("GDPR_AGREE"), 0);
    EXPECT_EQ(Preferences::GetInt("GDPR_CHECK_ON", 1), 1);
    RunSeconds(0.9f);
    EXPECT_EQ(refused, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(consented, 0);
}

}  // namespace
}  // namespace Ostrevan::Outgame
