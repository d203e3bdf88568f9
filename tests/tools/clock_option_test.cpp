/*
 * Parses command lines with the clock option and checks which moments it accepts.
 */
#include "drive/clock_option.h"

#include <gmock/gmock.h>

namespace Ostrevan::Driving {
namespace {

TEST(ClockOption, TakesOnlyAMomentThatTheGameCanHold) {
    // The last value is one above the largest signed 32-bit number; `nan` is neither below nor
    // above a limit.
    for (const char* text : {"nan", "-1", "1e20", "inf", "soon", "2147483648"}) {
        CLI::App command;
        double clock = 5;
        AddClockOption(command, clock);
        const char* argv[] = {"drive", "--clock", text};
        try {
            command.parse(3, argv);
            ADD_FAILURE() << text << " was taken";
        } catch (const CLI::ValidationError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("UNIX seconds, from 0 to 2147483647")) << text;
        }
        // A refused value leaves the variable as it was.
        EXPECT_EQ(clock, 5);
    }
    CLI::App command;
    double clock = 0;
    AddClockOption(command, clock);
    const char* argv[] = {"drive", "--clock", "1798459200.5"};
    command.parse(3, argv);
    // The fraction is kept, and a half is exact in a double.
    EXPECT_EQ(clock, 1798459200.5);
}

}  // namespace
}  // namespace Ostrevan::Driving
