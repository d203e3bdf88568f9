#include "drive/driver.h"

#include <gmock/gmock.h>

namespace Ostrevan::Driving {
namespace {

// The failure of a script, in a game that has one more command: `warn`.
std::string Play(const std::string& text) {
    std::ostringstream output;
    std::istringstream script(text);
    try {
        Driver driver({}, output);
        driver.AddCommand("warn", [](Driver&, const Arguments& args) { Log::Warning("{}", args.Rest(0)); });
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

}  // namespace
}  // namespace Ostrevan::Driving
