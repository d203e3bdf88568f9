/*
 * Walks the catalogue as a client would: main.json names the game's category, the category's
 * address leads to a second JSON file, and that file names the pictures. Follow turns each address
 * back into a file name for MoreGameFile, so no server has to run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/json.h"
#include "engine/render/image.h"
#include "server/more_game_catalogue.h"

namespace Ostrevan::Server {
namespace {

constexpr const char* kAddress = "http://127.0.0.1:1234";

// The file that an address of the catalogue names on this server.
std::optional<std::string> Follow(const std::string& address, const char* extension = "") {
    const std::string prefix = std::string(kAddress) + "/moregame/";
    // An address outside this server's /moregame/ path names no file, and the check that uses it
    // then fails.
    if (!address.starts_with(prefix)) return std::nullopt;
    // Picture addresses carry no extension, so img/a with ".png" asks for img/a.png.
    return MoreGameFile(address.substr(prefix.size()) + extension, kAddress);
}

TEST(MoreGameCatalogue, ListsTheGameWithTwelveOthersWhosePicturesAllDecode) {
    const std::optional<Json> main = Json::Parse(MoreGameFile("main.json", kAddress).value());
    ASSERT_TRUE(main);
    const std::string& category = (*main)["APPS"]["com.palunex.ostrevan"].AsString();
    const std::optional<Json> games = Json::Parse(Follow((*main)["CATEGORYS"][category].AsString()).value_or(""));
    ASSERT_TRUE(games);
    for (const char* key :
         {"BG_IMG_URL_ROW", "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL", "START_IMG_URL", "X_IMG_URL"}) {
        EXPECT_TRUE(Image::Decode(Follow((*games)[key].AsString(), ".png").value_or(""))) << key;
    }
    std::set<std::string> icons;
    for (const Json& game : (*games)["PACKAGE"].Elements()) {
        const std::string& icon = game["IMG_URL"].AsString();
        // The set drops repeats, so two games that share an icon count once in the check below.
        icons.insert(icon.substr(icon.rfind('/')));
        EXPECT_TRUE(Image::Decode(Follow(icon, ".png").value_or(""))) << icon;
    }
    EXPECT_GE(icons.size(), 13u) << "the game and twelve others, each with an icon of its own";
    EXPECT_FALSE(MoreGameFile("img/icon_unknown.png", kAddress));
    EXPECT_EQ((*games)["RATE"].AsInt(), 0) << "offered at the start only where the server's settings say";
    const std::string categoryFile = category + ".json";
    // The third argument comes back as RATE; the call above without it gave 0.
    EXPECT_EQ(Json::Parse(MoreGameFile(categoryFile, kAddress, 40).value_or("")).value_or(Json())["RATE"].AsInt(), 40);
}

}  // namespace
}  // namespace Ostrevan::Server
