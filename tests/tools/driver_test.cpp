/*
 * Plays short scripts through a Driver and compares the failure text, the printed output and the
 * moments at which commands run. Play sets up a game with a few extra commands and a small node
 * tree, runs the script and returns the error's message, or an empty string when it got through.
 * Time comes from the wall clock, which the driver's frames move on. The last test also uses the
 * Watch switch, which is shared state and is set back at its end.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>

#include "drive/picture_commands.h"
#include "engine/render/watch.h"
#include "engine/services/wall_clock.h"

namespace Ostrevan::Driving {
namespace {

// The failure of a script, in a game that has two more commands: `warn`, and `bye`, which asks the game to quit.
std::string Play(const std::string& text, std::string* printed = nullptr) {
    std::ostringstream output;
    std::istringstream script(text);
    // Hands over the output on both ways out, the normal return and the one after an error. It is
    // declared before the driver, so it is destroyed after it and also catches what the driver
    // prints last.
    struct Keep {
        std::ostringstream& output;
        std::string* printed;
        ~Keep() {
            if (printed) *printed = output.str();
        }
    } keep{output, printed};
    try {
        Driver driver({}, output);
        // The text goes in as an argument, not as the format, so braces in a script's words stay
        // plain text.
        driver.AddCommand("warn", [](Driver&, const Arguments& args) { Log::Warning("{}", args.Rest(0)); });
        driver.AddCommand("bye", [](Driver&, const Arguments&) { World::Current().RequestQuit(); });
        // Prints the seconds played since the script began, and fails where they reach its argument.
        const double start = WallClock::Now() + 1;
        // The start was set one second ahead because the opening scene plays for a second before
        // the script. The 0.001 allows for rounding in the sum of frame times.
        driver.AddCommand("stamp", [start](Driver& driver, const Arguments& args) {
            const double played = WallClock::Now() - start;
            driver.Print(fmt::format("{:.3f}", played));
            if (args.Count() > 0 && played >= args.Number(0) - 0.001) throw DriveError("too late");
        });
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

TEST(Driver, RepeatsACommandOnTheMomentsOfItsWaits) {
    // The same moments as the lines of waits and commands that it stands for.
    std::string folded;
    std::string unfolded;
    EXPECT_EQ(Play("wait 0.1\nevery 0.25 for 1 stamp \"9\"\nstamp", &folded), "");
    EXPECT_EQ(
        Play("wait 0.1\nwait 0.25\nstamp\nwait 0.25\nstamp\nwait 0.25\nstamp\nwait 0.25\nstamp\nstamp", &unfolded), "");
    EXPECT_EQ(folded, unfolded);
    // `every` waits before each run, not after it: 0.1 + 0.25 = 0.35, then 0.6, 0.85 and 1.1. The
    // second 1.100 is the separate stamp, which follows without a wait. The argument 9 is never
    // reached.
    EXPECT_EQ(folded, "0.350\n0.600\n0.850\n1.100\n1.100\n");

    // With a step of 0.1 the stamps come at 0.1, 0.2 and 0.3, and the third is the first to reach
    // 0.25. The log is looked at after each run, so a warning fails at check 1 of 4. And 1.1 /
    // 0.25 = 4.4 is no whole number of steps.
    const std::pair<const char*, const char*> cases[] = {
        {"every 0.1 for 0.3 stamp 0.25",
         "script:1: every 0.1 for 0.3 stamp 0.25: at 0.3 s of 0.3 s, check 3 of 3: too late"},
        {"every 0.5 for 2 warn oh dear",
         "script:1: every 0.5 for 2 warn oh dear: at 0.5 s of 2 s, check 1 of 4: the log says: oh dear"},
        {"every 0.25 2 stamp", "script:1: every 0.25 2 stamp: write every STEP for SECONDS COMMAND..."},
        {"every 0.25 for 1", "script:1: every 0.25 for 1: write every STEP for SECONDS COMMAND..."},
        {"every 0 for 1 stamp",
         "script:1: every 0 for 1 stamp: the step and the time must be more than 0 s: write every STEP for SECONDS "
         "COMMAND..."},
        {"every 0.25 for -1 stamp",
         "script:1: every 0.25 for -1 stamp: the step and the time must be more than 0 s: write every STEP for SECONDS "
         "COMMAND..."},
        {"every 0.25 for 1.1 stamp", "script:1: every 0.25 for 1.1 stamp: 1.1 s is no whole number of steps of 0.25 s"},
        {"every 0.25 for soon stamp", "script:1: every 0.25 for soon stamp: 'soon' is no number"},
        {"every 0.25 for 1 fly", "script:1: every 0.25 for 1 fly: there is no command 'fly'"},
        {"every 0.25 for 1 every 0.25 for 1 stamp",
         "script:1: every 0.25 for 1 every 0.25 for 1 stamp: every cannot repeat itself"},
    };
    for (const auto& [script, failure] : cases) EXPECT_EQ(Play(script), failure) << script;
}

TEST(Driver, EndsTheScriptWhenTheGameAsksToQuit) {
    // The quit is seen after the frame in which it was asked for, also inside a command that runs many.
    const std::pair<const char*, int> cases[] = {{"wait 0.1\nbye\nwait 0.1\nfly", 3},
                                                 {"bye\nwait-for Nothing 1\nfly", 2}};
    for (const auto& [script, line] : cases) {
        std::string printed;
        // An empty failure shows that `fly` was not reached, as it is an unknown command. In the
        // second script it also shows that the wait ended for the quit and not for its own time
        // limit, which would be a failure.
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
        // Reading an empty optional is undefined, and the check above has already reported a
        // mismatch.
        if (parsed && rate) {
            EXPECT_EQ(std::pair(parsed->min, parsed->max), std::pair(rate->min, rate->max)) << text;
        }
    }
    for (const FrameRate fps : {FrameRate{20, 20}, FrameRate{144, 144}, FrameRate{20, 240}}) {
        std::ostringstream output;
        Driver driver({.fps = fps}, output);
        const float passed = driver.RunSeconds(2);
        // The driver can only stop between frames, so it may miss by half of the longest frame:
        // 0.025 s at 20 frames a second.
        EXPECT_NEAR(passed, 2, 0.5f / fps.min) << fps.min << "-" << fps.max;
        driver.Finish();
    }
}

// The lines that take pictures, however they are written; a run that was not read ahead starts the work for the eye at
// the first of them, even when it fails, and not before.
TEST(Driver, DoesTheWorkForTheEyeFromTheFirstLineThatTakesAPicture) {
    // What counts is the command itself, after any indent and behind an `every`. The same word in
    // a comment or as an argument does not.
    const std::pair<const char*, bool> lines[] = {
        {"shot a.png", true},
        {"  stats", true},
        {"expect-marks taking", true},
        {"expect-leader-in-sight", true},
        {"every 0.5 for 2 stats", true},
        {"every 0.5 for 2 expect-marks", true},
        {"wait 1", false},
        {"every 0.5 for 2 units", false},
        {"# shot a.png", false},
        {"units shot", false},
    };
    for (const auto& [line, takes] : lines) EXPECT_EQ(TakesPictures(line), takes) << line;

    // Switched off first, so that a value left by an earlier test cannot decide the result.
    Watch::Set(false);
    EXPECT_EQ(Play("wait 0.1\nwait 0.1"), "");
    EXPECT_FALSE(Watch::IsOn());
    // Without its argument the command fails, yet the switch is on afterwards: it is set before
    // the command runs.
    EXPECT_NE(Play("wait 0.1\nexpect-marks"), "");
    EXPECT_TRUE(Watch::IsOn());
    Watch::Set(false);
}

}  // namespace
}  // namespace Ostrevan::Driving
