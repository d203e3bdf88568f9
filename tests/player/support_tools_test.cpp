/*
 * Checks the installation's identifier and the links that the support tools open. Identifiers go
 * through the stored preferences, so a test can plant one or restart and read it back. Links are
 * caught by a URL opener that records the address and reports success.
 */
#include "publisher/requests/support_tools.h"

#include "core/text/local_mngr.h"
#include "engine/services/device.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "player/player_fixture.h"

namespace Ostrevan::Testing {
namespace {

using SupportToolsTest = PlayerTest;

TEST_F(SupportToolsTest, TheInstallationKeepsItsIdentifier) {
    const std::string uuid = Palunex::SupportTools::UUID_LONG();
    // This is the shape of a version 1 UUID. The odd second digit of the last group sets the
    // multicast bit, which marks a node number that is not a network card's address.
    EXPECT_THAT(uuid, testing::MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-1[0-9A-F]{3}-[89AB][0-9A-F]{3}-.[13579BDF].{10}"));
    Restart();
    // The first four groups and their dashes fill 24 characters, so the short form is the last 12.
    EXPECT_EQ(Palunex::SupportTools::UUID_SHORT(), uuid.substr(24));
}

TEST_F(SupportToolsTest, APackageNameStaysOneQueryValue) {
    std::string opened;
    Device::SetUrlOpener([&](const std::string& url) { return !(opened = url).empty(); });
    Palunex::StorePages::OpenMoregameUrl("a.b&c=d; $(e)");
    // Unescaped, the & would end the id and begin a second parameter.
    EXPECT_EQ(opened, "market://details?id=a.b%26c%3Dd%3B%20%24%28e%29");
}

TEST_F(SupportToolsTest, AShortStoredIdentifierIsItsOwnShortForm) {
    for (const std::string stored : {"ABC", "0123456789AB", "0123456789ABC"}) {
        Preferences::SetString("PLX_UUID", stored);
        EXPECT_EQ(Palunex::SupportTools::UUID_LONG(), stored);
        // The short form is at most the last 12 characters: of the 13 in the longest sample only
        // the first is dropped. A stored value is returned as it is, even when it is no UUID.
        EXPECT_EQ(Palunex::SupportTools::UUID_SHORT(), stored.size() > 12 ? stored.substr(1) : stored);
    }
}

// The help desk follows the game's language, whatever the device speaks.
TEST_F(SupportToolsTest, TheHelpDeskIsKoreanOnlyWhenTheGameIs) {
    if (!LocalMngr::instance()) Node::Create("LocalMngr")->AddComponent<LocalMngr>();
    std::string opened;
    Device::SetUrlOpener([&](const std::string& url) { return !(opened = url).empty(); });
    const std::string desk = "https://help.example";
    Settings::Set("helpDesk", desk);
    // The first two rows set device and game against each other, so a page chosen by the device's
    // locale would fail both.
    for (const auto& [device, game, page] : {std::tuple{"en_US", Localization::korean, "/hc/ko"},
                                             {"ko_KR", Localization::english, "/hc/en-us"},
                                             {"ko_KR", Localization::korean, "/hc/ko"}}) {
        Device::SetLocale(device);
        LocalMngr::instance()->SetLocalType(game, true);
        Palunex::SupportTools::Zendesk();
        EXPECT_EQ(opened, desk + page) << device;
    }
}

}  // namespace
}  // namespace Ostrevan::Testing
