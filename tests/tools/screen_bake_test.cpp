/*
 * Bakes small art sheets and widget descriptions in a temporary folder and checks what comes out:
 * the atlas index with its page images, the JSON that widget shorthands turn into, and the wording
 * of problems. The fixture writes the sources, runs one bake step inside Attempt and turns the
 * outcome into text. Tests of mistakes look for a part of that text, while the test of sprites
 * goes on to read the baked files, which stay in the fixture's folder until the test ends.
 */
#include <fstream>

#include "bake/atlas/bake_atlases.h"
#include "bake/ui/widget_shorthands.h"
#include "engine/base/temp_folder.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

class ScreenBake : public testing::Test {
protected:
    void Source(const std::string& path, std::string_view text) {
        std::filesystem::create_directories((folder.path() / path).parent_path());
        std::ofstream(folder.path() / path) << text;
    }
    std::string BakeArt(const std::string& symbols) {
        Source("art/test/sheet.svg", "<svg viewBox=\"0 0 20 20\">\n" + symbols + "</svg>");
        Baking::Bake bake(folder.path(), folder.path() / "out");
        bake.Attempt([&] { Baking::BakeAtlases(bake); });
        return fmt::to_string(fmt::join(bake.Problems(), "\n"));
    }
    // The node with its shorthands worked out, or the problem with it.
    Json Expand(const std::string& yaml) {
        // Text without a colour of its own gets ink from the body style, which the colour file
        // then turns into #000000.
        Source("ui/kit/_text_styles.yaml", "{body: {fontSize: 30, color: ink}}");
        Source("ui/kit/_colors.yaml", "{ink: '#000000', gold: '#FFCC00'}");
        Source("node.yaml", yaml);
        Baking::Bake bake(folder.path(), folder.path() / "out");
        Json node = bake.LoadYaml("node.yaml");
        bake.Attempt([&] { Baking::ExpandWidgetShorthands(bake, node, nullptr); });
        // Both outcomes come back as a JSON string, so one table of cases can look for a piece of
        // the node or a piece of the problem.
        return bake.Problems().empty() ? Json(node.Dump()) : Json(bake.Problems()[0]);
    }

    TempFolder folder;
};

TEST_F(ScreenBake, TheIndexPointsAtEachSpritesOwnPixels) {
    // Two of these fill a page.
    std::string symbols = R"(<symbol id="_dot"><rect x="6" y="6" width="8" height="8"/></symbol>
        <symbol id="dot" data-also="spot" data-outline="2"><use href="#_dot" fill="#f00"/></symbol>)";
    for (const char* name : {"a", "b", "c"}) {
        symbols += fmt::format(
            R"(<symbol id="{}" viewBox="0 0 500 600"><rect width="500" height="600" fill="#00f"/></symbol>)", name);
    }
    ASSERT_EQ(BakeArt(symbols), "");
    const Json index = *Json::Parse(*Files::Read(folder.path() / "out/art/test.json"));
    // Reads the pixel at a fraction of the sprite's rectangle, {0, 0} being its top left, as eight
    // hex digits: red, green, blue, alpha.
    const auto pixel = [&](const char* name, Vec2 at) {
        const Image page =
            *Image::Decode(*Files::Read(folder.path() / "out" / (index[name]["page"].AsString() + ".png")));
        Vec2 from, to;
        FromJson(index[name]["uvTopLeft"], from);
        FromJson(index[name]["uvBottomRight"], to);
        const Vec2 place = glm::mix(from, to, at) * Vec2(page.width, page.height);
        const std::uint8_t* rgba = &page.pixels[4 * (ToInt(place.y) * page.width + ToInt(place.x))];
        return fmt::format("{:02x}", fmt::join(rgba, rgba + 4, ""));
    };
    EXPECT_FALSE(index.Has("_dot"));
    EXPECT_EQ(pixel("spot", {0.5f, 0.5f}), "ff0000ff");
    // If the sprite spans the 20 units of the view box, 0.25 is unit 5, within the outline of 2
    // around the square that starts at 6. The next check, at 0.1, is unit 2, beyond the outline,
    // so its alpha is 0.
    EXPECT_EQ(pixel("dot", {0.25f, 0.5f}), "16132bff");
    EXPECT_EQ(pixel("dot", {0.1f, 0.5f}).substr(6), "00");
    EXPECT_NE(index["a"]["page"], index["c"]["page"]);
    EXPECT_EQ(pixel("c", {1, 1}), "0000ffff") << "the edge is repeated into the gutter";
}

TEST_F(ScreenBake, MistakesInArtAreNamedWithFileAndLine) {
    // The gradient case needs the raw string delimiter x, because its text contains a parenthesis
    // followed by a quote, which would end a plain raw string.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<symbol id="a"></symbol><symbol id="b" data-also="a"></symbol>)", "\"a\" is already in"},
        {R"(<symbol id="a"><use href="#b"/></symbol>)", "no symbol \"b\""},
        {R"(<symbol id="a"><use href="#a"/></symbol>)", "uses itself"},
        {R"x(<symbol id="a"><rect fill="url(#teal)"/></symbol>)x", "no gradient \"teal\""},
        {R"(<symbol id="a" data-outlin="2"></symbol>)", "unknown attribute"},
        {R"(<symbol id="a">)", "not closed"},
    };
    for (const auto& [symbols, reason] : cases) {
        EXPECT_THAT(BakeArt(symbols),
                    testing::AllOf(testing::StartsWith("art/test/sheet.svg:2:"), testing::HasSubstr(reason)));
    }
}

TEST_F(ScreenBake, ShorthandsBecomeComponents) {
    // A bare 7 is the id of a text, while a quoted '7' is the text itself. A field written out in
    // its component beats the shorthand, so fontSize is 8 and not 9. From the anchor 'middle' on,
    // the expected part belongs to a problem.
    const std::pair<const char*, const char*> cases[] = {
        {"{text: 7, color: gold}", R"({"QelLocalization":{"localId":7},"Label":{"color":"#FFCC00","fontSize":30}})"},
        {"{text: '7', fontSize: 9, Label: {fontSize: 8}}", R"({"Label":{"fontSize":8,"text":"7","color":"#000000"}})"},
        {"{text: 7, icon: i, children: [{name: Label}, {name: Icon}]}",
         R"([{"name":"Label","text":7},{"name":"Icon","sprite":"i"}])"},
        {"{anchor: fill-top, margin: [1, 2]}", R"("margin":[1,2,1,2])"},
        {"{keys: [j, 1]}", R"({"keys":["j","1"]})"},
        {"{anchor: middle}", "node.yaml:1: an anchor is"},
        {"{anchor: top, margin: 4}", "only a fill anchor"},
        {"{sprite: s, text: t}", "either a Sprite or a Label"},
        {"{style: loud}", "no style 'loud'"},
        {"{color: mauve}", "no colour 'mauve'"},
    };
    for (const auto& [yaml, part] : cases) EXPECT_THAT(Expand(yaml).AsString(), testing::HasSubstr(part));
}

}  // namespace
}  // namespace Ostrevan::Testing
