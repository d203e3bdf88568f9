#include "publisher/requests/support_tools.h"

#include "engine/services/device.h"
#include "player/player_fixture.h"

namespace Ostrevan::Testing {
namespace {

using SupportToolsTest = PlayerTest;

TEST_F(SupportToolsTest, TheInstallationKeepsItsIdentifier) {
    const std::string uuid = Palunex::SupportTools::UUID_LONG();
    EXPECT_THAT(uuid, testing::MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-1[0-9A-F]{3}-[89AB][0-9A-F]{3}-.[13579BDF].{10}"));
    Restart();
    EXPECT_EQ(Palunex::SupportTools::UUID_SHORT(), uuid.substr(24));
}

TEST_F(SupportToolsTest, APackageNameStaysOneQueryValue) {
    std::string opened;
    Device::SetUrlOpener([&](const std::string& url) { return !(opened = url).empty(); });
    Palunex::StorePages::OpenMoregameUrl("a.b&c=d; $(e)");
    EXPECT_EQ(opened, "market://details?id=a.b%26c%3Dd%3B%20%24%28e%29");
}

}  // namespace
}  // namespace Ostrevan::Testing
