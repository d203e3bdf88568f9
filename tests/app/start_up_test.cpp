// The real program, started where it cannot run.
#include <sys/wait.h>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/temp_folder.h"

namespace Ostrevan::Testing {
namespace {

TEST(StartUp, SaysInOneLineWhatIsMissing) {
    const TempFolder folder;
    const Path game = Files::ProgramFolder() / "ostrevan";
    const Path alone = folder.path() / "ostrevan";
    std::filesystem::copy_file(game, alone);

    const struct {
        std::string_view environment;
        Path program;
        std::string reason;
    } cases[] = {
        {"", game, "no display"},
        {"DISPLAY=:4711", game, "no display"},
        {"SDL_VIDEODRIVER=dummy", game, "OpenGL ES 3"},
        {"SDL_VIDEODRIVER=offscreen", alone, "content is missing"},
    };
    for (const auto& [environment, program, reason] : cases) {
        const std::string command = fmt::format(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {0} timeout 60 '{1}' --data-dir '{2}/data' "
            "2>'{2}/said'",
            environment, program.string(), folder.path().string());
        const int status = std::system(command.c_str());
        const std::string said = Files::Read(folder.path() / "said").value_or("");
        EXPECT_EQ(WEXITSTATUS(status), 1) << reason;
        EXPECT_THAT(said, testing::HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
}

}  // namespace
}  // namespace Ostrevan::Testing
