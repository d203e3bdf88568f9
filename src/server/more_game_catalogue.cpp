/*
 * Answers for a small catalogue that is made wholly in memory: two JSON files and the pictures
 * that go with them. MoreGameFile tries a name as the main file, then as the category file, then
 * as a picture. The JSON is built for each request, because its links carry the address passed in,
 * while the pictures are drawn from SVG text once and kept until the process ends. One table of
 * games feeds the listings and the icons alike, so a new entry there appears in both.
 */
#include "server/more_game_catalogue.h"

#include <array>
#include <map>

#include <fmt/format.h>

#include "engine/base/json.h"
#include "engine/render/image.h"

namespace Ostrevan::Server {
namespace {

// The part of `package` after its last dot names the icon, so it must differ between games and
// keep to the small letters and underscores that the server's route lets through. Colours and
// glyph go into the SVG unescaped, so they may hold no quotes or angle brackets.
struct Game {
    const char* package;
    const char* light;  // The icon's colours, top and bottom.
    const char* dark;
    const char* glyph;  // A white shape on an icon of 160 x 160.
};

// The game's own entry is listed too, as the store lists it; the screen leaves it out.
constexpr std::array kGames = {
    Game{"com.palunex.ostrevan", "#FFD873", "#C9862A", "M34 112L26 52L58 78L80 38L102 78L134 52L126 112Z"},
    Game{"com.palunex.emberkeep", "#FF9A5C", "#C2401F",
         "M80 26Q112 62 106 96Q100 128 80 132Q58 130 52 104Q48 84 66 66Q66 84 78 88Q70 58 80 26Z"},
    Game{"com.palunex.tidewatch", "#6CC4FF", "#2A62B8",
         "M22 86Q42 66 62 86T102 86T142 86V104Q122 84 102 104T62 104T22 104ZM22 112Q42 92 62 112T102 112T142 112V130"
         "H22Z"},
    Game{"com.palunex.mossrun", "#8EE06A", "#2F8A3A", "M40 124Q34 56 120 36Q130 110 56 118L84 78L48 122Z"},
    Game{"com.palunex.skyforge", "#C7A6FF", "#6A45C2", "M80 24L128 80L80 136L32 80Z"},
    Game{"com.palunex.duneriders", "#FFD98A", "#C98A32",
         "M80 34A22 22 0 1 1 79.9 34ZM18 126Q58 92 96 112Q120 96 142 108V134H18Z"},
    Game{"com.palunex.frostpeak", "#BDEBFF", "#4E93C4", "M16 130L62 52L82 82L100 62L144 130Z"},
    Game{"com.palunex.lanternfall", "#FFE37A", "#D08A1E",
         "M66 30H94V42H66ZM56 46H104Q112 84 104 118H56Q48 84 56 46ZM64 122H96V134H64Z"},
    Game{"com.palunex.ironhive", "#C3CAD8", "#5D6678", "M80 28L124 54V106L80 132L36 106V54Z"},
    Game{"com.palunex.reefquest", "#7BF0D8", "#1F9C8A", "M30 80Q62 44 104 70L132 50V110L104 90Q62 116 30 80Z"},
    Game{"com.palunex.thornwood", "#B6DC6A", "#5B8A24", "M80 22L120 76H98L128 114H88V136H72V114H32L62 76H40Z"},
    Game{"com.palunex.stormcall", "#9FB0FF", "#3C48B0", "M92 20L44 88H76L64 140L118 66H86Z"},
    Game{"com.palunex.petalpuzzle", "#FFB3D2", "#D2527F",
         "M80 30A20 20 0 1 1 79.9 30ZM80 90A20 20 0 1 1 79.9 90ZM50 60A20 20 0 1 1 49.9 60ZM110 60A20 20 0 1 1 109.9 "
         "60Z"},
};

// Both the category's key in the main file and the name of its own file, so the link and the
// lookup in MoreGameFile cannot drift apart.
constexpr const char* kCategory = "ostrevan_friends";

// The pictures are drawn as vector art and handed out as PNG, as the catalogue promises.
std::string Png(int width, int height, std::string_view body) {
    // The view box equals the size, so one unit in `body` is one pixel. `body` is an argument and
    // not part of the format, so braces in it would be left alone.
    const std::string svg = fmt::format(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)~", width,
        height, body);
    const std::optional<Image> image = Image::Decode(svg);
    // A drawing that cannot be decoded gives an empty string and no error.
    return image ? image->EncodePng() : std::string();
}

// Colours a shape from top to bottom. The shape must name the same `id` in its "url(#...)"; ids
// need to be unique only within one picture, as each is an SVG of its own.
std::string Gradient(std::string_view id, std::string_view top, std::string_view bottom) {
    return fmt::format(R"~(<defs><linearGradient id="{}" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" )~"
                       R"~(stop-color="{}"/><stop offset="100%" stop-color="{}"/></linearGradient></defs>)~",
                       id, top, bottom);
}

// Later shapes cover earlier ones, so the order is base, face, shine, glyph. The dark base spans 4
// to 156 across and 6 to 158 down, the face 6 to 154 and 4 to 152. So 2 pixels of dark show at
// each side and 6 at the foot, like a raised key.
std::string Icon(const Game& game) {
    return Png(160, 160,
               Gradient("g", game.light, game.dark) +
                   fmt::format(R"~(<rect x="4" y="6" width="152" height="152" rx="34" fill="#16132B"/>)~"
                               R"~(<rect x="6" y="4" width="148" height="148" rx="32" fill="url(#g)"/>)~"
                               R"~(<path d="M20 40Q22 18 44 16H116Q138 18 140 40Q80 28 20 40Z" fill="#FFFFFF" )~"
                               R"~(fill-opacity="0.25"/><path d="{}" fill="#FFFFFF" stroke="#16132B" )~"
                               R"~(stroke-opacity="0.4" stroke-width="4" stroke-linejoin="round"/>)~",
                               game.glyph));
}

// A wide night scene: a glow behind the slots, a few stars and hills along the foot.
std::string Background() {
    // Painted from back to front: sky, glow, far hills, near hills, stars. The near hills are
    // darker and start about 50 pixels lower, so a strip of the far ones stays in sight. The glow
    // fades to full transparency, which leaves no edge on the sky.
    return Png(
        1280, 720,
        Gradient("sky", "#26335C", "#0E1328") +
            R"~(<radialGradient id="glow" cx="50%" cy="46%" r="60%"><stop offset="0%" stop-color="#5068B4" )~"
            R"~(stop-opacity="0.7"/><stop offset="100%" stop-color="#5068B4" stop-opacity="0"/></radialGradient>)~"
            R"~(<rect width="1280" height="720" fill="url(#sky)"/><rect width="1280" height="720" )~"
            R"~(fill="url(#glow)"/><path d="M0 610Q180 540 360 600T720 590T1080 580T1280 600V720H0Z" )~"
            R"~(fill="#161D38"/><path d="M0 660Q240 610 480 650T960 640T1280 650V720H0Z" fill="#0B0F20"/>)~"
            R"~(<g fill="#FFF3C4" fill-opacity="0.7"><circle cx="90" cy="80" r="3"/><circle cx="240" cy="150" )~"
            R"~(r="2"/><circle cx="1120" cy="96" r="3"/><circle cx="1010" cy="190" r="2"/><circle cx="640" )~"
            R"~(cy="40" r="2"/><circle cx="420" cy="60" r="2.5"/><circle cx="860" cy="70" r="2.5"/>)~"
            R"~(<circle cx="1210" cy="260" r="2"/><circle cx="40" cy="300" r="2"/></g>)~");
}

// The faint inner square is 160 x 160, the size of an icon, and leaves a border of the panel
// around it.
std::string Tile() {
    return Png(196, 196,
               Gradient("t", "#3E4C7C", "#222A4A") +
                   R"~(<rect x="4" y="8" width="188" height="186" rx="30" fill="#16132B"/><rect x="6" y="4" )~"
                   R"~(width="184" height="184" rx="28" fill="url(#t)" stroke="#7485C4" stroke-width="3"/>)~"
                   R"~(<rect x="18" y="16" width="160" height="160" rx="22" fill="#121830" fill-opacity="0.35"/>)~");
}

// One shape for both buttons, without any words on it; only the colours differ. The rim is 4 wide
// and centred on the face's edge, so it reaches 2 pixels outwards. That covers the dark base at
// the sides, where 434 + 2 = 436, and leaves 6 pixels of it at the foot, where the base ends at
// 132 and the rim at 126.
std::string Button(std::string_view top, std::string_view bottom, std::string_view rim) {
    return Png(440, 136,
               Gradient("b", top, bottom) +
                   fmt::format(R"~(<rect x="4" y="12" width="432" height="120" rx="40" fill="#16132B"/>)~"
                               R"~(<rect x="6" y="4" width="428" height="120" rx="38" fill="url(#b)" stroke="{}" )~"
                               R"~(stroke-width="4"/><path d="M30 42Q34 16 66 14H374Q406 16 410 42Q220 30 30 42Z" )~"
                               R"~(fill="#FFFFFF" fill-opacity="0.28"/>)~",
                               rim));
}

// The cross runs from 38 to 74 across and 36 to 72 down, so its middle is at 56, 54, the centre of
// the red disc and not of the picture. Whoever moves the disc must move the cross too.
std::string Close() {
    return Png(112, 112,
               Gradient("c", "#FF7A6E", "#C23040") +
                   R"~(<circle cx="56" cy="60" r="50" fill="#16132B"/><circle cx="56" cy="54" r="48" fill="url(#c)" )~"
                   R"~(stroke="#FFB0A8" stroke-width="3"/><path d="M38 36L74 72M74 36L38 72" stroke="#FFFFFF" )~"
                   R"~(stroke-width="12" stroke-linecap="round"/>)~");
}

// The tick needs fill="none": SVG fills even an open path, in black by default, and would turn it
// into a triangle.
std::string GotIt() {
    return Png(72, 72,
               Gradient("k", "#8BEA55", "#2F9A3A") +
                   R"~(<circle cx="36" cy="38" r="32" fill="#16132B"/><circle cx="36" cy="34" r="31" fill="url(#k)" )~"
                   R"~(stroke="#D8FFC0" stroke-width="3"/><path d="M21 35L32 46L52 24" fill="none" stroke="#FFFFFF" )~"
                   R"~(stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>)~");
}

// "a.b.name" gives "name". Without a dot, rfind returns npos, adding 1 wraps it to 0, and the
// whole string comes back.
std::string ShortName(const char* package) {
    const std::string name(package);
    return name.substr(name.rfind('.') + 1);
}

// A client finds the values by these keys, so they must stay exactly as they are spelt.
std::string Category(const std::string& address, int rate) {
    const std::string base = address + "/moregame/img/";
    Json category = Json::Object({{"DENY_APPID", ""},
                                  {"RATE", rate},
                                  {"BG_IMG_URL_ROW", base + "background"},
                                  {"BG_IMG_URL_COL", base + "background_tall"},
                                  {"GOTIT_IMG_URL", base + "got_it"},
                                  {"ICONBACK_IMG_URL", base + "icon_back"},
                                  {"MORE_IMG_URL", base + "more"},
                                  {"START_IMG_URL", base + "start"},
                                  {"X_IMG_URL", base + "close"}});
    for (const Game& game : kGames) {
        // The list is not set up above; the first game starts it, and the entries follow the order
        // of kGames.
        category.Edit("PACKAGE").Append(Json::Object({{"AOS_ALLOW_CONTRY_CODE", "all"},
                                                      {"AOS_DENY_CONTRY_CODE", "empty"},
                                                      {"AOS_PACKAGE", game.package},
                                                      {"IMG_URL", base + "icon_" + ShortName(game.package)}}));
    }
    return category.Dump();
}

// Drawn once, by whichever request comes first, and then only handed out.
const std::map<std::string, std::string, std::less<>>& Pictures() {
    // C++ runs a local static's initialiser once, even when several workers arrive together; the
    // others wait until it is done. After that the map is const and can be read without a lock.
    // The `std::less<>` lets find take a string_view without making a string of it.
    static const std::map<std::string, std::string, std::less<>> pictures = [] {
        std::map<std::string, std::string, std::less<>> drawn{
            {"img/background.png", Background()},
            {"img/got_it.png", GotIt()},
            {"img/icon_back.png", Tile()},
            {"img/more.png", Button("#6E86D8", "#3A4C94", "#A8B8F0")},
            {"img/start.png", Button("#FFE27A", "#E8920F", "#FFF3A6")},
            {"img/close.png", Close()}};
        // emplace keeps an entry that is already there. A game whose short name is "back" would
        // get no icon of its own, as "img/icon_back.png" is the tile above.
        for (const Game& game : kGames) drawn.emplace("img/icon_" + ShortName(game.package) + ".png", Icon(game));
        return drawn;
    }();
    return pictures;
}

}  // namespace

// Names come without "/moregame/", as in "main.json" or "img/start.png". An unknown one gives
// nullopt, which the server turns into a 404.
std::optional<std::string> MoreGameFile(std::string_view name, const std::string& address, int rate) {
    if (name == "main.json") {
        Json apps = Json::Object();
        // Keyed by the full package name, where the icons use just its last part.
        for (const Game& game : kGames) apps.Set(game.package, kCategory);
        return Json::Object({{"APPS", std::move(apps)},
                             {"CATEGORYS", Json::Object({{kCategory, address + "/moregame/" + kCategory + ".json"}})}})
            .Dump();
    }
    if (name == std::string(kCategory) + ".json") return Category(address, rate);
    // Reached only after both JSON names have been ruled out, so asking for those never waits for
    // the drawing.
    const std::map<std::string, std::string, std::less<>>& pictures = Pictures();
    if (const auto picture = pictures.find(name); picture != pictures.end()) return picture->second;
    return std::nullopt;
}

}  // namespace Ostrevan::Server
