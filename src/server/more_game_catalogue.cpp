#include "server/more_game_catalogue.h"

#include <array>
#include <cstdint>

#include "engine/base/json.h"
#include "engine/render/image.h"

namespace Ostrevan::Server {
namespace {

struct Game {
    const char* package;
    std::array<std::uint8_t, 3> colour;
};

// The game's own entry is listed too, as the store lists it; the screen leaves it out.
constexpr std::array kGames = {
    Game{"com.palunex.ostrevan", {201, 162, 74}},     Game{"com.palunex.emberkeep", {214, 96, 58}},
    Game{"com.palunex.tidewatch", {62, 140, 198}},    Game{"com.palunex.mossrun", {92, 170, 88}},
    Game{"com.palunex.skyforge", {150, 120, 210}},    Game{"com.palunex.duneriders", {222, 184, 96}},
    Game{"com.palunex.frostpeak", {160, 214, 232}},   Game{"com.palunex.lanternfall", {240, 200, 80}},
    Game{"com.palunex.ironhive", {130, 136, 150}},    Game{"com.palunex.reefquest", {60, 190, 170}},
    Game{"com.palunex.thornwood", {110, 150, 60}},    Game{"com.palunex.stormcall", {90, 100, 190}},
    Game{"com.palunex.petalpuzzle", {230, 130, 170}},
};

constexpr const char* kCategory = "ostrevan_friends";

// A square of one colour with a lighter frame: enough to tell the games apart.
std::string Picture(int width, int height, std::array<std::uint8_t, 3> colour) {
    Image image{.width = width, .height = height, .pixels = std::vector<std::uint8_t>(size_t(width) * height * 4)};
    const int frame = std::max(1, std::min(width, height) / 10);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool edge = x < frame || y < frame || x >= width - frame || y >= height - frame;
            std::uint8_t* pixel = &image.pixels[(size_t(y) * width + x) * 4];
            for (int c = 0; c < 3; ++c) pixel[c] = edge ? std::uint8_t(std::min(255, colour[c] + 50)) : colour[c];
            pixel[3] = 255;
        }
    }
    return image.EncodePng();
}

std::string ShortName(const char* package) {
    const std::string name(package);
    return name.substr(name.rfind('.') + 1);
}

std::string Category(const std::string& address) {
    const std::string base = address + "/moregame/img/";
    Json category = Json::Object({{"DENY_APPID", ""},
                                  {"RATE", 100},
                                  {"BG_IMG_URL_ROW", base + "background"},
                                  {"BG_IMG_URL_COL", base + "background_tall"},
                                  {"GOTIT_IMG_URL", base + "got_it"},
                                  {"ICONBACK_IMG_URL", base + "icon_back"},
                                  {"MORE_IMG_URL", base + "more"},
                                  {"START_IMG_URL", base + "start"},
                                  {"X_IMG_URL", base + "close"}});
    for (const Game& game : kGames) {
        category.Edit("PACKAGE").Append(Json::Object({{"AOS_ALLOW_CONTRY_CODE", "all"},
                                                      {"AOS_DENY_CONTRY_CODE", "empty"},
                                                      {"AOS_PACKAGE", game.package},
                                                      {"IMG_URL", base + "icon_" + ShortName(game.package)}}));
    }
    return category.Dump();
}

}  // namespace

std::optional<std::string> MoreGameFile(std::string_view name, const std::string& address) {
    if (name == "main.json") {
        Json apps = Json::Object();
        for (const Game& game : kGames) apps.Set(game.package, kCategory);
        return Json::Object({{"APPS", std::move(apps)},
                             {"CATEGORYS", Json::Object({{kCategory, address + "/moregame/" + kCategory + ".json"}})}})
            .Dump();
    }
    if (name == std::string(kCategory) + ".json") return Category(address);
    if (name == "img/background.png") return Picture(96, 54, {34, 42, 56});
    if (name == "img/got_it.png") return Picture(32, 32, {72, 168, 96});
    if (name == "img/icon_back.png") return Picture(48, 48, {52, 62, 80});
    if (name == "img/more.png") return Picture(64, 24, {80, 96, 128});
    if (name == "img/start.png") return Picture(64, 24, {214, 168, 64});
    if (name == "img/close.png") return Picture(24, 24, {120, 60, 60});
    for (const Game& game : kGames) {
        if (name == "img/icon_" + ShortName(game.package) + ".png") return Picture(64, 64, game.colour);
    }
    return std::nullopt;
}

}  // namespace Ostrevan::Server
