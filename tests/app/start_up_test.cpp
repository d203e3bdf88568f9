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
    // The copy stands in a folder of its own, without the files that lie beside the real program.
    std::filesystem::copy_file(game, alone);

    // Each case gets one step further than the one before: no display named, one named that cannot
    // be opened, a video driver without the needed OpenGL, and last a working driver but no
    // content.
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
        // The three variables are removed first, so that the display of the machine running the
        // test cannot leak in. A program that hangs is ended after 60 seconds with status 124,
        // which fails the check for 1.
        const std::string command = fmt::format(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {0} timeout 60 '{1}' --data-dir '{2}/data' "
            "2>'{2}/said'",
            environment, program.string(), folder.path().string());
        const int status = std::system(command.c_str());
        const std::string said = Files::Read(folder.path() / "said").value_or("");
        EXPECT_EQ(WEXITSTATUS(status), 1) << reason;
        EXPECT_THAT(said, testing::HasSubstr(reason));
        // Exactly one line break means one whole line, with no further log output around the
        // reason.
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
}

TEST(StartUp, OpensTheStageItIsGivenOrSaysInOneLineThatThereIsNone) {
    // An empty text means that the output is not compared; 124 is the status timeout gives when it
    // had to end the program.
    const struct {
        const char* program;
        const char* stage;
        int status;
        std::string said;
    } cases[] = {
        // The game runs until it is closed: still running, it has started the stage without a title or a lobby. The
        // time-out leaves a slow machine time to start.
        {"ostrevan", "stage:1", 124, ""},
        {"ostrevan", "stage:9999", 1, "There is no stage 'stage:9999'."},
        {"ostrevan", "racing:99", 1, "There is no stage 'racing:99'."},
        {"ostrevan", "castle:1", 1, "write KIND:ID"},
        {"ostrevan-drive", "tower:2", 0, ""},
        {"ostrevan-drive", "tower:101", 1, "There is no stage 'tower:101'."},
        {"ostrevan-drive", "tower", 1, "write KIND:ID"},
    };
    for (const auto& [program, stage, status, said] : cases) {
        const TempFolder folder;
        // Only ostrevan-drive is handed this script: it ends with 0 once the attack control has
        // appeared, so it needs no time-out to finish.
        Files::Replace(folder.path() / "script", "wait-for Controls/Attack 10\n");
        // The order of the redirections matters: errors go to the file first, then normal output
        // follows them there. The other way round, normal output would miss the file and the line
        // count below.
        const std::string command = fmt::format(
            "env SDL_VIDEODRIVER=offscreen timeout 30 '{0}' --data-dir '{1}/data' --stage {2} {3} 2>'{1}/said' >&2",
            (Files::ProgramFolder() / program).string(), folder.path().string(), stage,
            program == std::string("ostrevan") ? "" : fmt::format("'{}/script'", folder.path().string()));
        const int result = std::system(command.c_str());
        const std::string heard = Files::Read(folder.path() / "said").value_or("");
        EXPECT_EQ(WEXITSTATUS(result), status) << program << " " << stage << ": " << heard;
        if (!said.empty()) {
            EXPECT_THAT(heard, testing::HasSubstr(said)) << program << " " << stage;
            EXPECT_EQ(std::ranges::count(heard, '\n'), 1) << heard;
        } else if (status == 124) {
            // Running until the time-out could also mean being stuck, so the analytics log must
            // show that the stage began.
            EXPECT_THAT(Files::Read(folder.path() / "data/analytics.log").value_or(""),
                        testing::HasSubstr("\"stage_start\""));
        }
    }
}

TEST(StartUp, NamesTheSidesThatAPictureMayHave) {
    const TempFolder folder;
    // One size is too small on both sides, one lacks its second side, and one is too large on one
    // side and too small on the other.
    for (const char* size : {"100x100", "1920", "9000x100"}) {
        const std::string command =
            fmt::format("'{0}' --data-dir '{1}/data' --size {2} - </dev/null 2>'{1}/said'",
                        (Files::ProgramFolder() / "ostrevan-drive").string(), folder.path().string(), size);
        const int result = std::system(command.c_str());
        // Any failing status will do here; the message is what is checked closely.
        EXPECT_NE(WEXITSTATUS(result), 0) << size;
        EXPECT_THAT(Files::Read(folder.path() / "said").value_or(""),
                    testing::HasSubstr("write it as 1920x1080, each side from 240 to 8192"))
            << size;
    }
}

}  // namespace
}  // namespace Ostrevan::Testing
