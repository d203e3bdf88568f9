#include "drive/driver.h"

#include <gmock/gmock.h>

namespace Ostrevan::Driving {
namespace {

// The failure of a script, in a game that has two more commands: `warn`, and `bye`, which asks the game to quit.
std::string Play(const std::string& text, std::string* printed = nullptr) {
    std::ostringstream output;
    std::istringstream script(text);
    struct Keep {
        std::ostringstream& output;
        std::string* printed;
        ~Keep() {
            if (printed) *printed = output.str();
        }
    } keep{output, printed};
    try {
        Driver driver({}, output);
        driver.AddCommand("warn", [](Driver&, const Arguments& args) { Log::Warning("{}", args.Rest(0)); });
        driver.AddCommand("bye", [](Driver&, const Arguments&) { World::Current().RequestQuit(); });
        driver.RunSeconds(1);  // The opening scene loads first, and would take these nodes with it.
        Node::Create("Leaf", Node::Create("Branch"));
        driver.RunScript(script, "script");
        driver.Finish();
    } catch (const DriveError& error) {
        return error.what();
    }
    return "";
}

TEST(Driver, StopsAtTheFirstFailureAndAtAnyLogLineNotAllowed) {
    const std::pair<const char*, const char*> cases[] = {
        {"# note\nwait 0.1\nwait-for Branch/Leaf\nallow-log two words\nwarn \"just two words\"", ""},
        {"wait 0\nwait-for eaf 0.1\nfly", "script:2: wait-for eaf 0.1: eaf did not appear"},
        {"warn oh dear", "script:1: warn oh dear: the log says: oh dear"},
        {"wait soon", "script:1: wait soon: 'soon' is no number"},
        {"fly", "script:1: fly: there is no command 'fly'"},
    };
    for (const auto& [script, failure] : cases) EXPECT_EQ(Play(script), failure);
}

TEST(Driver, EndsTheScriptWhenTheGameAsksToQuit) {
    // The quit is seen after the frame in which it was asked for, also inside a command that runs many.
    const std::pair<const char*, int> cases[] = {{"wait 0.1\nbye\nwait 0.1\nfly", 3},
                                                 {"bye\nwait-for Nothing 1\nfly", 2}};
    for (const auto& [script, line] : cases) {
        std::string printed;
        EXPECT_EQ(Play(script, &printed), "") << script;
        EXPECT_THAT(printed, testing::EndsWith(
                                 fmt::format("script:{}: the game asked to quit, so the script ends here\n", line)))
            << script;
    }
}

TEST(Driver, RunsFramesAtTheRateAskedFor) {
    const std::pair<const char*, std::optional<FrameRate>> cases[] = {
        {"60", FrameRate{60, 60}}, {"20-240", FrameRate{20, 240}}, {"240-20", std::nullopt},
        {"0", std::nullopt},       {"fast", std::nullopt},         {"20-30-40", std::nullopt},
    };
    for (const auto& [text, rate] : cases) {
        const std::optional<FrameRate> parsed = FrameRate::Parse(text);
        EXPECT_EQ(parsed.has_value(), rate.has_value()) << text;
        if (parsed && rate) {
            EXPECT_EQ(std::pair(parsed->min, parsed->max), std::pair(rate->min, rate->max)) << text;
        }
    }
    for (const FrameRate fps : {FrameRate{20, 20}, FrameRate{144, 144}, FrameRate{20, 240}}) {
        std::ostringstream output;
        Driver driver({.fps = fps}, output);
        const float passed = driver.RunSeconds(2);
        EXPECT_NEAR(passed, 2, 0.5f / fps.min) << fps.min << "-" << fps.max;
        driver.Finish();
    }
}

}  // namespace
}  // namespace Ostrevan::Driving
