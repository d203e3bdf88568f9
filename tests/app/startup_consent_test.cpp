// The start-up screens and the consent in the whole game, by real taps, where the game ends on the way.
#include <gmock/gmock.h>

#include <sstream>

#include "core/text/local_mngr.h"
#include "drive/driver.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/temp_folder.h"
#include "engine/services/preferences.h"
#include "outgame/shell/outgame_ctrl_v2.h"
#include "player/profile_owner.h"
#include "player/user.h"
#include "support/tables.h"

namespace Ostrevan::Outgame {
namespace {

constexpr int kPastTheTutorials = 99;

class StartUpSequence : public testing::Test {
protected:
    ~StartUpSequence() override {
        driver.reset();
        ClearTables();
    }

    // The same phone again, from what it stored; the player has seen the first lessons.
    void Launch(std::vector<std::string> settings, std::string language = "") {
        driver.reset();
        driver.emplace(Driving::DriveOptions{.game = {.dataFolder = folder.path(),
                                                      .language = std::move(language),
                                                      .settings = std::move(settings)}},
                       output);
        Run({"wait-for TapToStart"});
        Preferences::SetInt(OutgameCtrlV2::PREREGISTER_KEY, 1);
        CurrentUser()->tutorial = kPastTheTutorials;
        CurrentUser()->attendance.Attend();
        Run({"tap TitleEnd", "wait 1.7"});
    }
    void Run(std::initializer_list<std::string_view> lines) {
        for (std::string_view line : lines) driver->RunLine(line);
    }
    // Whether the game asked to quit during these lines.
    bool Quits(std::initializer_list<std::string_view> lines) {
        try {
            Run(lines);
        } catch (const Driving::GameQuit&) {
            return true;
        }
        return false;
    }
    void ExpectStored(int agreed, int checkOn, const char* when) {
        EXPECT_EQ(Preferences::GetInt("GDPR_AGREE"), agreed) << when;
        EXPECT_EQ(Preferences::GetInt("GDPR_CHECK_ON", 1), checkOn) << when;
    }

    TempFolder folder;
    std::ostringstream output;
    std::optional<Driving::Driver> driver;
};

TEST_F(StartUpSequence, WithdrawingTheConsentInTheSettingsEndsTheGameAndItIsAskedAgain) {
    Launch({"country=DE"});
    Run({"expect-no Consent/Window/Body/Disagree", "tap FirstAgree", "wait 0.5", "expect-no Consent",
         "wait-for LobbyBar 0"});
    ExpectStored(1, 0, "agreed at the start");

    Run({"tap Menu", "wait 0.4", "tap ToSettings", "wait 0.4", "tap ToConsent", "wait 0.4",
         "expect-no Consent/Window/Body/FirstAgree", "tap Consent/Window/Body/Disagree", "wait 0.4",
         "tap Refusal/Window/Body/Cancel", "wait 0.2", "expect-no Refusal"});
    ExpectStored(1, 0, "a cancelled refusal changes nothing");

    // Agreeing again from the settings closes only the consent screen.
    Run({"tap Consent/Window/Body/Agree", "wait 0.4", "expect-no Consent", "wait-for Settings 0"});
    ExpectStored(1, 0, "agreed again");

    Run({"tap ToConsent", "wait 0.4", "tap Consent/Window/Body/Disagree", "wait 0.4", "tap Refusal/Window/Body/Confirm",
         "wait 0.5", "wait-for Consent/Waiting 0"});
    ExpectStored(0, 1, "refused");
    EXPECT_TRUE(Quits({"wait 1"})) << "a second after the refusal the game ends";

    Launch({"country=DE"});
    Run({"wait-for Consent/Window/Body/FirstAgree 0"});
}

TEST_F(StartUpSequence, OnlyPlayersInTheEuAreOfferedTheConsentInTheSettings) {
    for (const char* country : {"NO", "US"}) {
        Launch({fmt::format("country={}", country)});
        if (std::string_view(country) == "NO") Run({"tap FirstAgree", "wait 0.5"});
        Run({"wait-for LobbyBar 0", "tap Menu", "wait 0.4", "tap ToSettings", "wait 0.4"});
        if (std::string_view(country) == "NO") {
            Run({"wait-for ToConsent 0"});
        } else {
            Run({"expect-no ToConsent"});
        }
    }
}

// The back key on the terms ends the game unanswered: the terms come again at the next start.
TEST_F(StartUpSequence, TheTermsAreAskedUntilTheyAreAgreed) {
    Launch({"locale=ko_KR"});
    Run({"wait-for Terms/Sheet 0", "tap Service"});
    EXPECT_TRUE(Quits({"key escape", "wait 0.1"}));
    EXPECT_EQ(Preferences::GetInt("PLX_AGREE_INFO"), 0);

    Launch({"locale=ko_KR"});
    Run({"wait-for Terms/Sheet 0", "tap Service", "tap Privacy", "wait 0.5", "expect-no Terms", "expect-no Consent",
         "wait-for LobbyBar 0"});
    EXPECT_EQ(Preferences::GetInt("PLX_AGREE_INFO"), 1);
}

// The phone's language decides, not the game's: Korean chosen in the game on an English phone asks no terms.
TEST_F(StartUpSequence, ThePhonesLanguageDecidesWhetherTheTermsAreAsked) {
    Launch({"locale=en_US"}, "korean");
    Run({"expect-no Terms", "wait-for LobbyBar 0"});
    EXPECT_EQ(Preferences::GetInt("PLX_AGREE_INFO"), 1);
}

// A Korean phone in the EU, with a server that always offers the publisher's other games: the first start asks for
// everything but shows no other games; the second asks for nothing and shows them, and their close button opens the
// lobby.
TEST_F(StartUpSequence, TheSecondStartAsksNothingAndOffersTheOtherGames) {
    std::filesystem::create_directories(folder.path() / "server");
    Files::Replace(folder.path() / "server" / "server.json", Json::Object({{"moreGameRate", 100}}).Dump());
    const std::vector<std::string> koreanInGermany = {"locale=ko_KR", "country=DE"};
    Launch(koreanInGermany);
    Run({"wait-for Terms/Sheet 0", "tap Service", "tap Privacy", "wait 0.5", "tap FirstAgree", "wait 1",
         "expect-no Screens/MoreGame", "wait-for LobbyBar 0"});

    Launch(koreanInGermany);
    Run({"expect-no Terms", "expect-no Consent", "wait-for Screens/MoreGame 3", "tap MoreGame/Close", "wait 0.5",
         "expect-no Screens/MoreGame", "wait-for LobbyBar 0"});
}

// The start-up journeys set the phone's language and country; a setting that the game lacks, or a value of another
// kind, stops the drive before the game starts.
TEST(StartUpSettings, AreTakenOnlyWhereTheGameHasThemAndOfTheirKind) {
    const std::pair<const char*, const char*> cases[] = {
        {"country=DE", ""},
        {"requestTimeout=5", ""},
        {"installedApps=[\"com.palunex.tidewatch\"]", ""},
        {"countryCode=DE", "'countryCode=DE' names no setting"},
        {"country", "'country' names no setting"},
        {"requestTimeout=soon", "'requestTimeout' must be a value like 10"},
        {"installedApps=com.palunex.tidewatch", "'installedApps' must be a value like []"},
    };
    for (const auto& [setting, failure] : cases) {
        std::ostringstream output;
        std::string said;
        try {
            Driving::Driver driver(Driving::DriveOptions{.game = {.settings = {setting}}}, output);
        } catch (const Driving::DriveError& error) {
            said = error.what();
        }
        if (*failure == 0) {
            EXPECT_EQ(said, "") << setting;
        } else {
            EXPECT_THAT(said, testing::HasSubstr(failure)) << setting;
        }
    }
    ClearTables();
}

// The consent's country also picks the European kinds of Portuguese and Spanish.
TEST_F(StartUpSequence, PlayersInTheEuReadTheEuropeanPortugueseAndSpanish) {
    const struct {
        const char* locale;
        Localization language;
        bool consent;
    } cases[] = {{"pt_PT", Localization::portuguese_european, true},
                 {"pt_BR", Localization::portuguese_brazilian, false},
                 {"es_ES", Localization::spanish_europe, true},
                 {"es_MX", Localization::spanish_america, false}};
    for (const auto& [locale, language, consent] : cases) {
        driver.reset();
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        Launch({fmt::format("locale={}", locale)});
        EXPECT_EQ(LocalMngr::instance()->GetLocalType(), language) << locale;
        EXPECT_EQ(driver->FindNodes("Consent/Window/Body/FirstAgree").empty(), !consent) << locale;
    }
}

}  // namespace
}  // namespace Ostrevan::Outgame
