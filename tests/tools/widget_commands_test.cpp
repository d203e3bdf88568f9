/*
 * Runs driver scripts against the kit's sheets and compares what they print. Play starts a new
 * Driver for each call, so nothing typed, scrolled or opened carries over from one call to the
 * next. An empty result means that the script ran through without printing or failing.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/base/format.h"
#include "engine/base/json.h"

namespace Ostrevan::Driving {
namespace {

using testing::HasSubstr;

// What a script prints on one of the kit's sheets, followed by its failure.
std::string Play(const std::string& text, const char* scene = "kit", int width = 1920, int height = 1080) {
    std::ostringstream output;
    // The short wait goes ahead of every script, before its first command looks for a widget.
    std::istringstream script("wait 0.1\n" + text);
    DriveOptions options{.width = width, .height = height};
    options.game.scene = scene;
    try {
        Driver driver(options, output);
        driver.RunScript(script, "script");
        driver.Finish();
    } catch (const DriveError& error) {
        // The failure follows whatever was printed before it, and Finish is skipped.
        output << error.what();
    }
    return output.str();
}

TEST(WidgetCommands, WorkTheKitThroughTheHitTest) {
    // One script, whose steps build on each other. Backspace turns "Sir Ada" into "Sir Ad", and
    // the drag from Quest4/Go brings Quest7/Go within reach, which a later check shows to be out
    // of view without it. Tapping Popup/Dim uncovers the sheet again for the taps after it.
    EXPECT_EQ(Play("tap Input\ntype Sir Ada\nkey backspace\nkey return\nexpect Input Sir Ad\n"
                   "expect Quest1/Label Defeat 10 bosses\ntap Weekly/Label\nwait-for Weekly/On 0\n"
                   "press 1 Quest4/Go\nmove 1 1700 1000\nrelease 1\nwait 1\ntap Quest7/Go\n"
                   "key space\nwait 0.3\ntap Popup/Dim\ntap Header/Close\ntap Music\nmonkey 40"),
              "");
    EXPECT_THAT(Play("tap Open\nwait 0.3\ntap Music"), HasSubstr("covered by Popup/Dim"));
    EXPECT_THAT(Play("tap Quest7/Go"), HasSubstr("out of view"));
    EXPECT_THAT(Play("tap Victory"), HasSubstr("is hidden"));
    EXPECT_THAT(Play("expect Open Flee!"), HasSubstr("it reads \"Battle!\""));
    EXPECT_THAT(Play("type hello"), HasSubstr("no field"));
}

TEST(WidgetCommands, TellWhetherTwoWidgetsOverlap) {
    EXPECT_EQ(Play("expect-apart Quest1 Quest2\nexpect-apart Open Quest1"), "");
    EXPECT_THAT(Play("expect-apart Quest1 Quest1/Label"), HasSubstr("they overlap by"));
    // A hidden widget is an error here, not a pass, even though it covers nothing.
    EXPECT_THAT(Play("expect-apart Quest1 Victory"), HasSubstr("Victory is hidden"));
}

TEST(WidgetCommands, PickARowByWhatItShows) {
    // The brackets hold a text that the row shows, and either text of Quest4 finds it. The quotes
    // keep a path with spaces together as one argument.
    EXPECT_EQ(Play("expect \"Quest1[Defeat 10 bosses]/Go\" Go\ntap \"Quest4[7 / 10]/Go\"\nwait 0.1\n"
                   "expect \"Quest4[Open chests]\" Open chests"),
              "");
    EXPECT_THAT(Play("tap \"Quest2[Defeat 10 bosses]/Go\""), HasSubstr("does not exist"));
    EXPECT_EQ(Play("expect-above \"Quest1[Defeat 10 bosses]\" Quest2"), "");
    EXPECT_THAT(Play("expect-above Quest3 Quest2"), HasSubstr("is not above the other's"));
}

TEST(WidgetCommands, TheSheetsHoldAtEveryShapeOfScreen) {
    for (const auto& [scene, known] : {std::pair("kit", "Battle!"), {"languages", "التنين"}}) {
        // One shape is narrow, 4:3, and the other wide, 21:9.
        for (const auto& [width, height] : {std::pair(1024, 768), {2520, 1080}}) {
            const std::string listed = Play("widgets", scene, width, height);
            EXPECT_THAT(listed, HasSubstr(known));
            for (const std::string_view line : Split(Trim(listed), '\n')) {
                const Json widget = Json::Parse(line).value_or(Json());
                // The fallback is true, so a line that is not JSON, such as a failure message, or
                // one without this field fails the check.
                EXPECT_FALSE(widget["overflows"].AsBool(true)) << line;
                if (widget["path"].AsString().ends_with("/Open")) {
                    EXPECT_TRUE(widget["tappable"].AsBool());
                }
                if (widget["path"].AsString().ends_with("/Locked")) {
                    EXPECT_FALSE(widget["tappable"].AsBool());
                }
            }
        }
    }
}

}  // namespace
}  // namespace Ostrevan::Driving
