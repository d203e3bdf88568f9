/*
 * Draws the showcase scene, saves a shot of it and reads the draw statistics, then checks that the
 * scene is detailed yet cheap to draw and that sky and grass appear where expected.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/base/json.h"
#include "engine/base/temp_folder.h"
#include "engine/render/image.h"

namespace Ostrevan::Testing {
namespace {

TEST(Showcase, DrawsTheBakedArtCheaplyAndWithoutComplaint) {
    const TempFolder folder;
    const Path file = folder.path() / "showcase.png";
    std::ostringstream output;
    Driving::Driver driver({.game = {.scene = "showcase"}, .width = 640, .height = 360}, output);
    for (const std::string& line : {std::string("wait 0.45"), "shot \"" + file.string() + '"', std::string("stats")})
        driver.RunLine(line);
    driver.Finish();

    const Json stats = Json::Parse(output.str()).value();
    EXPECT_GT(stats["triangles"].AsInt(), 5000);
    EXPECT_LE(stats["drawCalls"].AsInt(), 30);

    const Image picture = Image::Decode(Files::Read(file).value()).value();
    ASSERT_EQ(picture.width, 640);
    // Pixels lie row by row with four values each, so (5, 5) starts at 4 * (5 * 640 + 5) = 12820.
    const auto at = [&](int x, int y) { return &picture.pixels[4 * (y * picture.width + x)]; };
    EXPECT_GT(at(5, 5)[2], at(5, 5)[0] + 30) << "sky at the top";
    EXPECT_GT(at(320, 320)[1], at(320, 320)[2] + 50) << "grass at the bottom";
}

}  // namespace
}  // namespace Ostrevan::Testing
